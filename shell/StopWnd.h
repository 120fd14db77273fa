// The stop window after a long idle spell (package "Game", component "StopWnd", banner layout
// 6): it stops the game clock while open. On closing it restarts the clock and, after more than
// five minutes away, offers a rewarded interstitial when one is loaded, else an interstitial.
// The UI runs on the game clock, so this window has no transitions and closes at once.
#pragma once
#include "framework/ui/BaseWnd.h"

namespace pl {

class StopWnd : public BaseWnd {
public:
  static constexpr int LongStopSeconds = 300;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "StopWnd"; }
  std::uint8_t GetAdsPos() const override { return 6; }

  // Real seconds (they run while the game clock stands still).
  static double RealSeconds();
  double OpenedAt() const { return openedAt_; }

protected:
  void OnOpen() override;
  void OnClose() override;
  void OnCloseClick(ui::EventContext& ctx) override;
  void SetShowTransitions() override {}
  void SetHideTransitions() override {}

private:
  double openedAt_ = 0;
};

}  // namespace pl
