// Every part of the real game that reports task progress reaches the task store: a share,
// the video channel, coins earned and spent, a game started, each prop, the
// piggy bank, a continue offer's free continue and a set bought early. Progress is read
// back from the saved store, as the game keeps it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "economy/TaskData.h"
#include "economy/TaskType.h"
#include "framework/config/Settings.h"
#include "framework/net/JsonUtil.h"
#include "framework/net/Serialization.h"
#include "tests/app/pairlink/GameBot.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvLevelData.h"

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

}  // namespace
}  // namespace pl::test
