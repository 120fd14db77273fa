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

TEST(KuvProps, ButtonStatesByLevelAndStock) {
  struct Case {
    PropKind kind;
    int level, stock;
    PropHave have;
  };
  const Case cases[] = {
      {PropKind::Bom, 5, 0, PropHave::Free},       // bomb free on its unlock level
      {PropKind::Refash, 3, 3, PropHave::Locked},  // level 3: shuffle, bomb, pass, hint locked
      {PropKind::Bom, 3, 3, PropHave::Locked},     {PropKind::Pass, 3, 3, PropHave::Locked},
      {PropKind::Tip, 3, 3, PropHave::Locked},     {PropKind::Pass, 8, 1, PropHave::Free},
      {PropKind::Refash, 7, 0, PropHave::Empty},   {PropKind::Tip, 9, 2, PropHave::InStock},
  };
  for (const auto& c : cases) {
    const auto& b = PropButtonFor(c.kind);
    EXPECT_EQ(PropHaveState(c.level, b.unlockLevel, c.stock), c.have) << b.child << " level " << c.level;
  }
  EXPECT_EQ(PropButtonFor(PropKind::Pass).unitPrice, 240);
  EXPECT_EQ(BuyThreePrice(static_cast<int>(PropKind::Bom)), 270);
  EXPECT_EQ(BuyThreePrice(3), 180);
  EXPECT_EQ(BuyThreePrice(-1), 800);
  EXPECT_TRUE(HintIsFree(4));
  EXPECT_FALSE(HintIsFree(5));
}

}  // namespace
}  // namespace pl
