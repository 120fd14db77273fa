/*
 * Checks that a block board survives a trip through the preferences as text, and that bad text
 * costs no more than the cells it describes. Save writes the cells as two parallel lists, keys and
 * values, and Restore reads them back into a model; FromText is the parsing step with its result
 * exposed. NewBoard ends that cycle by dropping the stored text, emptying the model and counting a
 * started board.
 */
#include "blockpuzzle/ElsBoardStore.h"

#include <gtest/gtest.h>

#include "BlockTestSupport.h"
#include "blockpuzzle/ElsBoardModel.h"
#include "blockpuzzle/ElsHint.h"
#include "framework/store/PrefKeys.h"

namespace pl {
namespace {

std::string Stored() { return PlayerPrefsMgr::GetString(std::string(PrefKeys::ZfxDic)); }

class ElsBoardStoreTest : public ::testing::Test {
protected:
  // The count of started boards lives outside the board and the world, so a count raised by
  // NewBoard would carry over into later tests.
  ~ElsBoardStoreTest() override { ElsHint::ResetBoardsStarted(); }
  test::BlockWorld world;
};

TEST_F(ElsBoardStoreTest, ACellSavesUnderItsKeyAndRestoresInPlace) {
  ElsBoardModel b;
  // The key is 10 * 2 + 7 = 27, and the value is 5 * 256 + 2 = 1282: colour in the high part,
  // status plus 1 in the low byte.
  b.SetStatus(ElsBoardModel::CellOf(2, 7), CellStatus::FILL, 5);
  b.SetStatus(ElsBoardModel::CellOf(9, 0), CellStatus::NOUSE, 0);
  ElsBoardStore::Save(b);
  const std::string text = Stored();
  EXPECT_EQ(text.rfind("{\"keys\":[0,1,2,", 0), 0u) << text;
  // Pair 27 of the hundred holds 1282.
  EXPECT_NE(text.find(",1282,"), std::string::npos);
  ElsBoardModel back;
  back.SetStatus(5, CellStatus::FILL, 6);  // every cell is written, so this one is emptied
  ElsBoardStore::Restore(back);
  for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell) EXPECT_EQ(back.SaveValue(cell), b.SaveValue(cell)) << cell;
  EXPECT_EQ(back.Cell(2, 7).colour, 5);
  EXPECT_EQ(back.Cell(9, 0).status, CellStatus::NOUSE);
}

TEST_F(ElsBoardStoreTest, DamagedTextOrValuesAreSkippedWithOneLogLine) {
  struct Case {
    std::string text;
    int set;  // cells set, -1 = not a key/value list
  };
  const Case cases[] = {
      {"{\"keys\":[27,5,300,-1,6],\"values\":[1282,9,2,2,257]}", 2},  // 5: status 8; 300, -1: no such cell
      {"{\"keys\":[27],\"values\":[1794]}", 0},                     // colour 7
      {"{\"keys\":[27,28],\"values\":[1282]}", 1},                  // the shorter list decides
      {"[1,2]", -1},
      {"{\"keys\":\"x\"}", -1},
      {"garbage", -1},
  };
  for (const Case& c : cases) {
    ElsBoardModel b;
    test::LogCatcher log;
    EXPECT_EQ(ElsBoardStore::FromText(b, c.text), c.set) << c.text;
    EXPECT_EQ(log.lines.size(), c.text.find("[1282]}") != std::string::npos ? 0u : 1u) << c.text;
    EXPECT_EQ(b.Cell(0, 5).status, CellStatus::NONE);
    // In the first case cells 27 and 6 are set, but 257 is colour 1 with status 0, so 100 - 2 + 1
    // = 99 cells stay free.
    EXPECT_EQ(b.FreeCells().Count(), 100 - std::max(c.set, 0) + (c.set == 2 ? 1 : 0)) << c.text;  // 6=257 is free
  }
  // An empty store changes nothing.
  ElsBoardModel b;
  b.SetStatus(3, CellStatus::FILL, 1);
  ElsBoardStore::Restore(b);
  EXPECT_EQ(b.Cell(3).status, CellStatus::FILL);
}

TEST_F(ElsBoardStoreTest, NewBoardDeletesTheKeyClearsTheCellsAndCountsTheBoard) {
  ElsBoardModel b;
  b.SetStatus(3, CellStatus::FILL, 1);
  b.SetTip(4, Tips::TIPS);
  ElsBoardStore::Save(b);
  const int started = ElsHint::BoardsStarted();
  ElsBoardStore::NewBoard(b);
  EXPECT_EQ(Stored(), "");
  EXPECT_EQ(b.Cell(3).status, CellStatus::NONE);
  EXPECT_EQ(b.Cell(4).tip, Tips::NONE);
  EXPECT_EQ(ElsHint::BoardsStarted(), started + 1);
}

}  // namespace
}  // namespace pl
