// Task progress as the game reports it: the store's first build and its reload, daily tasks
// across days, tiers after a claim, replacing reports, play minutes, the red count, the
// achievement reports and a damaged store.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "framework/net/JsonUtil.h"
#include "framework/net/Serialization.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "tests/economy/TaskWorld.h"

namespace pl {
namespace {

using test::TaskWorld;

// The path is fixed per `name`, so worlds opened one after another in a test share one store, and
// two tests must not use the same name. SQLite's -wal and -shm side files go too, since a leftover
// log could bring back records from an earlier run.
std::string TempPrefs(const char* name) {
  const auto path = std::filesystem::temp_directory_path() / (std::string("pairlink_tasks_") + name + ".db");
  std::filesystem::remove(path);
  std::filesystem::remove(path.string() + "-wal");
  std::filesystem::remove(path.string() + "-shm");
  return path.string();
}

int Kind(TaskType k) { return static_cast<int>(k); }

TEST(TaskStoreTest, FirstStartBuildsOneRecordPerRowLogsInAndSaves) {
  TaskWorld w;
  const std::vector<Task>* rows = TaskTableMgr::Instance().GetTasks();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(w.Data().List().size(), rows->size());
  for (std::size_t i = 0; i < rows->size(); ++i) EXPECT_EQ(w.Data().List()[i]._TaskID, (*rows)[i].ID);
  EXPECT_EQ(w.Tier(TaskType::Daily_Login, 0)->_Progress, 1);
  EXPECT_EQ(w.Tier(TaskType::LJ_Login, 0)->_Progress, 1);
  // Progress reaches the prefs only as frames run, so the store is read after a little over a
  // second. Tests that open a second world wait the same 1.1 s before the first one ends.
  w.Seconds(1.1);
  const auto stored = JsonUtil::fromJson<Serialization<TaskData>>(PlayerPrefsMgr::GetString("TaskDataMgrKey"));
  ASSERT_TRUE(stored.has_value());
  ASSERT_EQ(stored->target.size(), rows->size());
  EXPECT_EQ(stored->target[0]._Progress, 1);
  // Each record is stored with a copy of its table row, not just the task's id.
  ASSERT_TRUE(stored->target[0]._Data.has_value());
  EXPECT_EQ(stored->target[0]._Data->Desc, (*rows)[0].Desc);
}

// Two reports beyond the target separate the tiers: tier 0 stops at `target` for the day while
// tier 1 goes on to target + 2. One report on the next day then moves both, to target + 1 and
// target + 3.
TEST(TaskStoreTest, DailyTaskStopsAtItsTargetForTheDayAndCountsOnTheNext) {
  TaskWorld w;
  TaskData& ads = *w.Tier(TaskType::Daily_Ads, 0);
  const int target = ads.Row().IntParams;
  ASSERT_GT(target, 0);
  // The login at start has already completed a daily task, so later counts are taken relative to
  // this one.
  const int daily = w.Reports(TaskType::LJ_CompleteDaily);  // the login's
  for (int i = 0; i < target + 2; ++i) w.Report(TaskType::Daily_Ads);
  EXPECT_EQ(ads._Progress, target);
  EXPECT_EQ(w.Reports(TaskType::LJ_CompleteDaily), daily + 1);
  // The next tier is its own task and keeps counting today.
  EXPECT_EQ(w.Tier(TaskType::Daily_Ads, 1)->_Progress, target + 2);
  w.day += 1;
  // Moving `day` alone does nothing to the records; frames must pass before the new day clears
  // `_Time` and lets tier 0 count again.
  w.Seconds(1.1);
  EXPECT_EQ(ads._Time, 0);
  w.Report(TaskType::Daily_Ads);
  EXPECT_EQ(ads._Progress, target + 1);
  // Both tiers are now at or above their targets: each completion reports again.
  ASSERT_EQ(w.Tier(TaskType::Daily_Ads, 1)->_Progress, w.Tier(TaskType::Daily_Ads, 1)->Row().IntParams);
  // One completion came from the first day and two from the single report on the second, one for
  // each tier.
  EXPECT_EQ(w.Reports(TaskType::LJ_CompleteDaily), daily + 3);
}

// Each world sits in its own block so that it is gone before the next opens the same file. Starts
// on days 50, 50 and 51 give 1, 1 and 2: a second start on the same day adds nothing.
TEST(TaskStoreTest, LoginDaysCountOncePerDayAcrossRuns) {
  const std::string prefs = TempPrefs("login");
  auto progress = [](TaskWorld& w) { return w.Tier(TaskType::LJ_Login, 0)->_Progress; };
  {
    TaskWorld w(prefs, 50);
    EXPECT_EQ(progress(w), 1);
    w.Seconds(1.1);
  }
  {
    TaskWorld w(prefs, 50);
    EXPECT_EQ(progress(w), 1);
    w.Seconds(1.1);
  }
  TaskWorld w(prefs, 51);
  EXPECT_EQ(progress(w), 2);
}

TEST(TaskStoreTest, AClaimedTaskIsNeverShownAgainAndTheNextTierTakesItsPlace) {
  const std::string prefs = TempPrefs("claim");
  int first = 0, second = 0;
  {
    TaskWorld w(prefs);
    first = w.Tier(TaskType::KUV_Complete_Lv, 0)->_TaskID;
    second = w.Tier(TaskType::KUV_Complete_Lv, 1)->_TaskID;
    w.Report(TaskType::KUV_Complete_Lv);
    auto shown = w.ShownIds();
    EXPECT_NE(std::find(shown.begin(), shown.end(), first), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), second), shown.end());
    w.Tier(TaskType::KUV_Complete_Lv, 0)->_Claimed = true;
    // The claim is written straight into the record, past the module, so the test has to mark the
    // data as changed itself for the claim to be saved before this world ends.
    w.Data().Dirty = true;
    shown = w.ShownIds();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), first), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), second), shown.end());
    w.Seconds(1.1);
  }
  TaskWorld w(prefs);
  const auto shown = w.ShownIds();
  EXPECT_EQ(std::find(shown.begin(), shown.end(), first), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), second), shown.end());
  // Even complete again, a claimed task stays out of the list and the red count.
  w.Report(TaskType::KUV_Complete_Lv, 100);
  EXPECT_FALSE(w.Tier(TaskType::KUV_Complete_Lv, 0)->IsComplete());
}

TEST(TaskStoreTest, ShownTasksAreOnePerKindSortedByCompletion) {
  TaskWorld w;
  // Reporting the whole target at once brings this task to a ratio of exactly 1, which gives the
  // sort a known front entry.
  w.Report(TaskType::Daily_PlayGame, w.Tier(TaskType::Daily_PlayGame, 0)->Row().IntParams);
  const auto shown = w.Data().GetShowData(-1, false);
  std::set<int> kinds;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // insert() returns false in `second` for a kind already seen, so two tiers of one kind in the
    // list fail here.
    EXPECT_TRUE(kinds.insert(shown[i]->Row().bType).second) << shown[i]->_TaskID;
    if (i > 0) {
      EXPECT_GE(shown[i - 1]->CompletionRatio(), shown[i]->CompletionRatio());
    }
  }
  EXPECT_FLOAT_EQ(shown.front()->CompletionRatio(), 1.0f);
  // The first argument picks the page: -1 takes all tasks, 1 the daily ones and 0 the rest.
  for (TaskData* d : w.Data().GetShowData(1, false)) EXPECT_TRUE(d->IsDaily());
  for (TaskData* d : w.Data().GetShowData(0, false)) EXPECT_FALSE(d->IsDaily());
}

TEST(TaskStoreTest, ADownloadTaskIsHiddenWhileMoreGamesAreOffButCountsAsRed) {
  TaskWorld w;
  w.Report(TaskType::Download);
  const int download = w.Tier(TaskType::Download, 0)->_TaskID;
  auto has = [](const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  EXPECT_FALSE(has(w.ShownIds(), download));
  w.Seconds(1.1);
  // Taken before `moreGames` is switched on. No frames run after the switch, so the last TaskRed
  // message and the GetTaskRed answer are both held against this same count.
  const int red = w.Data().RedCount;
  EXPECT_GE(red, 2);  // the login and the download
  w.moreGames = true;
  EXPECT_TRUE(has(w.ShownIds(), download));
  ASSERT_FALSE(w.probe->Ints(MsgId::TaskRed).empty());
  EXPECT_EQ(w.probe->Ints(MsgId::TaskRed).back(), red);
  EXPECT_EQ(MsgBus::PostNil(MsgId::GetTaskRed)->AsInt(), red);
}

// With `add` false, 120 replaces 300 although it is lower; with `add` true, 30 goes on top of it
// and gives 150.
TEST(TaskStoreTest, ASetReportReplacesTheProgressEvenWhenLower) {
  TaskWorld w;
  TaskData& score = *w.Tier(TaskType::Els1010Score, 0);
  w.Report(TaskType::Els1010Score, 300, false);
  w.Report(TaskType::Els1010Score, 120, false);
  EXPECT_EQ(score._Progress, 120);
  w.Report(TaskType::Els1010Score, 30, true);
  EXPECT_EQ(score._Progress, 150);
}

TEST(TaskStoreTest, PlayTimeReportsWholeMinutesAndKeepsTheRest) {
  struct Case {
    std::vector<float> ticks;
    int minutes;
  };
  // The remainder carries over between ticks: 150000 ms is 2 minutes with 30000 ms left, so
  // another 29999 ms stays at 2 while 30000 ms makes the third. Two ticks of 30000 ms add up to 1.
  for (const Case& c : {Case{{59999}, 0}, Case{{60000}, 1}, Case{{150000}, 2}, Case{{150000, 29999}, 2},
                        Case{{150000, 30000}, 3}, Case{{30000, 30000}, 1}}) {
    TaskWorld w;
    // A module of its own: the world's frames would add their time to the hub's.
    TaskModule tasks([] { return 1; });
    tasks.InitMgr();
    TaskData* time = nullptr;
    for (TaskData& d : tasks.Data()->List())
      if (d.Row().bType == Kind(TaskType::LJ_Time) && d.Row().lv == 0) time = &d;
    ASSERT_NE(time, nullptr);
    // Only the difference from this value is checked, so whatever progress InitMgr leaves does not
    // matter.
    const int before = time->_Progress;
    for (float ms : c.ticks) tasks.OnUpdate(ms);
    EXPECT_EQ(time->_Progress - before, c.minutes) << c.ticks.size() << " " << c.ticks[0];
  }
}

TEST(TaskStoreTest, AnUnknownKindChangesNothing) {
  TaskWorld w;
  const std::string before = w.Data().ToJson();
  // Cleared just before the report, so the flag found set afterwards comes from the report itself:
  // an unknown kind leaves every record alone but still marks the data as changed.
  w.Data().Dirty = false;
  w.Report(static_cast<TaskType>(4242), 5);
  EXPECT_EQ(w.Data().ToJson(), before);
  EXPECT_TRUE(w.Data().Dirty);
}

TEST(TaskStoreTest, ADamagedStoreIsRebuiltAndARecordWithoutItsRowIsCompleted) {
  const std::vector<Task> table = *TaskTableMgr::Instance().GetTasks();
  auto day = [] { return 7; };
  struct Case {
    const char* stored;
    bool kept;
  };
  // One bad record discards the whole store: text that does not parse, an id the table lacks, or a
  // saved row whose ID is 0. A record with no `_Data` at all is kept and gets its row from the
  // table by `_TaskID`.
  for (const Case& c : {Case{"{not json", false}, Case{R"({"target":[{"_TaskID":99999,"_Progress":4}]})", false},
                        Case{R"({"target":[{"_TaskID":1,"_Progress":4,"_Data":{"ID":0}}]})", false},
                        Case{R"({"target":[{"_TaskID":1,"_Progress":4}]})", true}}) {
    TaskDataMgr data(table, c.stored, day);
    EXPECT_EQ(data.LoadedFromStore(), c.kept) << c.stored;
    if (c.kept) {
      // Saved records win: the table's other rows are not added.
      ASSERT_EQ(data.List().size(), 1u);
      EXPECT_EQ(data.List()[0]._Progress, 4);
      ASSERT_TRUE(data.List()[0]._Data.has_value());
      EXPECT_EQ(data.List()[0]._Data->ID, 1);
    } else {
      EXPECT_EQ(data.List().size(), table.size()) << c.stored;
      // No world runs here, so nothing has logged in and a rebuilt record starts at 0.
      EXPECT_EQ(data.List()[0]._Progress, 0);
    }
  }
}

// In floating point 0 / 0 is NaN, which compares false with everything and would break the strict
// ordering std::sort relies on. The ratios here are 0/0, 0/4 and 2/4, so the expected order of ids
// is 3, 2, 1.
TEST(TaskStoreTest, ARatioOfZeroOverZeroSortsWithoutHarm) {
  std::vector<Task> table(3);
  for (int i = 0; i < 3; ++i) {
    table[i].ID = i + 1;
    // Distinct kinds keep all three rows in the list, which shows one task per kind.
    table[i].bType = 100 + i;
    table[i].IntParams = i == 0 ? 0 : 4;
    table[i].Desc = "{0}";
  }
  TaskDataMgr data(table, "", [] { return 1; });
  data.List()[2]._Progress = 2;
  const auto shown = data.GetShowData(-1, false);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0]->_TaskID, 3);
  EXPECT_EQ(shown[2]->_TaskID, 1);  // 0 / 0 last
}

TEST(AchievementTest, EachTaskIsReportedOncePerRunAsItsTierSteps) {
  const std::string prefs = TempPrefs("achievement");
  const std::string id = *AchievementIds::IdOf("扬帆起航");
  {
    TaskWorld w(prefs);
    w.Report(TaskType::KUV_Complete_Lv);
    w.Report(TaskType::KUV_Complete_Lv);
    EXPECT_EQ(w.sdk->calls, (std::vector<std::string>{"set " + id + " 100"}));
    EXPECT_EQ(w.tips.size(), 2u);  // the completion repeats; the report does not
    // With `add` false this sets the progress to exactly tier 1's target. Tier 0 is complete as
    // well but was already reported in this run, so only tier 1's step is new.
    w.Report(TaskType::KUV_Complete_Lv, w.Tier(TaskType::KUV_Complete_Lv, 1)->Row().IntParams, false);
    EXPECT_EQ(w.sdk->calls, (std::vector<std::string>{"set " + id + " 100", "step " + id + " 1"}));
    w.Seconds(1.1);
  }
  TaskWorld w(prefs);
  // A report of 0 adds no progress but still makes the completed tiers report. The new world has
  // an empty `calls`, so seeing both lines again shows that the once-only mark lasts for a run and
  // is not stored.
  w.Report(TaskType::KUV_Complete_Lv, 0);
  EXPECT_EQ(w.sdk->calls, (std::vector<std::string>{"set " + id + " 100", "step " + id + " 1"}));
}

TEST(AchievementTest, KindsWithoutAnAchievementAreNotReported) {
  TaskWorld w;
  w.Report(TaskType::LJ_LookAds, 1000);
  w.Report(TaskType::LOCK_THEME, 1000);
  EXPECT_TRUE(w.sdk->calls.empty());
  EXPECT_TRUE(w.tips.empty());
  // A name without an id gives an empty optional; the twelve names below must each give one of 18
  // characters.
  EXPECT_FALSE(AchievementIds::IdOf("收藏家").has_value());
  for (const char* name : {"时光旅行", "大富翁", "复仇者", "金币大师", "超越未来", "狂暴之路", "指点迷津", "东山再起",
                           "持之以恒", "扬帆起航", "天生高手", "消除大师"}) {
    const auto found = AchievementIds::IdOf(name);
    ASSERT_TRUE(found.has_value()) << name;
    EXPECT_EQ(found->size(), 18u) << name;
  }
}

}  // namespace
}  // namespace pl
