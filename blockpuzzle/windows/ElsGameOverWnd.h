// The block puzzle's game-over window ("1010GameOverWnd", bottom banner, the backdrop does not
// close it): the score counting up, the best, the coins of the game (10 below 400 points, 30
// below 1200, else 50), restart and home, rate and share, and a firework. Either choice flies
// the coins to the coin icon and pays them, closes, shows an interstitial and then runs its
// outcome.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/BaseWnd.h"

namespace pl {

class Firework;

enum class ClooseStatus { NORMAL = 0, HOME = 1, Restart = 2 };

class ElsGameOverWnd : public BaseWnd {
public:
  static constexpr float ScoreDelay = 0.65f;
  static constexpr float ScoreTween = 0.5f;
  static constexpr const char* FireworkSound = "1010-烟花声音";
  static constexpr const char* ScoreSound = "1010-文字跳动";

  ElsGameOverWnd();
  ~ElsGameOverWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "1010GameOverWnd"; }

  static int CoinsFor(int score);

  void SetOutcomes(std::function<void()> restart, std::function<void()> home);
  void SetScore(int score, int best, int bestAtStart);

  ClooseStatus Choice() const { return choice_; }
  int Coins() const { return coins_; }
  bool IsLeaving() const { return leaving_; }

protected:
  bool BlankCloses() const override { return false; }
  void OnOpen() override;
  void OnClose() override;

private:
  void Leave(ClooseStatus choice);
  void StopFirework();

  std::function<void()> onRestart_;
  std::function<void()> onHome_;
  ClooseStatus choice_ = ClooseStatus::Restart;
  int coins_ = 0;
  bool leaving_ = false;
  Firework* firework_ = nullptr;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
