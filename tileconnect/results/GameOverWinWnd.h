// The level won (package "Game", component "GameOverWinWnd"): coins by board size and stars,
// the stars added to the total (not in challenges) and shown one by one, the twenty-level bar
// that opens a star box when full, and "_NextBtn": the coins fly in, a new picture set may be
// announced, and closing raises the level, grants a jigsaw piece and shows the jigsaw window.
// What the win pays goes through KuvWinRecord, so an app ended on this window is paid once.
//
//   win.Setup(level, meterCount, stars, sizeMode, bonus);
//   win.Open();
#pragma once
#include <memory>

#include "framework/ui/BaseWnd.h"

namespace pl {

class AutoUnlockWnd;
class Firework;
class OpenStarWnd;

class GameOverWinWnd : public BaseWnd {
public:
  static constexpr int BoxLevels = 20;
  static constexpr float BarWait = 3.0f;
  static constexpr float BarTween = 1.0f;

  GameOverWinWnd();
  ~GameOverWinWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "GameOverWinWnd"; }

  void Setup(int level, int meterCount, int stars, int sizeMode, bool bonus);
  // The task button's red dot: on while n > 0.
  void SetTaskRed(int n);

  void OnNext();

  // Coins for a win: by size mode 0..2 and 1..3 stars; 0 stars (or values off the table) pay 0.
  static int CoinsFor(int sizeMode, int stars);
  // The twenty-level bar of level L: where it starts and where it tweens to.
  static int BarStart(int level);
  static int BarEnd(int level);

  int Level() const { return level_; }
  int MeterCount() const { return meterCount_; }
  int Stars() const { return stars_; }
  int SizeMode() const { return sizeMode_; }
  bool Bonus() const { return bonus_; }
  int Coins() const { return coins_; }
  OpenStarWnd* LevelBox() const { return box_.get(); }
  AutoUnlockWnd* UnlockWnd() const { return unlock_.get(); }

protected:
  bool BlankCloses() const override { return false; }
  void OnOpen() override;
  void OnShown() override;
  void OnClose() override;

private:
  void ShowStar(int index);
  void ShowAllStars();
  void OnBarFilled();
  void ReleaseFirework();

  int level_ = 0;
  int meterCount_ = 0;
  int stars_ = 0;
  int sizeMode_ = 0;
  bool bonus_ = false;
  int coins_ = 0;
  bool leaving_ = false;     // "_NextBtn" pressed: the coins are on their way
  bool resultDue_ = false;   // opened and not yet closed: closing moves the player on
  Firework* firework_ = nullptr;  // taken from the pool; given back by this window
  std::unique_ptr<OpenStarWnd> box_;
  std::unique_ptr<AutoUnlockWnd> unlock_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
