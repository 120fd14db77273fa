/*
 * Pins down how the block game's score, its bests and its finished-game statistics change
 * together. AddScore raises the running score and, once it passes the best, stores the new best
 * and sends out events, which the world's recorder hands over as text lines; TakeLines also
 * empties it, so a later check sees just the newer events. EndOfGame passes the score to ElsStats
 * and sets it back to 0. Score and bests are read through PlayerPrefsMgr, the statistics through
 * the engine preferences, and both must be filled before ElsData is built, because construction
 * loads them.
 */
#include "blockpuzzle/ElsData.h"

#include <gtest/gtest.h>

#include "BlockTestSupport.h"
#include "blockpuzzle/ElsStats.h"
#include "engine/Prefs.h"
#include "framework/store/PrefKeys.h"

namespace pl {
namespace {

// The default of -1 tells a key that was not written from one that holds 0.
int Pref(std::string_view key) { return PlayerPrefsMgr::GetInt(std::string(key), -1); }

// A fixed clock handed to ElsData, so the calendar keys don't depend on the day the tests run.
LocalDateTime March15() { return DateUtil::Make(2026, 3, 15, 12); }

class ElsDataTest : public ::testing::Test {
protected:
  // Takes the best first and the running score second. Call it before building ElsData: the stored
  // values are picked up at construction.
  void StoreBest(int best, int score) {
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::MaxEls1010Score), best);
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::Els1010Score), score);
  }
  test::BlockWorld world;
};

TEST_F(ElsDataTest, FirstGameEverReportsEveryNewBestWithoutACelebration) {
  // With score and best both 0, the old score is not below the old best, so the first points raise
  // the best without an "ElsBest" line.
  ElsData data("CgkIels", March15);
  EXPECT_EQ(data.Best(), 0);
  data.AddScore(5);
  EXPECT_EQ(data.Score(), 5);
  EXPECT_EQ(data.Best(), 5);
  EXPECT_EQ(world.recorder.TakeLines(), (std::vector<std::string>{"ReportScore CgkIels 5", "CompareScore 5",
                                                              "CompleteTask 1011 5 0"}));
  EXPECT_EQ(Pref(PrefKeys::MaxEls1010Score), 5);
  EXPECT_EQ(Pref(PrefKeys::Els1010Score), 5);
  data.AddScore(14);
  EXPECT_EQ(world.recorder.TakeLines(), (std::vector<std::string>{"ReportScore CgkIels 19", "CompareScore 19",
                                                              "CompleteTask 1011 19 0"}));
}

TEST_F(ElsDataTest, OvertakingTheBestCelebratesOnceAtTheCrossingAndATieIsNoNewBest) {
  StoreBest(100, 0);
  ElsData data("id", March15);
  data.AddScore(60);
  EXPECT_TRUE(world.recorder.TakeLines().empty());
  // 60 + 41 = 101 passes 100 from below, which is the crossing. The next 10 points start from 101,
  // already the best, so they are reported without a celebration.
  data.AddScore(41);
  EXPECT_EQ(world.recorder.TakeLines(), (std::vector<std::string>{"ElsBest 0", "ReportScore id 101", "CompareScore 101",
                                                              "CompleteTask 1011 101 0"}));
  data.AddScore(10);
  EXPECT_EQ(world.recorder.TakeLines(), (std::vector<std::string>{"ReportScore id 111", "CompareScore 111",
                                                              "CompleteTask 1011 111 0"}));
  EXPECT_EQ(Pref(PrefKeys::MaxEls1010Score), 111);
}

TEST_F(ElsDataTest, ATieIsNoNewBestAndTheStepPastItIsNoCrossing) {
  StoreBest(100, 0);
  ElsData data("id", March15);
  data.AddScore(100);
  EXPECT_TRUE(world.recorder.TakeLines().empty());
  EXPECT_EQ(data.Best(), 100);
  // From the tie the old score is not below the old best: reported, not celebrated.
  data.AddScore(1);
  EXPECT_EQ(world.recorder.TakeLines(), (std::vector<std::string>{"ReportScore id 101", "CompareScore 101",
                                                              "CompleteTask 1011 101 0"}));
}

TEST_F(ElsDataTest, AStoredScoreAboveTheBestBecomesTheBestAtConstruction) {
  // A score above the best needs no AddScore to count: construction raises the best to 300 and
  // sends the same events as a crossing.
  StoreBest(100, 300);
  ElsData data("id", March15);
  EXPECT_EQ(data.Score(), 300);
  EXPECT_EQ(data.Best(), 300);
  EXPECT_EQ(world.recorder.TakeLines(), (std::vector<std::string>{"ElsBest 0", "ReportScore id 300", "CompareScore 300",
                                                              "CompleteTask 1011 300 0"}));
}

TEST_F(ElsDataTest, PeriodBestsUseTheCalendarKeys) {
  ElsData data("id", March15);
  data.AddScore(70);
  // 15 March 2026 is a Sunday, day 74 of the year, in week 11.
  EXPECT_EQ(Pref("SuduLog Year2026"), 70);
  // The month is written without a leading zero, while the day of the year is padded to three
  // digits: 31 + 28 + 15 = 74 becomes 074.
  EXPECT_EQ(Pref("SuduLog Month20263"), 70);
  EXPECT_EQ(Pref("SuduLog Week202611"), 70);
  EXPECT_EQ(Pref("SuduLog Day2026074"), 70);
  EXPECT_EQ(data.PeriodBests()._BestDay(), 70);
  // A lower score on the next day starts that day's best; the others keep theirs.
  PlayerPrefsMgr::SetInt("SuduLog Day2026075", 0);
  ElsData next("id", [] { return DateUtil::Make(2026, 3, 16, 9); });
  // The second object starts from the stored 70. Ending that game first brings the score to 0, so
  // the 80 points below make 80 and not 150.
  next.EndOfGame();
  next.AddScore(80);
  EXPECT_EQ(Pref("SuduLog Day2026075"), 80);
  EXPECT_EQ(Pref("SuduLog Day2026074"), 70);
  // 16 March still belongs to week 11 here, so the week's best rises from 70 to 80.
  EXPECT_EQ(Pref("SuduLog Week202611"), 80);
}

TEST_F(ElsDataTest, EndOfGameRecordsTheScoreAndStartsFromZero) {
  StoreBest(50, 0);
  ElsData data("id", March15);
  data.AddScore(80);
  data.EndOfGame();
  EXPECT_EQ(data.Score(), 0);
  EXPECT_EQ(data.BestAtStart(), 80);
  EXPECT_EQ(Pref(PrefKeys::Els1010Score), 0);
  EXPECT_EQ(ElsStats::FinishedGames(), 1);
  // The count goes up before the ring is written, so the first finished game lands in slot 1 % 7 =
  // 1 and slot 0 stays 0.
  EXPECT_EQ(ElsStats::Scores()[1], 80);
  EXPECT_EQ(world.EnginePrefs().GetInt(std::string(PrefKeys::ToolsNum), -1), 1);
  EXPECT_EQ(world.EnginePrefs().GetString(std::string(PrefKeys::ToolsScore7Day)), "[0,80,0,0,0,0,0]");
  // A game ended at 0 is not counted.
  data.EndOfGame();
  EXPECT_EQ(ElsStats::FinishedGames(), 1);
}

TEST_F(ElsDataTest, TheSeventhFinishedGameWritesRingSlotZeroAndHalvesTheNextDraw) {
  world.EnginePrefs().SetInt(std::string(PrefKeys::ToolsNum), 6);
  world.EnginePrefs().SetString(std::string(PrefKeys::ToolsScore7Day), "[0,1,2,3,4,5,6]");
  ElsData data("id", March15);
  EXPECT_EQ(ElsStats::FinishedGames(), 6);
  EXPECT_EQ(ElsStats::EffectiveScore(4000), 4000);
  data.AddScore(90);
  data.EndOfGame();
  // 7 % 7 = 0 puts the 90 into slot 0 over the old value, and the same count turns on the halving.
  // The division drops the remainder, so 4001 also gives 2000.
  EXPECT_EQ(ElsStats::FinishedGames(), 7);
  EXPECT_EQ(world.EnginePrefs().GetString(std::string(PrefKeys::ToolsScore7Day)), "[90,1,2,3,4,5,6]");
  EXPECT_EQ(ElsStats::EffectiveScore(4000), 2000);
  EXPECT_EQ(ElsStats::EffectiveScore(4001), 2000);
}

TEST_F(ElsDataTest, DamagedStatisticsReadAsZerosWithOneLogLine) {
  struct Case {
    std::string ring;
    int count;
    std::size_t logLines;
  };
  // An empty text means nothing stored yet and logs nothing. One wrong element discards the whole
  // ring but leaves the count alone; a negative count reads as 0.
  const Case cases[] = {
      {"", 2, 0},         {"[1,2,3]", 2, 1},         {"not json", 2, 1}, {"[1,2,3,4,5,6,\"7\"]", 2, 1},
      {"null", 2, 1},     {"[0,0,0,0,0,0,0]", -4, 1},
  };
  for (const Case& c : cases) {
    world.EnginePrefs().SetString(std::string(PrefKeys::ToolsScore7Day), c.ring);
    world.EnginePrefs().SetInt(std::string(PrefKeys::ToolsNum), c.count);
    test::LogCatcher log;
    ElsStats::Load();
    EXPECT_EQ(ElsStats::Scores(), ElsStats::Ring{}) << c.ring;
    EXPECT_EQ(ElsStats::FinishedGames(), std::max(c.count, 0)) << c.ring;
    EXPECT_EQ(log.lines.size(), c.logLines) << c.ring;
    ElsStats::RecordGame(10);  // still records without a crash
    // From a count of 2 the game goes to slot 3; from -4, read as 0, it goes to slot 1.
    EXPECT_EQ(ElsStats::Scores()[static_cast<std::size_t>(ElsStats::FinishedGames() % 7)], 10);
  }
}

}  // namespace
}  // namespace pl
