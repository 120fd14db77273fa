// Forwards the analytics messages of the bus to the two SDKs of AnalyseUtils: custom events
// and level start/finish/fail to the first, events with string parameters to the second.
// No handler answers.
#pragma once
#include "framework/core/GameModule.h"

namespace pl {

class AnalyticsModule : public GameModule {
public:
  void InitMgr() override;
};

}  // namespace pl
