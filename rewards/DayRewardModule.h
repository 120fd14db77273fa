// The day-gift module: OpenDayRewardWnd opens the day gift when one is due (not in the app's
// very first run, not twice on one calendar day, not while the wall clock is set back before
// the latest paid day). It offers the gift itself each time the main window is asked for.
#pragma once
#include <memory>

#include "framework/core/GameModule.h"

namespace pl {

class DayRewardWnd;

class DayRewardModule : public GameModule {
public:
  DayRewardModule();
  ~DayRewardModule() override;

  void InitMgr() override;
  static bool IsDue();
  DayRewardWnd* Window() const { return wnd_.get(); }

private:
  void OnOpenDayRewardWnd();

  std::unique_ptr<DayRewardWnd> wnd_;
};

}  // namespace pl
