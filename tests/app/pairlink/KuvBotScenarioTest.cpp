// The real game from a fresh data folder, played as a player would: only the automation
// runner's commands (tapcell, tap, board, coins) touch it. The bot reads the live board,
// asks the move test for a pair and taps its two cells; windows that come up in between are
// answered by their buttons.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/store/PlayerPrefsMgr.h"
#include "tests/app/pairlink/GameBot.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/module/KuvModule.h"
#include "tileconnect/ui/KuvGameWnd.h"
#include "ui/GButton.h"

namespace pl::test {
namespace {

// The tutorial opens two tiles a step; the bot taps what it may tap.
std::vector<int> OpenPair(const KuvGameWnd& wnd) {
  std::vector<int> cells;
  for (const ui::GButton* b : wnd.TileButtons()) {
    if (!b->IsVisible() || !b->Touchable()) continue;
    const std::vector<std::string> xy = Split(b->Name(), "_");
    if (xy.size() != 2) continue;
    cells.push_back(std::stoi(xy[0]));
    cells.push_back(std::stoi(xy[1]));
  }
  return cells;
}

// Plays the ten tutorial steps; true when the board is empty afterwards.
void PlayTutorial(Bot& bot) {
  KuvModule* module = bot.Module();
  ASSERT_NE(module, nullptr);
  ASSERT_TRUE(module->IsGuideActive());
  for (int step = 1; step <= 10; ++step) {
    bot.Frames(90);
    ASSERT_EQ(module->GuideStep(), step);
    const std::vector<int> open = OpenPair(*module->GameWnd());
    ASSERT_EQ(open.size(), 4u) << "step " << step;
    ASSERT_TRUE(bot.TapCells(open[0], open[1], open[2], open[3])) << "step " << step;
  }
  bot.Frames(30);
  EXPECT_EQ(module->PlayCtrl()->LiveCount(), 0);
  EXPECT_FALSE(module->IsGuideActive());
  EXPECT_EQ(KuvData::PigCoins(), 0) << "no tutorial pair feeds the piggy bank, the last one neither";
}

// From the win window to the next board: Next, the coins, the jigsaw window, Continue.
void LeaveWinWindow(Bot& bot, int level) {
  const int coins = bot.Coins();
  ASSERT_TRUE(TapUntil(bot, "GameOverWinWnd/_NextBtn", [&] { return bot.TopWindow() != "GameOverWinWnd"; }));
  // A new picture set may be announced first.
  if (bot.WaitForWindow("AutoUnlockWnd", 60)) {
    ASSERT_TRUE(TapUntil(bot, "AutoUnlockWnd/_OkBtn", [&] { return bot.TopWindow() != "AutoUnlockWnd"; }));
  }
  ASSERT_TRUE(bot.WaitForWindow("PtGameWnd"));
  EXPECT_GT(bot.Coins(), coins) << "level " << level;
  EXPECT_EQ(KuvLevelData::CurrentLevel(), level + 1);
  ASSERT_TRUE(TapUntil(bot, "PtGameWnd/_ContinueBtn", [&] { return bot.TopWindow() == "GameWnd"; }));
}

TEST(KuvBotScenario, FirstStartPlaysTheTutorialAndGoesOnToLevelTwo) {
  Bot bot;
  ASSERT_TRUE(bot.WaitForWindow("GameWnd"));
  EXPECT_EQ(bot.Run("board"),
            "board: . . . . . / . . . . . / 1 4 . 7 . / 2 . 4 6 . / . 5 . 5 1 / 3 6 3 7 8 / . . . 8 2 / . . . . .");
  ASSERT_NO_FATAL_FAILURE(PlayTutorial(bot));
  ASSERT_TRUE(bot.WaitForWindow("GameOverWinWnd"));
  const int coins = bot.Coins();
  ASSERT_TRUE(TapUntil(bot, "GameOverWinWnd/_NextBtn", [&] { return bot.TopWindow() != "GameOverWinWnd"; }));
  // Three stars on the smallest size pay 30 coins; the level rises when the window closes.
  EXPECT_EQ(bot.Coins(), coins + 30);
  ASSERT_TRUE(bot.WaitForWindow("PtGameWnd"));
  EXPECT_EQ(KuvLevelData::CurrentLevel(), 2);
  EXPECT_EQ(bot.Run("pref KUV_GUIDE"), "pref: KUV_GUIDE = 1");
  ASSERT_TRUE(TapUntil(bot, "PtGameWnd/_ContinueBtn", [&] { return bot.TopWindow() == "GameWnd"; }));
  EXPECT_FALSE(bot.Module()->IsGuideActive());
  EXPECT_EQ(bot.Module()->PlayCtrl()->Level(), 2);
}

TEST(KuvBotScenario, BotWinsLevelsOneToTwelveThroughTapsAlone) {
  Bot bot;
  ASSERT_TRUE(bot.WaitForWindow("GameWnd"));
  ASSERT_NO_FATAL_FAILURE(PlayTutorial(bot));
  ASSERT_TRUE(bot.WaitForWindow("GameOverWinWnd"));
  ASSERT_NO_FATAL_FAILURE(LeaveWinWindow(bot, 1));
  for (int level = 2; level <= 12; ++level) {
    ASSERT_EQ(bot.Module()->PlayCtrl()->Level(), level);
    bool won = false;
    for (int turn = 0; turn < 400 && !won; ++turn) {
      const std::string top = bot.TopWindow();
      if (top == "GameOverWinWnd") {
        won = true;
      } else if (top == "TipsWnd" || top == "BomTipWnd" || top == "CuiziTipWnd" || top == "UFOTipWnd") {
        ASSERT_TRUE(TapUntil(bot, top + "/_OkBtn", [&] { return bot.TopWindow() != top; }));
      } else if (top == "GameWnd") {
        const std::optional<std::vector<int>> move = bot.NextMove();
        if (!move) {
          bot.Frames(30);  // between a removal and the reshuffle
          continue;
        }
        const std::vector<int>& m = *move;
        ASSERT_TRUE(bot.TapCells(m[0], m[1], m[2], m[3])) << "level " << level;
        bot.Frames(45);
      } else {
        FAIL() << "level " << level << ": unexpected window " << top;
      }
    }
    ASSERT_TRUE(won) << "level " << level << " not won";
    ASSERT_NO_FATAL_FAILURE(LeaveWinWindow(bot, level));
  }
  EXPECT_EQ(KuvLevelData::CurrentLevel(), 13);
}

TEST(KuvBotScenario, ALevelRunsOutOfTimeAndIsContinuedForFree) {
  Bot bot(true);
  ASSERT_TRUE(bot.WaitForWindow("MainWnd"));
  ASSERT_TRUE(TapUntil(bot, "MainWnd/LoginBtn", [&] { return bot.TopWindow() == "GameWnd"; }));
  KuvPlayCtrl* ctrl = bot.Module()->PlayCtrl();
  ASSERT_NE(ctrl, nullptr);
  ASSERT_FALSE(bot.Module()->IsGuideActive());
  const int levelTime = ctrl->LevelTime();
  ASSERT_GT(levelTime, 0);
  const std::string before = bot.Run("board");
  // The clock starts with the first tap; then nobody plays and the time-up offer comes.
  const std::optional<std::vector<int>> first = bot.NextMove();
  ASSERT_TRUE(first);
  ASSERT_EQ(bot.Run("tapcell " + std::to_string((*first)[0]) + " " + std::to_string((*first)[1])).rfind("tapcell:", 0), 0u);
  ASSERT_TRUE(bot.WaitForWindow("ContinueWnd", (levelTime / 1000 + 5) * 60));
  EXPECT_EQ(ctrl->State(), PlayState::End);
  EXPECT_EQ(bot.Run("pref ContinueWnd2.Key"), "pref: ContinueWnd2.Key = 0");
  // The first continue is free; five time stars fly to the countdown bar, then play goes on.
  ASSERT_TRUE(TapUntil(bot, "ContinueWnd/_FreeBtn", [&] { return bot.TopWindow() == "GameWnd"; }, 80));
  EXPECT_EQ(bot.Run("pref ContinueWnd2.Key"), "pref: ContinueWnd2.Key = 1");
  EXPECT_EQ(ctrl->State(), PlayState::Start);
  EXPECT_EQ(bot.Run("board"), before);
  const int extra = ctrl->RemainingTime();
  EXPECT_GT(extra, 0);
  EXPECT_LE(extra, levelTime / 2);
  bot.Frames(60);
  EXPECT_LT(ctrl->RemainingTime(), extra);
  // And the level can still be won from there.
  for (int turn = 0; turn < 400 && bot.TopWindow() == "GameWnd"; ++turn) {
    const std::optional<std::vector<int>> move = bot.NextMove();
    if (!move) {
      bot.Frames(30);
      continue;
    }
    ASSERT_TRUE(bot.TapCells((*move)[0], (*move)[1], (*move)[2], (*move)[3]));
    bot.Frames(45);
  }
  EXPECT_TRUE(bot.WaitForWindow("GameOverWinWnd"));
}

}  // namespace
}  // namespace pl::test