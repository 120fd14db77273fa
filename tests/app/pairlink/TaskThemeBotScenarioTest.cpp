// A returning player at level 11 with some savings, through the automation alone: a level
// won, the task window opened from the main window's bottom bar with the level task ready,
// claimed and paid; then the theme window from the bottom bar, a picture set taken out of
// rotation, a background bought and drawn behind the main window.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/TaskData.h"
#include "economy/TaskType.h"
#include "economy/TaskWnd.h"
#include "engine/Prefs.h"
#include "framework/ui/BaseWnd.h"
#include "framework/ui/WndMgr.h"
#include "tests/app/pairlink/GameBot.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/module/KuvModule.h"
#include "ui/GLoader.h"

namespace pl::test {
namespace {

constexpr int kLevel = 11;   // four picture sets in rotation
constexpr int kSavings = 600;
constexpr int kBackground = 3;  // the first background for coins

template <typename W>
W* Open(const std::string& name) {
  WndMgr* mgr = WndMgr::Instance();
  if (!mgr) return nullptr;
  for (IWnd* w : mgr->Windows())
    if (w->ComponentName() == name) return dynamic_cast<W*>(w);
  return nullptr;
}

// Closes whatever opened by itself over the main window.
void BackToMain(Bot& bot) {
  for (int i = 0; i < 20 && bot.TopWindow() != "MainWnd"; ++i) {
    const std::string top = bot.TopWindow();
    if (bot.Shows(top + "/_BtmPanel/_CloseBtn")) {
      bot.Run("tap " + top + "/_BtmPanel/_CloseBtn");
    } else if (bot.Shows(top + "/_CloseBtn")) {
      bot.Run("tap " + top + "/_CloseBtn");
    }
    bot.Frames(40);
  }
}

void WinTheLevel(Bot& bot) {
  bool won = false;
  for (int turn = 0; turn < 400 && !won; ++turn) {
    const std::string top = bot.TopWindow();
    if (top == "GameOverWinWnd") {
      won = true;
    } else if (top == "TipsWnd" || top == "BomTipWnd" || top == "CuiziTipWnd" || top == "UFOTipWnd") {
      ASSERT_TRUE(TapUntil(bot, top + "/_OkBtn", [&] { return bot.TopWindow() != top; }));
    } else if (top == "GameWnd") {
      const auto move = bot.NextMove();
      if (!move) {
        bot.Frames(30);
        continue;
      }
      ASSERT_TRUE(bot.TapCells((*move)[0], (*move)[1], (*move)[2], (*move)[3]));
      bot.Frames(45);
    } else {
      FAIL() << "unexpected window " << top;
    }
  }
  ASSERT_TRUE(won);
}

class TaskThemeBotScenario : public ::testing::Test {
protected:
  void SetUp() override {
    store_ = (std::filesystem::temp_directory_path() / "pairlink_task_theme_bot.db").string();
    for (const char* ext : {"", "-wal", "-shm"}) std::remove((store_ + ext).c_str());
    std::unique_ptr<engine::Prefs> seed = engine::Prefs::Open(store_);
    ASSERT_NE(seed, nullptr);
    seed->SetInt("KUVMaxNum", kLevel);
    seed->SetInt("RXCoin", kSavings);
    ASSERT_TRUE(seed->Save());
  }
  std::string store_;
};

TEST_F(TaskThemeBotScenario, ALevelWonIsClaimedInTheTasksAndABackgroundIsBoughtInTheThemes) {
  Bot bot(store_, "", true);
  ASSERT_TRUE(bot.WaitForWindow("MainWnd"));
  BackToMain(bot);
  ASSERT_TRUE(TapUntil(bot, "MainWnd/LoginBtn", [&] { return bot.TopWindow() == "GameWnd"; }));
  ASSERT_NO_FATAL_FAILURE(WinTheLevel(bot));
  ASSERT_TRUE(TapUntil(bot, "GameOverWinWnd/_NextBtn", [&] { return bot.TopWindow() != "GameOverWinWnd"; }));
  if (bot.WaitForWindow("AutoUnlockWnd", 60)) {
    ASSERT_TRUE(TapUntil(bot, "AutoUnlockWnd/_OkBtn", [&] { return bot.TopWindow() != "AutoUnlockWnd"; }));
  }
  ASSERT_TRUE(bot.WaitForWindow("PtGameWnd"));
  ASSERT_TRUE(TapUntil(bot, "PtGameWnd/_BackBtn", [&] { return bot.TopWindow() == "MainWnd"; }));
  BackToMain(bot);
  bot.Frames(70);  // the task store's next second counts the red dot
  EXPECT_NE(bot.Run("post GetTaskRed"), "post: GetTaskRed -> 0");

  // Tasks: the first level task is complete; its claim pays its reward.
  ASSERT_TRUE(TapUntil(bot, "MainWnd/_BottomBtn/_TaskBtn", [&] { return bot.TopWindow() == "TaskWnd"; }));
  bot.Frames(30);
  TaskWnd* tasks = Open<TaskWnd>("TaskWnd");
  ASSERT_NE(tasks, nullptr);
  int row = -1;
  for (std::size_t i = 0; i < tasks->Shown().size(); ++i)
    if (tasks->Shown()[i]->Row().bType == static_cast<int>(TaskType::KUV_Complete_Lv)) row = static_cast<int>(i);
  ASSERT_GE(row, 0);
  const TaskData& level = *tasks->Shown()[static_cast<std::size_t>(row)];
  ASSERT_TRUE(level.IsComplete());
  const int reward = level.Row().Reward;
  const int id = level._TaskID;
  const std::string claim = "TaskWnd/_List/" + std::to_string(row) + "/_ClaimBtn";
  ASSERT_TRUE(bot.Shows(claim));
  const int before = bot.Coins();
  ASSERT_EQ(bot.Run("tap " + claim).rfind("tap:", 0), 0u);
  bot.Frames(180);
  EXPECT_EQ(bot.Coins(), before + reward);
  bot.Run("screenshot " + std::string(PAIRLINK_BIN_DIR) + "/bot_tasks_claimed.png");
  const std::string stored = bot.Run("pref TaskDataMgrKey");
  EXPECT_NE(stored.find("\"_TaskID\":" + std::to_string(id) + ",\"_Progress\":1,\"_Claimed\":true"), std::string::npos);
  ASSERT_TRUE(TapUntil(bot, "TaskWnd/_BtmPanel/_CloseBtn", [&] { return bot.TopWindow() == "MainWnd"; }));

  // Themes: a set taken out (four are in), a background bought and shown behind the main window.
  ASSERT_TRUE(TapUntil(bot, "MainWnd/_BottomBtn/_ThemeBtn", [&] { return bot.TopWindow() == "ThemeWnd"; }));
  bot.Frames(100);
  ASSERT_EQ(KuvLevelData::AvailableCount(), 4);
  ASSERT_EQ(bot.Run("tap ThemeWnd/list/0").rfind("tap:", 0), 0u);
  bot.Frames(10);
  EXPECT_EQ(KuvLevelData::InRotation(0), 0);
  EXPECT_NE(bot.Run("pref LvClose"), "pref: LvClose = ") << bot.Run("pref LvClose");
  ASSERT_EQ(bot.Run("tap ThemeWnd/_Tab/_Tab2").rfind("tap:", 0), 0u);
  bot.Frames(100);
  const int coins = bot.Coins();
  ASSERT_EQ(KuvJigsawData::BackgroundState(kBackground), 2);
  ASSERT_EQ(bot.Run("tap ThemeWnd/_BgList/" + std::to_string(kBackground)).rfind("tap:", 0), 0u);
  bot.Frames(10);
  EXPECT_EQ(KuvJigsawData::BackgroundState(kBackground), 4);
  EXPECT_LT(bot.Coins(), coins);
  ASSERT_TRUE(TapUntil(bot, "ThemeWnd/_BtmPanel/_CloseBtn", [&] { return bot.TopWindow() != "ThemeWnd"; }))
      << bot.Run("windows");
  bot.Frames(60);
  ASSERT_EQ(bot.TopWindow(), "MainWnd") << bot.Run("windows");
  auto* main = Open<BaseWnd>("MainWnd");
  ASSERT_TRUE(main && main->BgLoader());
  const std::string bg = "zt_bj_" + std::to_string(kBackground + 1);
  EXPECT_EQ(main->BgLoader()->Icon(), "ui://" + bg + "/" + bg);
  bot.Run("screenshot " + std::string(PAIRLINK_BIN_DIR) + "/bot_main_new_background.png");
}

}  // namespace
}  // namespace pl::test
