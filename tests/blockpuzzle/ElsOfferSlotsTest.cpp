/*
 * Follows the shapes on offer from the draw to the stored code and back. Refill draws shapes
 * through the random source, tests them against the board given by SetBoard and stores a code for
 * each; Release clears a slot together with its code, and Restore rebuilds slots from the codes.
 * The call counter on the random source shows how many shapes were drawn, and the recorder shows
 * when the rest of the game is told to redraw the offer. Single blocks and guide shapes fill the
 * slots without touching the stored codes.
 */
#include "blockpuzzle/ElsOfferSlots.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "BlockTestSupport.h"
#include "blockpuzzle/ElsBoardModel.h"
#include "blockpuzzle/ElsData.h"
#include "blockpuzzle/ElsGroupBase.h"
#include "framework/store/PrefKeys.h"
#include "engine/Prefs.h"

namespace pl {
namespace {

// A seeded generator that counts its calls (three per drawn shape).
class CountingRandom : public IElsRandom {
public:
  explicit CountingRandom(std::uint32_t seed) : inner_(seed) {}
  int Range(int lo, int hi) override {
    ++calls;
    return inner_.Range(lo, hi);
  }
  int calls = 0;

private:
  ElsSeededRandom inner_;
};

// -1 marks a code that was not written, as opposed to the 0 of an empty slot.
int Stored(int slot) { return PlayerPrefsMgr::GetInt(ElsOfferSlots::Key(slot), -1); }

// Member order matters: world comes first because data reads the preferences, and slots comes last
// because it is built from data and random.
class ElsOfferSlotsTest : public ::testing::Test {
protected:
  ElsOfferSlotsTest() { slots.SetBoard(&board); }
  test::BlockWorld world;
  ElsData data{"board-id"};
  CountingRandom random{21};
  ElsBoardModel board;
  ElsOfferSlots slots{data, random};
};

TEST_F(ElsOfferSlotsTest, KeysNameTheSlots) {
  EXPECT_EQ(ElsOfferSlots::Key(0), "ElsGroups_0");
  EXPECT_EQ(ElsOfferSlots::Key(3), "ElsGroups_3");
}

TEST_F(ElsOfferSlotsTest, RefillOnABoardWhereNothingFitsStopsAfter200RejectedDraws) {
  for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell) board.SetStatus(cell, CellStatus::FILL);
  world.recorder.TakeLines();
  slots.Refill(-1);
  // Slot 0: 1 + 200 draws; slots 1 and 2: one untested draw each.
  EXPECT_EQ(random.calls, 3 * 203);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(slots.Slot(i), nullptr);
    EXPECT_EQ(Stored(i), slots.Slot(i)->SaveCode());
  }
  EXPECT_EQ(slots.Slot(3), nullptr);
  EXPECT_EQ(world.recorder.TakeLines(), std::vector<std::string>{"Refash1010Group"});
}

TEST_F(ElsOfferSlotsTest, SlotsZeroAndOneAreRedrawnUntilTheyFitSlotTwoIsNot) {
  // Only a vertical domino fits: one free pair of cells.
  for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell) board.SetStatus(cell, CellStatus::FILL);
  board.SetStatus(ElsBoardModel::CellOf(4, 4), CellStatus::NONE);
  board.SetStatus(ElsBoardModel::CellOf(4, 5), CellStatus::NONE);
  slots.Refill(-1);
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(slots.Slot(i), nullptr);
    EXPECT_EQ(slots.FitsAnywhere(*slots.Slot(i)), 1) << i;
    // A single block would fit here too, but at score 0 its kind weighs 0 and can't be drawn. That
    // leaves the upright domino, rotation 0 of kind 1.
    EXPECT_EQ(slots.Slot(i)->Kind(), 1);
    EXPECT_EQ(slots.Slot(i)->_RotateIndex, 0);
  }
  // Reaching the rejection limit would cost the full 609 calls, so fewer calls show that the
  // search ended by finding a fit.
  EXPECT_LT(random.calls, 3 * 203);
  // On an empty board every draw fits: three draws in all.
  ElsBoardModel empty;
  CountingRandom r2(4);
  ElsOfferSlots fresh(data, r2);
  fresh.SetBoard(&empty);
  fresh.Refill(-1);
  EXPECT_EQ(r2.calls, 9);
}

TEST_F(ElsOfferSlotsTest, RefillOfOneSlotReleasesItAndDrawsOnlyWhenAllAreEmpty) {
  slots.Refill(-1);
  world.recorder.TakeLines();
  const int before = random.calls;
  // Two shapes are left after this release, so nothing is drawn, yet the redraw message is still
  // posted.
  slots.Refill(1);
  EXPECT_EQ(slots.Slot(1), nullptr);
  EXPECT_EQ(Stored(1), 0);
  EXPECT_EQ(random.calls, before);
  EXPECT_EQ(world.recorder.TakeLines(), std::vector<std::string>{"Refash1010Group"});
  // Slot -1 with shapes left: nothing, and nothing posted.
  slots.Refill(-1);
  EXPECT_EQ(random.calls, before);
  EXPECT_TRUE(world.recorder.TakeLines().empty());
  slots.Refill(0);
  slots.Refill(2);  // the last one: three new shapes
  EXPECT_TRUE(slots.Slot(0) && slots.Slot(1) && slots.Slot(2));
  EXPECT_EQ(world.recorder.TakeLines(), (std::vector<std::string>{"Refash1010Group", "Refash1010Group"}));
}

TEST_F(ElsOfferSlotsTest, ReleasingAnEmptySlotStillStoresZero) {
  // 773 is 3 * 256 + 5, a valid code for kind 4 in colour 3. If it stayed, Restore would bring
  // back a shape that is gone.
  PlayerPrefsMgr::SetInt(ElsOfferSlots::Key(3), 773);
  slots.Release(3);
  EXPECT_EQ(Stored(3), 0);
}

TEST_F(ElsOfferSlotsTest, RestoreRebuildsFromCodesAndLeavesDamagedSlotsEmpty) {
  test::LogCatcher log;
  // The low byte is the kind plus 1 and the high part is the colour, so 0x0305 means kind 4 in
  // colour 3.
  PlayerPrefsMgr::SetInt(ElsOfferSlots::Key(0), 0x0305);
  PlayerPrefsMgr::SetInt(ElsOfferSlots::Key(1), 0);
  PlayerPrefsMgr::SetInt(ElsOfferSlots::Key(2), 21);      // kind 20: not a shape
  PlayerPrefsMgr::SetInt(ElsOfferSlots::Key(3), 0x0801);  // colour 8
  world.recorder.TakeLines();
  slots.Restore();
  ASSERT_NE(slots.Slot(0), nullptr);
  EXPECT_EQ(slots.Slot(0)->Kind(), 4);
  EXPECT_EQ(slots.Slot(0)->_ColorIndex, 3);
  EXPECT_EQ(slots.Slot(1), nullptr);
  EXPECT_EQ(slots.Slot(2), nullptr);
  EXPECT_EQ(slots.Slot(3), nullptr);
  // Codes 21 and 0x0801 are both refused, with one log line for the whole restore; the plain 0 in
  // slot 1 is an ordinary empty slot.
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(world.recorder.TakeLines(), std::vector<std::string>{"Refash1010Group"});
}

TEST_F(ElsOfferSlotsTest, SinglesAndGuideShapesAreNotStored) {
  slots.Refill(-1);
  const std::array<int, 3> codes{Stored(0), Stored(1), Stored(2)};
  slots.FillSingles();
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(slots.Slot(i), nullptr);
    EXPECT_EQ(slots.Slot(i)->Kind(), 0);
    EXPECT_EQ(Stored(i), codes[static_cast<std::size_t>(i)]);
  }
  const std::array<int, 3> guide{11, 8, 12};
  slots.SetGuideShapes(guide);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(slots.Slot(i)->Kind(), guide[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Stored(i), codes[static_cast<std::size_t>(i)]);
  }
  EXPECT_FALSE(slots.AllEmpty());
  test::LogCatcher log;
  // Kind 21 has no rotations, so its slot ends up empty although it held a guide shape before.
  const std::array<int, 3> bad{8, 21, 8};
  slots.SetGuideShapes(bad);
  EXPECT_EQ(slots.Slot(1), nullptr);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(ElsOfferSlotsTest, AShapeSavesItsKindAndColour) {
  slots.Refill(-1);
  ElsGroupBase* g = slots.Slot(0);
  ASSERT_NE(g, nullptr);
  // The added 1 keeps kind 0 in colour 0 at code 1, apart from the 0 that means an empty slot.
  EXPECT_EQ(g->SaveCode(), g->_ColorIndex * 256 + g->Kind() + 1);
  EXPECT_EQ(ElsGroupBase::KindOfCode(0x0305), 4);
  EXPECT_EQ(ElsGroupBase::ColorOfCode(0x0305), 3);
  EXPECT_TRUE(g->FitsAt(board, 5, 5));  // every shape fits there on an empty board
}

}  // namespace
}  // namespace pl

namespace pl {
namespace {

// Kinds drawn over many refills at a stored score of 4000 after `finished` games.
std::set<int> KindsDrawn(int finished) {
  test::BlockWorld world;
  // Count and score must be stored before ElsData is built, which loads both.
  world.EnginePrefs().SetInt(std::string(PrefKeys::ToolsNum), finished);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::Els1010Score), 4000);
  ElsData data("id");
  ElsSeededRandom random(8);
  ElsBoardModel board;
  ElsOfferSlots slots(data, random);
  slots.SetBoard(&board);
  std::set<int> kinds;
  // 1200 shapes make a missed kind very unlikely: kind 0 weighs 50 of 1400 at score 2000, about 43
  // draws, and kind 6 weighs 200 of 1800 at 4000, about 133.
  for (int round = 0; round < 400; ++round) {
    slots.Refill(-1);
    for (int i = 0; i < 3; ++i) {
      kinds.insert(slots.Slot(i)->Kind());
      // Refill(-1) draws only into an offer that is completely empty, so without this the later
      // rounds would repeat the first three shapes.
      slots.Release(i);
    }
  }
  return kinds;
}

TEST(ElsOfferSlotsDraw, TheSeventhFinishedGameDrawsWithHalfTheScore) {
  const std::set<int> halved = KindsDrawn(7);
  EXPECT_TRUE(halved.count(0));   // 2000 allows the single block …
  EXPECT_FALSE(halved.count(6));  // … but not Zfx1x2_1_1 (3000)
  const std::set<int> full = KindsDrawn(6);
  EXPECT_TRUE(full.count(6));
}

}  // namespace
}  // namespace pl
