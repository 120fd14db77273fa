// Every part of the real game that reports task progress reaches the task store: a share,
// the video channel, coins earned and spent, a game started, each prop, the
// piggy bank, a continue offer's free continue and a set bought early. Progress is read
// back from the saved store, as the game keeps it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "economy/TaskData.h"
#include "economy/TaskModule.h"
#include "economy/TaskType.h"
#include "framework/config/Settings.h"
#include "framework/net/JsonUtil.h"
#include "framework/net/Serialization.h"
#include "tests/app/pairlink/GameBot.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvLevelData.h"
#include "ui/Controller.h"
#include "ui/GComponent.h"

namespace pl::test {
namespace {

// Progress of the first tier of each kind, from the stored store.
std::map<int, int> Progress(Bot& bot) {
  bot.Frames(70);  // the store saves once a second
  const std::string line = bot.Run("pref TaskDataMgrKey");
  const std::size_t eq = line.find("= ");
  std::map<int, int> out;
  if (eq == std::string::npos) return out;
  const auto stored = JsonUtil::fromJson<Serialization<TaskData>>(line.substr(eq + 2));
  if (!stored) return out;
  for (const TaskData& t : stored->target)
    if (t._Data && t._Data->lv == 0) out[t._Data->bType] = t._Progress;
  return out;
}

int K(TaskType t) { return static_cast<int>(t); }

TEST(TaskReportersScenario, EachReporterReachesTheStore) {
  std::string error;
  ASSERT_TRUE(Settings::Current().LoadFile(std::string(PAIRLINK_ASSET_DIR) + "/cfg/settings.json", error)) << error;
  Bot bot(true);
  ASSERT_TRUE(bot.WaitForWindow("MainWnd"));
  const std::map<int, int> start = Progress(bot);
  ASSERT_FALSE(start.empty());
  EXPECT_EQ(start.at(K(TaskType::Daily_Login)), 1);
  EXPECT_EQ(start.at(K(TaskType::LJ_Login)), 1);

  bot.Run("post OnShare");
  bot.Run("post OnYoutube");
  bot.Run("post InCome 40");
  bot.Run("post UseCoin 30");
  KuvData::Grant(PropKind::Tip, 1);
  KuvData::Grant(PropKind::Refash, 1);
  KuvData::Grant(PropKind::Bom, 1);
  for (PropKind p : {PropKind::Tip, PropKind::Refash, PropKind::Bom}) ASSERT_TRUE(KuvData::Use(p, false));
  KuvData::BreakPig(0, "test");
  KuvLevelData::Buy(5);
  std::map<int, int> now = Progress(bot);
  const std::pair<TaskType, int> rises[] = {
      {TaskType::Daily_Share, 1}, {TaskType::Youtube, 1},   {TaskType::Daily_GetCoin, 40}, {TaskType::LJ_UseCoin, 30},
      {TaskType::Daily_Tools, 3}, {TaskType::UseTips, 1},   {TaskType::UseRefash, 1},      {TaskType::LJ_Bom, 1},
      {TaskType::OpenPig, 1},     {TaskType::LOCK_THEME, 1}};
  for (const auto& [kind, by] : rises) EXPECT_EQ(now[K(kind)] - start.at(K(kind)), by) << K(kind);

  // A game started from the main window.
  ASSERT_TRUE(TapUntil(bot, "MainWnd/LoginBtn", [&] { return bot.TopWindow() == "GameWnd"; }));
  now = Progress(bot);
  EXPECT_EQ(now[K(TaskType::Daily_PlayGame)] - start.at(K(TaskType::Daily_PlayGame)), 1);
  Settings::Current().Reset();
}

// The red dot on the main window's task entry, or -1 without the window.
int MainTaskDot() {
  WndMgr* mgr = WndMgr::Instance();
  for (IWnd* w : mgr ? mgr->Windows() : std::vector<IWnd*>{})
    if (auto* wnd = dynamic_cast<BaseWnd*>(w); wnd && wnd->ComponentName() == "MainWnd" && wnd->GetView())
      if (auto* bar = wnd->GetView()->GetChildAs<ui::GComponent>("_BottomBtn"))
        if (ui::Controller* red = bar->GetController("RedStatus")) return red->SelectedIndex();
  return -1;
}

// The main window stays up while the task store's once-a-second count changes: its dot goes
// out when nothing is left to claim and lights when a share makes a task claimable.
TEST(TaskReportersScenario, TheMainWindowsTaskDotFollowsTheTasksWhileItIsOpen) {
  Bot bot(true);
  ASSERT_TRUE(bot.WaitForWindow("MainWnd"));
  bot.Frames(70);
  ASSERT_EQ(MainTaskDot(), 1) << "the day's login is ready to claim";
  TaskModule* tasks = bot.Main().Hub()->Find<TaskModule>();
  ASSERT_NE(tasks, nullptr);
  for (TaskData& t : tasks->Data()->List())
    if (t.IsComplete()) t._Claimed = true;
  bot.Frames(70);
  EXPECT_EQ(MainTaskDot(), 0) << "nothing is left to claim";
  // Shown again with nothing to claim, so the share below is what lights the dot.
  bot.Run("post HideMain");
  bot.Run("post OpenMain");
  ASSERT_TRUE(bot.WaitForWindow("MainWnd"));
  ASSERT_EQ(MainTaskDot(), 0);

  bot.Run("post OnShare");
  bot.Frames(70);
  EXPECT_EQ(MainTaskDot(), 1) << "the share task is ready without reopening the window";
  EXPECT_EQ(bot.TopWindow(), "MainWnd");
}

}  // namespace
}  // namespace pl::test
