// The home screen ("MainWnd" of package "Game", no banner): the level button that starts the
// next game, the star box button with its bar, the jigsaw button with the current picture,
// the leaderboard (marked once the player ran more than three levels ahead of the last
// visit), the piggy bank, more games, the starter pack, settings, exit and the bottom bar.
// Every show refreshes what play may have changed; a language change re-sets the texts.
#pragma once
#include <memory>
#include <string>

#include "framework/ui/BaseWnd.h"

namespace pl {

class BottomBar;
class OnlineInAppBtn;
class PigWnd;

class KuvMainWnd : public BaseWnd {
public:
  static constexpr int StarBoxStars = 50;
  static constexpr int PhbLeadLevels = 3;
  static constexpr int HomePage = 2;  // of the bottom bar
  // The level at the last leaderboard visit; the first window made sets it to the current level.
  static inline int LastPhbLevel = 0;

  KuvMainWnd();
  ~KuvMainWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "MainWnd"; }
  std::uint8_t GetAdsPos() const override { return 0; }

  bool OnUpdate(float elapsedMs) override;
  void RefreshLanguage() override;

  // Everything a show refreshes.
  void Refresh();
  void RefreshLevel();
  void RefreshStars();
  void RefreshJigsaw();
  void RefreshPhb();
  void RefreshPig();
  void RefreshRed();
  void RefreshMoreGame();

  PigWnd* Pig() const { return pig_.get(); }
  OnlineInAppBtn* OnlineBtn() const { return online_.get(); }

protected:
  void OnOpen() override;
  void OnShow() override;
  void OnClose() override;

private:
  void BindButtons();
  void OnPigClick();

  std::unique_ptr<PigWnd> pig_;
  std::unique_ptr<OnlineInAppBtn> online_;
  std::unique_ptr<BottomBar> bottom_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
