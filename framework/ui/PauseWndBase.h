// The common pause window of the game modes ("PauseWnd" of package "Game", banner 4):
// continue, music / sound / vibration toggles showing the stored settings, leaderboard,
// restart, home and theme. Leaving with Continue resumes play (Play); Restart and Home first
// show an interstitial and act when it reports back. Game modes derive and supply the two
// outcomes (and may rebind any button).
#pragma once
#include "framework/ui/BaseWnd.h"

namespace ui {
class GButton;
}

namespace pl {

enum class PauseChoice { None = 0, Restart = 1, Home = 2 };

class PauseWndBase : public BaseWnd {
public:
  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "PauseWnd"; }
  std::uint8_t GetAdsPos() const override { return 4; }

  PauseChoice Choice() const { return choice_; }

protected:
  void OnOpen() override;
  void OnShow() override;
  void OnClose() override;
  virtual void BindThemeButton();
  virtual void OnTheme();
  virtual void ExtraHook() {}
  virtual void BindContinueButton();
  virtual void BindMusicButton();
  virtual void BindSoundButton();
  virtual void BindRankButton();
  virtual void BindRestartButton();
  virtual void BindHomeButton();
  virtual void BindVibrationButton();
  virtual void OnRestart() = 0;
  virtual void OnHome() = 0;

  // Closes the window, leaving with `choice`.
  void CloseWith(PauseChoice choice);
  ui::GButton* Button(const char* name) const;

private:
  PauseChoice choice_ = PauseChoice::None;
  std::shared_ptr<int> pauseAlive_ = std::make_shared<int>(0);
};

}  // namespace pl
