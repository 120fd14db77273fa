/*
 * Covers the weighted choice of the next shape: how much each kind weighs at a given score, and
 * how a drawn index is turned into a kind. SetScore fixes the weights, after which Total, KindAt
 * and Draw work on that state, so it has to come first. EffectiveScore stands before this step and
 * lowers the score that the weights are taken from.
 */
#include "blockpuzzle/ElsKindWeight.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "blockpuzzle/ElsShapeTable.h"

namespace pl {
namespace {

TEST(ElsKindWeight, WeightsChangeExactlyAtTheirThresholds) {
  struct Case {
    int kind;
    int below;  // score just under the change
    int weightBelow;
    int weightFrom;  // weight at below + 1
  };
  const Case cases[] = {
      {0, 1999, 0, 50},    {1, 9999, 100, 200}, {3, 1199, 300, 200},  {4, 9999, 300, 100},
      {5, 11999, 0, 50},   {6, 2999, 0, 200},   {7, 2999, 0, 200},    {8, 5999, 150, 50},
      {9, 6500, 0, 100},   {10, 6500, 0, 100},  {11, 16999, 0, 100},  {12, 16999, 0, 100},
      {13, 7999, 0, 25},   {14, 13999, 0, 200}, {15, 19999, 0, 100},  {16, 24999, 0, 100},
      {17, 29999, 0, 100}, {18, 29999, 0, 100}, {19, 37999, 0, 25},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ElsKindWeight::KindWeight(c.kind, 20, c.below), c.weightBelow) << "kind " << c.kind;
    EXPECT_EQ(ElsKindWeight::KindWeight(c.kind, 20, c.below + 1), c.weightFrom) << "kind " << c.kind;
  }
  for (int s : {0, 50000}) EXPECT_EQ(ElsKindWeight::KindWeight(2, 20, s), 600);
  // Kinds above 19 weigh 1 whatever the score; other kind counts scale the base.
  EXPECT_EQ(ElsKindWeight::KindWeight(23, 20, 0), 1);
  // The base weight is scaled by 20 / kind count: 600 * 20 / 10 = 1200.
  EXPECT_EQ(ElsKindWeight::KindWeight(2, 10, 0), 1200);
}

// The reference list repeats a kind as often as it weighs, so index and kind can be compared one
// by one. At score 0, kind 1 owns indexes 0 to 99 and kind 2 owns 100 to 699.
TEST(ElsKindWeight, RunningSumsPickWhatTheLaidOutListPicks) {
  for (int score : {0, 2000, 6501, 10000, 38000}) {
    std::vector<int> list;
    for (int k = 0; k < 20; ++k)
      for (int i = 0; i < ElsKindWeight::KindWeight(k, 20, score); ++i) list.push_back(k);
    ElsKindWeight w;
    w.SetScore(score);
    ASSERT_EQ(w.Total(), static_cast<int>(list.size())) << score;
    for (int i = 0; i < w.Total(); ++i) ASSERT_EQ(w.KindAt(i), list[static_cast<std::size_t>(i)]) << score << " " << i;
  }
}

TEST(ElsKindWeight, DrawAtScoreZeroYieldsOnlyTheFiveOpeningKinds) {
  ElsKindWeight w;
  w.SetScore(0);
  // Kinds 1, 2, 3, 4 and 8 weigh 100 + 600 + 300 + 300 + 150 at score 0.
  EXPECT_EQ(w.Total(), 1450);
  ElsSeededRandom random(11);
  std::set<int> kinds;
  for (int i = 0; i < 20000; ++i) {
    const ElsDraw d = w.Draw(random);
    kinds.insert(d.kind);
    ASSERT_GE(d.colour, 0);
    ASSERT_LT(d.colour, 7);
    ASSERT_LT(d.rotation, static_cast<int>(ElsShapeTable::Rotations(d.kind).size()));
  }
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 8}));
}

TEST(ElsKindWeight, EverySeventhFinishedGameHalvesTheDrawScore) {
  // Zero is also a multiple of 7, but without a finished game the score stays whole.
  EXPECT_EQ(ElsKindWeight::EffectiveScore(4000, 0), 4000);
  EXPECT_EQ(ElsKindWeight::EffectiveScore(4000, 6), 4000);
  EXPECT_EQ(ElsKindWeight::EffectiveScore(4000, 7), 2000);
  EXPECT_EQ(ElsKindWeight::EffectiveScore(4001, 14), 2000);
  EXPECT_EQ(ElsKindWeight::EffectiveScore(4000, 8), 4000);
  // Halved, 4000 allows the single block (2000) but not Zfx1x2_1_1 (3000).
  const int s = ElsKindWeight::EffectiveScore(4000, 7);
  EXPECT_GT(ElsKindWeight::KindWeight(0, 20, s), 0);
  EXPECT_EQ(ElsKindWeight::KindWeight(6, 20, s), 0);
}

}  // namespace
}  // namespace pl
