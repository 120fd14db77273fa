// The challenges of the real game, reached and played through the automation commands alone:
// the bottom bar's challenge entry, the challenge page and its way back, and the daily
// challenge's stages won by the bot on the board, with their coins and the first chest.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/store/PrefKeys.h"
#include "tests/app/pairlink/GameBot.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"

namespace pl::test {
namespace {

// The daily window's view, looked up as the automation finds windows.
ui::GComponent* DailyView() {
  WndMgr* mgr = WndMgr::Instance();
  if (!mgr) return nullptr;
  for (IWnd* wnd : mgr->Windows())
    if (wnd->ComponentName() == "DailyChallengeWnd") return wnd->GetView();
  return nullptr;
}

// Plays the open board until `until` is the top window; tip windows are answered.
void WinBoard(Bot& bot, const std::string& until) {
  for (int turn = 0; turn < 600; ++turn) {
    const std::string top = bot.TopWindow();
    if (top == until) return;
    if (top == "TipsWnd" || top == "BomTipWnd" || top == "CuiziTipWnd" || top == "UFOTipWnd") {
      ASSERT_TRUE(TapUntil(bot, top + "/_OkBtn", [&] { return bot.TopWindow() != top; }));
    } else if (top == "GameWnd") {
      const std::optional<std::vector<int>> move = bot.NextMove();
      if (!move) {
        bot.Frames(30);  // between a removal and the reshuffle, or the win running
        continue;
      }
      const std::vector<int>& m = *move;
      ASSERT_TRUE(bot.TapCells(m[0], m[1], m[2], m[3]));
      bot.Frames(45);
    } else {
      FAIL() << "unexpected window " << top;
    }
  }
  FAIL() << until << " never came";
}

// From the daily window: start the next stage, read its goal, win it, claim its coins.
void WinStage(Bot& bot, int stage, int coins) {
  ASSERT_TRUE(TapUntil(bot, "DailyChallengeWnd/_StarBtn", [&] { return bot.TopWindow() == "ChallengeTargetWnd"; }));
  EXPECT_EQ(bot.Module()->PlayCtrl()->Level() / 100, 1) << "a challenge level is 100..199";
  ASSERT_TRUE(TapUntil(bot, "ChallengeTargetWnd/_StartBtn", [&] { return bot.TopWindow() != "ChallengeTargetWnd"; }));
  ASSERT_NO_FATAL_FAILURE(WinBoard(bot, "ChallengeWinWnd"));
  const int before = bot.Coins();
  ASSERT_TRUE(TapUntil(bot, "ChallengeWinWnd/_RewardClaimBtn", [&] { return bot.TopWindow() == "DailyChallengeWnd"; }));
  EXPECT_EQ(bot.Coins(), before + coins) << "stage " << stage;
}

TEST(ChallengeBotScenario, TheBottomBarOpensTheChallengePageAndItsBackButtonReturnsHome) {
  Bot bot(true);
  ASSERT_TRUE(bot.WaitForWindow("MainWnd"));
  ASSERT_TRUE(TapUntil(bot, "MainWnd/_BottomBtn/_Challengebtn", [&] { return bot.TopWindow() == "MoreGameWnd"; }));
  ASSERT_TRUE(TapUntil(bot, "MoreGameWnd/_BackBtn", [&] { return bot.TopWindow() == "MainWnd"; }));
  bot.Frames(30);
  EXPECT_EQ(bot.TopWindow(), "MainWnd");
  // And the page opens again from there.
  ASSERT_TRUE(TapUntil(bot, "MainWnd/_BottomBtn/_Challengebtn", [&] { return bot.TopWindow() == "MoreGameWnd"; }));
}

TEST(ChallengeBotScenario, TheFirstTwoDailyStagesAreWonAndTheFirstChestPays) {
  Bot bot(true);
  ASSERT_TRUE(bot.WaitForWindow("MainWnd"));
  const int level = KuvLevelData::CurrentLevel();
  const int stars = KuvLevelData::TotalStars();
  ASSERT_TRUE(TapUntil(bot, "MainWnd/_BottomBtn/_Challengebtn", [&] { return bot.TopWindow() == "MoreGameWnd"; }));
  ASSERT_TRUE(TapUntil(bot, "MoreGameWnd/_DailyItem/_PlayBtn", [&] { return bot.TopWindow() == "DailyChallengeWnd"; }));
  const std::string key(PrefKeys::DailyChallengeWndKey);
  const std::string fresh = bot.t.app->prefs().GetString(key);
  ASSERT_EQ(fresh.rfind("[0,0,0,0,0,0,0,0,", 0), 0u) << fresh;
  const std::string reset = fresh.substr(17);

  ASSERT_NO_FATAL_FAILURE(WinStage(bot, 0, 40));
  EXPECT_EQ(bot.t.app->prefs().GetString(key), "[1,0,0,0,0,0,0,0," + reset);
  ASSERT_NO_FATAL_FAILURE(WinStage(bot, 1, 55));
  EXPECT_EQ(bot.t.app->prefs().GetString(key), "[1,1,0,0,0,1,0,0," + reset);
  EXPECT_EQ(KuvLevelData::CurrentLevel(), level) << "challenges leave the level alone";
  EXPECT_EQ(KuvLevelData::TotalStars(), stars);

  // Chest 0 opened with the second stage: claimed at the tap, its coins paid as they land.
  const int before = bot.Coins();
  ASSERT_TRUE(TapUntil(bot, "DailyChallengeWnd/_Reward0", [&] { return bot.TopWindow() == "ChallengeRewardWnd"; }));
  EXPECT_EQ(bot.t.app->prefs().GetString(key), "[1,1,0,0,0,2,0,0," + reset);
  ASSERT_TRUE(TapUntil(bot, "ChallengeRewardWnd/_ClaimBtn", [&] { return bot.TopWindow() == "DailyChallengeWnd"; }));
  EXPECT_EQ(bot.Coins(), before + 100);
  // A claimed chest takes no more taps.
  bot.Run("tap DailyChallengeWnd/_Reward0");
  bot.Frames(30);
  EXPECT_EQ(bot.TopWindow(), "DailyChallengeWnd");
  EXPECT_EQ(bot.Coins(), before + 100);

  // The device clock passes midnight while the window is up: a fresh day, nothing done.
  const std::string now = bot.Run("clock");
  ASSERT_EQ(now.size(), std::string("clock: 2026-12-30T08:30:00").size()) << now;
  const int h = std::stoi(now.substr(18, 2)), m = std::stoi(now.substr(21, 2)), sec = std::stoi(now.substr(24, 2));
  ASSERT_EQ(bot.Run("clock +" + std::to_string(86400 - (h * 3600 + m * 60 + sec) + 5)).rfind("clock:", 0), 0u);
  bot.Frames(90);
  const std::string day = bot.t.app->prefs().GetString(key);
  EXPECT_EQ(day.rfind("[0,0,0,0,0,0,0,0,", 0), 0u) << day;
  EXPECT_EQ(std::stoll(day.substr(17)), std::stoll(reset) + 86400) << "the next reset is the midnight after";
  ui::GComponent* view = DailyView();
  ASSERT_NE(view, nullptr);
  for (const char* stage : {"_Item0", "_Item1"})
    EXPECT_FALSE(view->GetChildAs<ui::GButton>(stage)->Selected()) << stage;
  for (const char* chest : {"_Reward0", "_Reward1", "_Reward2"}) {
    EXPECT_TRUE(view->GetChildAs<ui::GButton>(chest)->Grayed()) << chest;
    EXPECT_FALSE(view->GetChildAs<ui::GButton>(chest)->Touchable()) << chest;
  }
}

}  // namespace
}  // namespace pl::test
