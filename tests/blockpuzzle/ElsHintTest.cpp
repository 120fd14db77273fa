#include "blockpuzzle/ElsHint.h"

#include <gtest/gtest.h>

#include <array>

namespace pl {
namespace {

const ElsRotation* Rot(int kind, int rotation) { return &ElsShapeTable::Rotations(kind)[rotation]; }

int TipCount(const ElsBoardModel& b) {
  int n = 0;
  for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell) n += b.Cell(cell).tip == Tips::TIPS;
  return n;
}

class ElsHintTest : public ::testing::Test {
protected:
  ElsHintTest() { ElsHint::ResetBoardsStarted(); }
  ~ElsHintTest() override { ElsHint::ResetBoardsStarted(); }
};

TEST_F(ElsHintTest, DelayIsShortForTheFirstTwoBoards) {
  EXPECT_EQ(ElsHint::HintDelay(), 15000);
  ElsHint::CountNewBoard();
  EXPECT_EQ(ElsHint::HintDelay(), 15000);
  ElsHint::CountNewBoard();
  EXPECT_EQ(ElsHint::HintDelay(), 40000);
}

TEST_F(ElsHintTest, IdleHintShowsOnceThenTheRememberedListBlocksIt) {
  ElsBoardModel b;
  ElsHint hint(b);
  // Slot 0 placed (null), slot 1 a 2 × 2 square: its last placement is anchored at (8, 8).
  const std::array<const ElsRotation*, 3> views{nullptr, Rot(8, 0), Rot(1, 0)};
  for (int i = 0; i < 15000 / 16; ++i) hint.TickHint(views, false);
  EXPECT_EQ(TipCount(b), 0);  // countdown at 8, not yet below 0
  hint.TickHint(views, false);
  EXPECT_EQ(TipCount(b), 4);
  EXPECT_EQ(b.Cell(9, 9).tip, Tips::TIPS);
  EXPECT_EQ(hint.Countdown(), 15000);
  // A placement hides the tips; the list stays, so no idle hint follows on this board.
  hint.HideAllTips();
  hint.ResetCountdown();
  for (int i = 0; i < 2000; ++i) hint.TickHint(views, false);
  EXPECT_EQ(TipCount(b), 0);
  // A forced hint forgets the list and shows again.
  hint.TickHint(views, true);
  EXPECT_EQ(TipCount(b), 4);
}

TEST_F(ElsHintTest, PickUpTipOnlyWhenTheShapeFitsAtOneAnchor) {
  ElsBoardModel b;
  b.SetupGuide1();
  ElsHint hint(b);
  hint.ShowTipIfSingle(*Rot(0, 0));  // four free cells: no tip
  EXPECT_EQ(TipCount(b), 0);
  EXPECT_FALSE(hint.HasTipList());
  hint.ShowTipIfSingle(*Rot(8, 0));
  EXPECT_EQ(TipCount(b), 4);
  EXPECT_TRUE(hint.HasTipList());
  hint.TipListOff();
  EXPECT_EQ(TipCount(b), 0);
  EXPECT_FALSE(hint.HasTipList());
  // Nothing fits: a tick finds nothing and shows nothing.
  const std::array<const ElsRotation*, 3> views{Rot(13, 0), nullptr, nullptr};
  hint.TickHint(views, true);
  EXPECT_EQ(TipCount(b), 0);
}

}  // namespace
}  // namespace pl
