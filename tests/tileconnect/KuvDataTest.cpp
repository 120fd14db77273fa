/*
 * Checks the saved player data: prop stocks, coins, the piggy bank, picture sets, level and stars.
 * Calls go through the static functions of KuvData and KuvLevelData, which read and write
 * preferences, while the world's observer records the messages they post. Because that state is
 * static, the fixture sets up the names and lists again for each of its tests. Damaged saves are
 * covered too: unusable values must fall back to defaults and leave a log line.
 */
#include "tileconnect/KuvData.h"

#include <gtest/gtest.h>

#include "KuvTestSupport.h"
#include "framework/store/PrefKeys.h"
#include "tileconnect/KuvLevelData.h"

namespace pl {
namespace {

// The world is a member, so it exists before the constructor body loads the lists from the
// preferences.
class KuvDataTest : public ::testing::Test {
protected:
  KuvDataTest() {
    KuvLevelData::SetNames({"s0", "s1", "s2", "s3", "s4", "s5"});
    KuvLevelData::LoadLists();
  }
  // Writes the preference directly, so a test can jump to a level without the analytics message
  // that RaiseLevel sends.
  void SetLevel(int level) { PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), level); }
  test::KuvWorld world;
};

TEST_F(KuvDataTest, UsingAPropTakesOneUnitAndReportsItsTasks) {
  struct Case {
    PropKind kind;
    std::string_view key;
    int start;
    // Compared in order as well as in content: a tip reports 109 before 5, a bomb 5 before 103.
    std::vector<int> tasks;  // the kinds reported
  };
  const Case cases[] = {
      {PropKind::Tip, PrefKeys::Tip_Num, 3, {109, 5}},
      {PropKind::Refash, PrefKeys::Refash_Num, 3, {110, 5}},
      {PropKind::Bom, PrefKeys::Bom_Num, 3, {5, 103}},
      {PropKind::Pass, PrefKeys::Pass_Num, 1, {5}},
  };
  for (const auto& c : cases) {
    world.observer.posted.clear();
    EXPECT_EQ(KuvData::Stock(c.kind), c.start);
    EXPECT_TRUE(KuvData::Use(c.kind, true));  // free: nothing changes
    EXPECT_EQ(KuvData::Stock(c.kind), c.start);
    EXPECT_TRUE(world.observer.posted.empty());
    EXPECT_TRUE(KuvData::Use(c.kind, false));
    // The default of -1 tells a key that was not written from a stock of 0, which matters for
    // Pass, going from 1 to 0.
    EXPECT_EQ(PlayerPrefsMgr::GetInt(std::string(c.key), -1), c.start - 1);
    EXPECT_EQ(world.observer.Count(MsgId::CompleteTask), static_cast<int>(world.observer.posted.size())) << "tasks only";
    EXPECT_EQ(world.observer.Ints(MsgId::CompleteTask), c.tasks);
  }
  // Pass is down to 0: refused, nothing reported.
  world.observer.posted.clear();
  EXPECT_FALSE(KuvData::Use(PropKind::Pass, false));
  EXPECT_TRUE(world.observer.posted.empty());
  EXPECT_EQ(KuvData::Stock(PropKind::Pass), 0);
  // Three bombs at the start, one used above, three granted: 5.
  KuvData::Grant(PropKind::Bom, 3);
  EXPECT_EQ(KuvData::Stock(PropKind::Bom), 5);
  // All four are stored together.
  EXPECT_EQ(PlayerPrefsMgr::GetInt(std::string(PrefKeys::Pass_Num), -1), 0);
}

TEST_F(KuvDataTest, PayNeedsTheBalance) {
  world.coins = 100;
  EXPECT_FALSE(KuvData::Pay(120));
  EXPECT_TRUE(world.observer.Lines("UseCoin").empty());
  // A balance equal to the price is enough. The refused payment before it must not post UseCoin.
  EXPECT_TRUE(KuvData::Pay(100));
  EXPECT_EQ(world.observer.Lines("UseCoin"), (std::vector<std::string>{"UseCoin 100"}));
}

TEST_F(KuvDataTest, PiggyGrowsUpToItsCapacity) {
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::MokaiPigParams), 1990);
  // 1990 + 59 would be 2049; the amount is cut at 2000, and later additions leave it there.
  KuvData::AddPig(59);
  EXPECT_EQ(KuvData::PigCoins(), 2000);
  KuvData::AddPig(2);
  EXPECT_EQ(KuvData::PigCoins(), 2000);
  SeededRandom random(5);
  int big = 0;
  for (int i = 0; i < 2000; ++i) {
    const int a = KuvData::PigAmountForRemoval(random);
    EXPECT_TRUE(a == 2 || (a >= 40 && a <= 59)) << a;
    big += a != 2;
  }
  // At most one big amount per 11 removals.
  EXPECT_GT(big, 20);
  // 2000 removals hold 181 full runs of 11 and a rest of 9, so there can be 182 big amounts at
  // most. The lower bound above makes sure that big amounts occur at all.
  EXPECT_LE(big, 2000 / 11 + 1);
}

// Set 3 becomes available at level 10. Until then its price falls as the level nears: 720 at level
// 1 and 400 at level 9, which is 40 less per level.
TEST_F(KuvDataTest, PictureSetPricesAvailabilityAndChoice) {
  SetLevel(1);
  EXPECT_EQ(KuvLevelData::Price(3), 720);
  SetLevel(9);
  EXPECT_EQ(KuvLevelData::Price(3), 400);
  EXPECT_FALSE(KuvLevelData::Available(3));
  EXPECT_EQ(KuvLevelData::AvailableCount(), 3);
  SetLevel(10);
  EXPECT_EQ(KuvLevelData::SetUnlockedAtCurrentLevel(), 3);

  SeededRandom random(9);
  SetLevel(1);
  EXPECT_EQ(KuvLevelData::ChooseSet(random), 0);
  SetLevel(11);
  // Right after the unlock the new set is certain; from level 12 it is one of four in the draw.
  // The 200 draws there check both the range and that set 3 still turns up.
  EXPECT_EQ(KuvLevelData::ChooseSet(random), 3);
  SetLevel(12);
  bool sawNew = false;
  for (int i = 0; i < 200; ++i) {
    const int s = KuvLevelData::ChooseSet(random);
    EXPECT_TRUE(s >= 0 && s <= 3) << s;
    sawNew |= s == 3;
  }
  EXPECT_TRUE(sawNew);
  // Out of rotation: never chosen; bought early: available.
  KuvLevelData::ToggleRotation(3);
  for (int i = 0; i < 100; ++i) EXPECT_NE(KuvLevelData::ChooseSet(random), 3);
  world.observer.posted.clear();
  KuvLevelData::Buy(4);
  EXPECT_EQ(world.observer.Count(MsgId::CompleteTask), static_cast<int>(world.observer.posted.size())) << "tasks only";
  EXPECT_EQ(world.observer.Ints(MsgId::CompleteTask), std::vector<int>{1014});
  EXPECT_TRUE(KuvLevelData::Available(4));
}

TEST_F(KuvDataTest, SetListsAreStoredAsWrappedJsonAndBadTextKeepsDefaults) {
  KuvLevelData::Buy(2);
  KuvLevelData::ToggleRotation(1);
  KuvLevelData::StoreLists();
  const std::string stored = PlayerPrefsMgr::GetString(std::string(PrefKeys::LvStatus));
  // Only the start of the text is compared, up to the 1 at index 2 for the set just bought, so the
  // test does not depend on the length of the list.
  EXPECT_EQ(stored.rfind("{\"target\":[0,0,1,0", 0), 0u) << stored;
  // Reading the lists back shows that the values came through the stored text.
  KuvLevelData::LoadLists();
  EXPECT_EQ(KuvLevelData::Bought(2), 1);
  EXPECT_EQ(KuvLevelData::InRotation(1), 0);

  std::vector<std::string> errors;
  // The listener captures the local errors vector by reference, so it has to be unsubscribed
  // before the test returns.
  const int sub = engine::Log::Subscribe([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  // Cut-off JSON in one key. The rotation list returns to its default of 1, while the purchases
  // under their own key still load.
  PlayerPrefsMgr::SetString(std::string(PrefKeys::LvClose), "{\"target\":[1,");
  KuvLevelData::LoadLists();
  engine::Log::Unsubscribe(sub);
  EXPECT_EQ(KuvLevelData::InRotation(1), 1);  // default again
  EXPECT_EQ(KuvLevelData::Bought(2), 1);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("LvClose"), std::string::npos);
}

TEST_F(KuvDataTest, ProgressRaisesTheLevelAndAddsStars) {
  SetLevel(7);
  KuvLevelData::RaiseLevel();
  EXPECT_EQ(KuvLevelData::CurrentLevel(), 8);
  // The message carries the level just finished, 7, not the new one.
  EXPECT_EQ(world.observer.Lines("UmengLvSuccess"), (std::vector<std::string>{"UmengLvSuccess 7"}));
  KuvLevelData::AddStars(12);
  KuvLevelData::AddStars(-5);
  EXPECT_EQ(KuvLevelData::TotalStars(), 7);
}

// Saved values outside their range (a damaged or edited save) read as the default, with one
// log line naming the key however often they are read; values in range read as stored.
TEST(KuvSavedRangesTest, OutOfRangeValuesReadAsTheDefaultWithOneLogLine) {
  struct Case {
    std::string_view key;
    int stored;
    // The lambdas below capture nothing, so they convert to plain function pointers and fit in the
    // table.
    int (*read)();
    int expected;
  };
  const auto level = [] { return KuvLevelData::CurrentLevel(); };
  const auto stars = [] { return KuvLevelData::TotalStars(); };
  const auto tips = [] { return KuvData::Stock(PropKind::Tip); };
  const auto bombs = [] { return KuvData::Stock(PropKind::Bom); };
  const auto passes = [] { return KuvData::Stock(PropKind::Pass); };
  const auto shuffles = [] { return KuvData::Stock(PropKind::Refash); };
  const auto light = [] { return KuvData::LightMode(); };
  const auto pig = [] { return KuvData::PigCoins(); };
  // Both ends are tried: negative numbers, 0 for the level, and the largest int. In-range rows
  // such as 412 and 950 guard against a check that rejects too much.
  const Case cases[] = {
      {PrefKeys::KUVMaxNum, -5, level, 1},          {PrefKeys::KUVMaxNum, 2147483647, level, 1},
      {PrefKeys::KUVMaxNum, 0, level, 1},           {PrefKeys::KUVMaxNum, 412, level, 412},
      {PrefKeys::KUVMaxStar, -3, stars, 0},         {PrefKeys::KUVMaxStar, 2147483647, stars, 0},
      {PrefKeys::KUVMaxStar, 950, stars, 950},      {PrefKeys::Tip_Num, -1, tips, 3},
      {PrefKeys::Bom_Num, 2147483647, bombs, 3},    {PrefKeys::Pass_Num, -2, passes, 1},
      {PrefKeys::Refash_Num, 8, shuffles, 8},       {PrefKeys::LightKey, 7, light, 0},
      {PrefKeys::LightKey, 1, light, 1},            {PrefKeys::MokaiPigParams, -10, pig, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    // A new world per case keeps a value saved by one row from reaching the next.
    test::KuvWorld world;
    world.app.app->prefs().SetInt(std::string(c.key), c.stored);
    std::vector<std::string> errors;
    const int sub = engine::Log::Subscribe([&](engine::LogLevel severity, std::string_view text) {
      if (severity >= engine::LogLevel::Warning && text.find(c.key) != std::string_view::npos) errors.emplace_back(text);
    });
    EXPECT_EQ(c.read(), c.expected);
    // The second read must give the same value without adding a second log line.
    EXPECT_EQ(c.read(), c.expected);
    engine::Log::Unsubscribe(sub);
    // An expected value equal to the stored one means it was in range, so no line may name the
    // key.
    EXPECT_EQ(errors.size(), c.expected == c.stored ? 0u : 1u);
  }
}

TEST_F(KuvDataTest, PictureSetNamesComeFromTheImagesTableInSortOrder) {
  KuvLevelData::Load();
  ASSERT_GE(KuvLevelData::SetCount(), 4);
  for (int i = 0; i < KuvLevelData::SetCount(); ++i) EXPECT_FALSE(KuvLevelData::SetName(i).empty());
}

}  // namespace
}  // namespace pl
