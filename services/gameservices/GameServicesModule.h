// Creates the game-services component: a new engine object "GameServices" carrying the
// local UserSDK, which everybody reaches through UserSDK::Current(). No messages.
#pragma once
#include "framework/core/IModule.h"

namespace pl {

class GameServicesModule : public IModule {
public:
  static constexpr const char* ObjectName = "GameServices";
  static GameServicesModule* Instance();

  ~GameServicesModule() override;
  void InitMgr() override;
};

}  // namespace pl
