#include <gtest/gtest.h>

#include "tileconnect/BombFuse.h"
#include "tileconnect/KuvProps.h"
#include "tileconnect/LLLBox.h"

namespace pl {
namespace {

TEST(BombFuse, BurnsWarnsFromNineSecondsAndExplodesBelowZero) {
  LLLBox tile;
  tile.Set_MaxTime(10016);
  BombFuse fuse(tile);
  EXPECT_EQ(fuse.Advance(16), BombFuse::Step::Burning);  // 10000 left: 10 s, no warning
  EXPECT_FALSE(fuse.Warning());
  EXPECT_EQ(fuse.BarMax(), 10016);
  EXPECT_EQ(fuse.BarValue(), 10000);
  EXPECT_EQ(fuse.Advance(1), BombFuse::Step::Burning);  // 9999: 9 s
  EXPECT_TRUE(fuse.Warning());
  EXPECT_EQ(fuse.LastWarningSecond(), 9);
  EXPECT_EQ(fuse.Advance(9999), BombFuse::Step::Burning);  // exactly 0 still burns
  EXPECT_EQ(fuse.Advance(1), BombFuse::Step::Exploded);
}

TEST(BombFuse, RemovedTileFinishesTheFuse) {
  LLLBox tile;
  tile.Set_MaxTime(100000);
  BombFuse fuse(tile);
  fuse.Advance(16);
  tile.Reset();  // matched and handed back
  EXPECT_EQ(fuse.Advance(16), BombFuse::Step::Finished);
  EXPECT_EQ(tile._BomTime, 0);
}

// The button states and prices show on the prop bar and the buy window (PropBarTest,
// BuyToolsWndTest); the hint's free levels end one past where the bar's tests look.
TEST(KuvProps, HintIsFreeUpToLevelFour) {
  EXPECT_TRUE(HintIsFree(4));
  EXPECT_FALSE(HintIsFree(5));
}

}  // namespace
}  // namespace pl
