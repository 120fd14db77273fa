// The block puzzle's pause window ("ElsPauseWnd", banners top and bottom): the common pause
// window without theme, leaderboard and vibration buttons; Continue closes without the flash,
// Restart posts Restart1010 (0) and Home Close1010, each after the interstitial.
#pragma once
#include "framework/ui/PauseWndBase.h"

namespace pl {

class ElsPauseWnd : public PauseWndBase {
public:
  std::string ComponentName() const override { return "ElsPauseWnd"; }
  std::uint8_t GetAdsPos() const override { return 6; }

protected:
  void BindThemeButton() override {}
  void BindContinueButton() override;
  void BindRankButton() override {}
  void BindVibrationButton() override {}
  void BindRestartButton() override;
  void OnRestart() override;
  void OnHome() override;
};

}  // namespace pl
