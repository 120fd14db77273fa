// Owns the stop window that the idle dimming opens (OpenStopWnd).
#pragma once
#include <memory>

#include "framework/core/GameModule.h"

namespace pl {

class StopWnd;

class StopModule : public GameModule {
public:
  StopModule();
  ~StopModule() override;
  void InitMgr() override;

  StopWnd* Window() const { return stopWnd_.get(); }

private:
  std::unique_ptr<StopWnd> stopWnd_;
};

}  // namespace pl
