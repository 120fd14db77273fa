// The windows that open by themselves once the main window is up (AutoOpenWnd, posted by the
// splash): nothing on the first launch; later the daily sign-in when it is due, else on every
// second launch the review prompt while the player has not been to the store. Counts the
// launches in "AutoFirst"; LaunchCount is the count before this launch (ads and
// cross-promotion read it).
#pragma once
#include "framework/core/GameModule.h"

namespace pl {

class AutoOpenModule : public GameModule {
public:
  // "AutoFirst" before this launch. Set when the module starts, so readers before the
  // auto-open step already see this launch's value.
  static inline int LaunchCount = 0;

  void InitMgr() override;

  // The step itself; `today` is the day of the year (1..366).
  static void AutoOpen(int today);
};

}  // namespace pl
