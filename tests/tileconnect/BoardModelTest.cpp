/*
 * Pins down the numbers the board is built from: tile picture names and fuse times, level sizes
 * and drawn times, tile positions, and star thresholds. The objects are built directly, so these
 * cases need neither a controller nor a window. StarMeter must be given its base, mode and level
 * through Setup before a count means anything.
 */
#include <gtest/gtest.h>

#include "tileconnect/LLLBox.h"
#include "tileconnect/LevelModel.h"
#include "tileconnect/StarMeter.h"

namespace pl {
namespace {

TEST(LLLBox, NamesPicturesWithTwoDigits) {
  LLLBox t;
  t.SetValue("fruit", 9, 1, 1);
  EXPECT_EQ(t._ImgName(), "fruit_09");
  t._ImgIndex = 10;
  EXPECT_EQ(t._ImgName(), "fruit_10");
}

TEST(LLLBox, ArmingSetsBothFuseTimesAndResetKeepsPictureAndCell) {
  LLLBox t;
  t.SetValue("S", 7, 3, 4);
  // One call writes both fuse fields; Reset must clear both, along with the two marks, and leave
  // the picture and the cell alone.
  t.Set_MaxTime(100000);
  t.isCuizi = t.isUFO = true;
  EXPECT_EQ(t._BomTime, 100000);
  EXPECT_EQ(t._maxtime, 100000);
  t.Set_Reseted(true);
  t.Reset();
  EXPECT_EQ(t._BomTime, 0);
  EXPECT_EQ(t._maxtime, 0);
  EXPECT_FALSE(t.isCuizi || t.isUFO);
  EXPECT_EQ(t._ImgIndex, 7);
  EXPECT_EQ(t.X, 3);
  EXPECT_EQ(t.Y, 4);
  EXPECT_TRUE(t._Reseted());
}

TEST(LevelModel, LevelPicksTheSizeByTheRotation) {
  struct Case {
    int level, width, height, mode;
  };
  const Case cases[] = {{1, 5, 8, 0},   {3, 5, 8, 0},  {4, 6, 10, 1}, {5, 5, 8, 0},  {19, 5, 8, 0},
                        {20, 6, 10, 1}, {21, 7, 12, 2}, {22, 5, 8, 0}, {23, 6, 10, 1}};
  for (const auto& c : cases) {
    const LevelModel m = NormalModel(c.level);
    EXPECT_EQ(m.width, c.width) << c.level;
    EXPECT_EQ(m.height, c.height) << c.level;
    EXPECT_EQ(m.sizeMode, c.mode) << c.level;
  }
  EXPECT_EQ(ChallengeModel(102).upperSeconds, 200);
  EXPECT_EQ(ChallengeModel(103).width, 7);
}

TEST(LevelModel, DrawnTimesStayInsideTheBounds) {
  SeededRandom random(3);
  LevelModel m = NormalModel(1);
  // The extremes start far outside the range, so the first draw replaces both. With 20
  // whole-second values from 141 to 160, 5000 draws from a fixed seed reach both ends.
  int lo = 1 << 30, hi = 0;
  for (int i = 0; i < 5000; ++i) {
    const int t = m.DrawTime(random);
    EXPECT_EQ(t % 1000, 0);
    // DrawTime also stores its result in the model, so a second call would change m.time.
    EXPECT_EQ(m.time, t);
    lo = std::min(lo, t);
    hi = std::max(hi, t);
  }
  EXPECT_EQ(lo, 141000);
  EXPECT_EQ(hi, 160000);
}

TEST(LevelModel, TilePositionsUseGapAndOffsetOfTheMode) {
  // Cells count from 1. In mode 0 a 100-wide tile has a pitch of 105 and an offset of 11, so
  // column 3 starts at 2 * 105 + 11 = 221.
  EXPECT_EQ(TilePosition(0, 100, 1, 1).x, 11);
  EXPECT_EQ(TilePosition(0, 100, 3, 2).x, 2 * 105 + 11);
  EXPECT_EQ(TilePosition(0, 100, 3, 2).y, 105 + 11);
  EXPECT_EQ(TilePosition(2, 80, 2, 1).x, 84 + 6);
}

TEST(StarMeter, ThresholdsByBaseModeAndLevel) {
  struct Case {
    int base, mode, level, one, two, three, bonus;
  };
  // The thresholds are 1, 2.5 and 3.5 times the base: 60 gives 60, 150 and 210. From level 11 on,
  // these bonuses lie above three stars, here by 14.
  const Case cases[] = {
      {20, 0, 2, 20, 50, 70, 70},     // level 2: 20 tiles, no head-room below level 11
      {60, 1, 12, 60, 150, 210, 224},  // 6 x 10 on level 12
      {84, 2, 21, 84, 210, 294, 305},
      {10, 0, 1, 10, 25, 35, 35},      // the tutorial
      {40, 0, 11, 40, 100, 140, 152},
  };
  for (const auto& c : cases) {
    StarMeter m;
    m.Setup(c.base, c.mode, c.level);
    EXPECT_EQ(m.OneStar(), c.one);
    EXPECT_EQ(m.TwoStar(), c.two);
    EXPECT_EQ(m.ThreeStar(), c.three);
    EXPECT_EQ(m.Bonus(), c.bonus) << c.base << " " << c.level;
  }
}

TEST(StarMeter, CountsStarsTargetsAndFullBar) {
  StarMeter m;
  m.Setup(20, 0, 12);  // 20, 50, 70, bonus 76
  struct Step {
    int count, stars, target;
    bool full;
  };
  // A threshold counts as reached at its exact value: 19 has no star, 20 has one. The target stays
  // at 3 once the third star is won, and the bar fills at the bonus of 76, not at 70.
  const Step steps[] = {{0, 0, 1, false}, {19, 0, 1, false}, {20, 1, 2, false}, {49, 1, 2, false},
                        {50, 2, 3, false}, {70, 3, 3, false}, {75, 3, 3, false}, {76, 3, 3, true}};
  for (const auto& s : steps) {
    m.SetCount(s.count);
    EXPECT_EQ(m.StarCount(), s.stars) << s.count;
    EXPECT_EQ(m.TargetStar(), s.target) << s.count;
    EXPECT_EQ(m.IsFull(), s.full) << s.count;
  }
  // The marker is placed in proportion to the bonus: 760 * 70 / 76 = 700.
  EXPECT_DOUBLE_EQ(m.MarkerX(760, 70), 700.0);
}

}  // namespace
}  // namespace pl
