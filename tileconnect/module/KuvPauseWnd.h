// The tile-connect pause window ("PauseWnd"): the common pause window with its texts
// ("继续", "主题", "重玩"), no leaderboard button, a red dot on the theme button from level 20
// until the theme window was opened from here once ("OpenTheme20LvPause"), restart as
// OpenKUV(0) and home through the give-up window.
#pragma once
#include <memory>

#include "framework/ui/PauseWndBase.h"

namespace pl {

class GiveUpWnd;

class KuvPauseWnd : public PauseWndBase {
public:
  static constexpr int ThemeRedLevel = 20;

  KuvPauseWnd();
  ~KuvPauseWnd() override;

  GiveUpWnd* GiveUp() const { return giveUp_.get(); }

protected:
  void BindContinueButton() override;
  void BindRankButton() override {}
  void BindThemeButton() override;
  void OnTheme() override;
  void BindRestartButton() override;
  void OnRestart() override;
  void OnHome() override;

private:
  void SetThemeRed(bool on);

  std::unique_ptr<GiveUpWnd> giveUp_;
};

}  // namespace pl
