/*
 * Checks the 10 by 10 block board: which cells count as free, where shapes fit, how full lines are
 * found and cleared, and how cells snap, save and report changes. A cell's index is column * 10 +
 * row, so walking columns first and rows second visits indexes in rising order, and several
 * expectations rest on that. Tests put a board in a known state through SetStatus, Highlight or a
 * guide setup, then compare the model's answer with worked-out numbers. The random-board test
 * instead compares the model with WalkFits, a plain cell-by-cell walk kept separate from the
 * model's own fit test.
 */
#include "blockpuzzle/ElsBoardModel.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "blockpuzzle/IElsBoardListener.h"

namespace pl {
namespace {

const ElsRotation& Rot(int kind, int rotation) { return ElsShapeTable::Rotations(kind)[rotation]; }

// The placement walk as written: each step from the anchor must land on a free board cell.
bool WalkFits(const ElsBoardModel& b, const ElsRotation& r, int column, int row) {
  int c = column;
  int y = row;
  for (const ElsStep& s : r.Steps()) {
    // Steps add up: each is relative to the cell before it, not to the anchor.
    c += s.dx;
    y += s.dy;
    // The board test must come first, since CellOf would turn an off-board pair into another
    // cell's index: (0, 10) gives 10, which is (1, 0).
    if (!ElsBoardModel::OnBoard(c, y) || !b.IsFree(ElsBoardModel::CellOf(c, y))) return false;
  }
  return true;
}

// Writes cells one at a time without clearing anything, so a test can build complete lines and
// they stay until something scans or clears them.
void Fill(ElsBoardModel& b, std::initializer_list<std::pair<int, int>> cells, int colour = 0) {
  for (const auto& [c, r] : cells) b.SetStatus(ElsBoardModel::CellOf(c, r), CellStatus::FILL, colour);
}

TEST(ElsBoardModel, FreeTestFollowsStatusAndFlags) {
  struct Case {
    CellStatus status;
    bool reserved;
    bool wasFilled;  // through a line preview of a filled cell
    bool free;
  };
  const Case cases[] = {
      {CellStatus::NONE, false, false, true},       {CellStatus::NONE, true, false, false},
      {CellStatus::HIGHLIGHT, false, false, true},  {CellStatus::HIGHLIGHT, true, false, false},
      {CellStatus::READY_BOM, false, false, true},  {CellStatus::READY_BOM, false, true, false},
      {CellStatus::READY_BOM, true, false, false},  {CellStatus::FILL, false, false, false},
      {CellStatus::NOUSE, false, false, false},     {CellStatus::FLY, false, false, false},
      {CellStatus::READY, false, false, false},
  };
  for (const Case& c : cases) {
    ElsBoardModel b;
    const int cell = 42;
    // READY_BOM is reached through LinePreviewOn rather than set directly, because whether such a
    // cell is free depends on the status the preview covered: FILL stays blocked, HIGHLIGHT stays
    // free.
    if (c.status == CellStatus::READY_BOM) {
      b.SetStatus(cell, c.wasFilled ? CellStatus::FILL : CellStatus::HIGHLIGHT, 2);
      b.LinePreviewOn(cell, 5);
    } else {
      b.SetStatus(cell, c.status);
    }
    b.SetReserved(cell, c.reserved);
    EXPECT_EQ(b.IsFree(cell), c.free) << static_cast<int>(c.status) << " " << c.reserved << " " << c.wasFilled;
  }
}

TEST(ElsBoardModel, LinePreviewRemembersAndGivesBackTheCell) {
  ElsBoardModel b;
  b.SetStatus(7, CellStatus::FILL, 2);
  b.LinePreviewOn(7, 5);
  EXPECT_EQ(b.Cell(7).status, CellStatus::READY_BOM);
  EXPECT_EQ(b.Cell(7).colour, 5);
  EXPECT_FALSE(b.IsFree(7));
  b.LinePreviewOff(7);
  EXPECT_EQ(b.Cell(7).status, CellStatus::FILL);
  EXPECT_EQ(b.Cell(7).colour, 2);
  // A previewed (not filled) cell that is also in the line stays free for the drop test.
  b.Highlight(8, 3);
  b.LinePreviewOn(8, 3);
  EXPECT_TRUE(b.IsFree(8));
  b.LinePreviewOff(8);
  // The highlight is not brought back: a cell that was only previewed ends up empty once the line
  // preview goes.
  EXPECT_EQ(b.Cell(8).status, CellStatus::NONE);
}

// Forty boards, four for each density, are tried with every rotation of every kind at every
// anchor. FitsAt, FirstFit and FindPlacements must all agree with the walk, so a change to the
// shape table or the bit tests that breaks one of them shows up with its kind, rotation and
// anchor.
TEST(ElsBoardModel, BitFitsAgreeWithTheStepWalkOnRandomBoards) {
  std::mt19937 gen(3);
  for (int round = 0; round < 40; ++round) {
    ElsBoardModel b;
    const int density = round % 10;  // 0 … 90 % blocked
    for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell) {
      const int roll = static_cast<int>(gen() % 10);
      // With density 3, rolls 0 to 2 block the cell: 0 gives NOUSE, 1 and 2 give FILL. Density is
      // at most 9, so a roll of 9 never blocks and is free to mark reserved cells at each density.
      if (roll < density) b.SetStatus(cell, roll % 3 == 0 ? CellStatus::NOUSE : CellStatus::FILL);
      else if (roll == 9) b.SetReserved(cell, true);
    }
    for (int kind = 0; kind < ElsShapeTable::KindCount; ++kind) {
      const auto rotations = ElsShapeTable::Rotations(kind);
      for (std::size_t r = 0; r < rotations.size(); ++r) {
        int count = 0;
        int first = -1;
        int last = -1;
        for (int c = 0; c < 10; ++c) {
          for (int y = 0; y < 10; ++y) {
            const bool fits = WalkFits(b, rotations[r], c, y);
            ASSERT_EQ(b.FitsAt(rotations[r], c, y), fits) << kind << "/" << r << " at " << c << "," << y;
            if (!fits) continue;
            ++count;
            // The loops run in index order, so the first hit is the lowest anchor index, which
            // FirstFit must return; it stays -1 when nothing fits.
            if (first < 0) first = ElsBoardModel::CellOf(c, y);
            last = ElsBoardModel::CellOf(c, y);
          }
        }
        ASSERT_EQ(b.FirstFit(rotations[r]), first) << kind << "/" << r;
        ElsCellList cells;
        ASSERT_EQ(b.FindPlacements(rotations[r], cells), count) << kind << "/" << r;
        if (count > 0) {
          // FindPlacements counts all placements but leaves only the cells of the last one in the
          // list, anchor first.
          ASSERT_EQ(cells[0], last);
        }
        ASSERT_EQ(cells.Size(), count > 0 ? rotations[r].Count() : 0);
      }
    }
  }
  ElsBoardModel b;
  EXPECT_FALSE(b.FitsAt(Rot(0, 0), -1, 0));
  EXPECT_FALSE(b.FitsAt(Rot(0, 0), 0, 10));
  // Four cells wide: from column 7 it would need column 10, while from column 6 it ends exactly on
  // column 9.
  EXPECT_FALSE(b.FitsAt(Rot(4, 1), 7, 0));  // runs off the right edge
  EXPECT_TRUE(b.FitsAt(Rot(4, 1), 6, 0));
}

TEST(ElsBoardModel, FailedTryPlaceEmptiesThePreview) {
  ElsBoardModel b;
  Fill(b, {{2, 2}});
  ElsCellList preview;
  // Zfx1x3 rotation 1 from (0, 2) walks (0,2), (1,2), then hits (2,2).
  EXPECT_FALSE(b.TryPlace(Rot(3, 1), 0, 2, false, preview));
  // Two cells were walked before the blocked one, yet none of them may remain in the preview.
  EXPECT_TRUE(preview.Empty());
  EXPECT_TRUE(b.TryPlace(Rot(3, 1), 3, 2, true, preview));
  EXPECT_TRUE(preview.Empty());  // test only: nothing collected
  EXPECT_TRUE(b.TryPlace(Rot(3, 1), 3, 2, false, preview));
  // Row 2 of columns 3, 4 and 5, in walking order.
  EXPECT_EQ(std::vector<int>(preview.begin(), preview.end()), (std::vector<int>{32, 42, 52}));
}

TEST(ElsBoardModel, ARowAndAColumnAtOnceCountTwoAndShareTheirCell) {
  ElsBoardModel b;
  for (int i = 0; i < 10; ++i) {
    // Row 6 and column 4 are each left one cell short, and both lack the same cell, (4, 6). The
    // single-cell shape placed there completes the two together.
    if (i != 4) {
      Fill(b, {{i, 6}});
    }
    if (i != 6) {
      Fill(b, {{4, i}});
    }
  }
  ElsDrop drop;
  ASSERT_TRUE(b.Place(Rot(0, 0), 4, 6, 3, drop));
  EXPECT_EQ(drop.cells, 1);
  EXPECT_EQ(drop.lines, 2);
  EXPECT_EQ(drop.bonus, 30);
  // 10 + 10 - 1 = 19.
  EXPECT_EQ(drop.lineCells.Size(), 19);  // the crossing cell once
  EXPECT_EQ(b.FullCells().Count(), 0);
  // Place clears the completed lines itself, so the whole board is free again afterwards.
  EXPECT_EQ(b.FreeCells(), ElsBits::Board());
}

TEST(ElsBoardModel, ScanFullLinesTakesColumnsFirstAndCountsOnlyLinesThatAddCells) {
  ElsBoardModel b;
  for (int r = 0; r < 10; ++r) Fill(b, {{9, r}, {r, 0}});
  b.Highlight(ElsBoardModel::CellOf(5, 5), 1);  // HIGHLIGHT counts as full
  ElsCellList list;
  EXPECT_EQ(b.ScanFullLines(list), 2);
  EXPECT_EQ(list[0], 90);   // column 9 first …
  EXPECT_EQ(list[10], 0);   // … then row 0 without (9, 0)
  // Ten cells from the column and nine from the row, whose cell (9, 0) was already listed.
  EXPECT_EQ(list.Size(), 19);
  // A line whose cells are all in the list already does not count again.
  EXPECT_EQ(b.ScanFullLines(list), 0);
  // A full board: ten columns count; no row adds a cell.
  for (int cell = 0; cell < 100; ++cell) b.SetStatus(cell, CellStatus::FILL);
  list.Clear();
  // The columns are scanned first and already cover all 100 cells. The list has to be cleared
  // before this scan, as leftover cells would keep their lines from counting.
  EXPECT_EQ(b.ScanFullLines(list), 10);
}

// Each guide board leaves exactly one move: the outer two shapes fit nowhere and the middle one
// fits at a single anchor. The bonuses here follow 5 * n * (n + 1) for n lines: 2 give 30, 3 give
// 60 and 6 give 210.
TEST(ElsBoardModel, GuideBoardsAreCompletedByTheirMiddleShapes) {
  struct Case {
    void (ElsBoardModel::*setup)();
    std::array<int, 3> kinds;  // slots 0, 1, 2; only the middle one fits
    int column;
    int row;
    int lines;
    int bonus;
  };
  const Case cases[] = {
      {&ElsBoardModel::SetupGuide1, {11, 8, 12}, 4, 3, 2, 30},
      {&ElsBoardModel::SetupGuide2, {8, 9, 12}, 3, 5, 3, 60},
      {&ElsBoardModel::SetupGuide3, {4, 13, 5}, 3, 3, 6, 210},
  };
  for (const Case& c : cases) {
    ElsBoardModel b;
    (b.*c.setup)();
    for (int slot = 0; slot < 3; ++slot) {
      ElsCellList cells;
      const int n = b.FindPlacements(Rot(c.kinds[slot], 0), cells);
      EXPECT_EQ(n, slot == 1 ? 1 : 0) << "kind " << c.kinds[slot];
    }
    ElsDrop drop;
    ASSERT_TRUE(b.Place(Rot(c.kinds[1], 0), c.column, c.row, 0, drop));
    EXPECT_EQ(drop.lines, c.lines);
    EXPECT_EQ(drop.bonus, c.bonus);
  }
  ElsBoardModel b;
  b.SetupGuide1();
  EXPECT_EQ(b.Cell(4, 3).colour, 1);
  EXPECT_EQ(b.Cell(0, 3).status, CellStatus::FILL);
  EXPECT_EQ(b.Cell(0, 2).status, CellStatus::NOUSE);
}

// Cells lie 66 units apart, so cell (c, r) is at (66c, 66r). A free cell is taken up to and
// including a distance of 43, and -1 means none is near enough. Taken cells are passed over, and a
// tie goes to the lower index.
TEST(ElsBoardModel, NearestFreeSnapsWithin43AndPrefersTheLowerColumnThenRow) {
  ElsBoardModel b;
  EXPECT_EQ(b.NearestFree(43.0f, 0.0f), 10);  // (1, 0) is 23 away, (0, 0) 43
  EXPECT_EQ(b.NearestFree(33.0f, 0.0f), 0);  // halfway: the lower column wins
  EXPECT_EQ(b.NearestFree(0.0f, 33.0f), 0);  // halfway: the lower row wins
  EXPECT_EQ(b.NearestFree(33.0f, 66.0f), 1);   // (0, 1) before (1, 1)
  EXPECT_EQ(b.NearestFree(66.0f, 33.0f), 10);  // (1, 0) before (1, 1)
  EXPECT_EQ(b.NearestFree(33.0f, 33.0f), -1);  // 46.7 from each of four cells
  Fill(b, {{0, 0}});
  EXPECT_EQ(b.NearestFree(20.0f, 0.0f), -1);  // (0, 0) is taken, (1, 0) is 46 away
  // Only filled neighbours: the snap distance decides.
  ElsBoardModel far;
  for (int cell = 0; cell < 100; ++cell) far.SetStatus(cell, CellStatus::FILL);
  far.SetStatus(ElsBoardModel::CellOf(5, 5), CellStatus::NONE);
  // Cell (5, 5) is at 330, 330. Exactly 43 away still snaps, and 0.01 more does not.
  EXPECT_EQ(far.NearestFree(330.0f + 43.0f, 330.0f), 55);
  EXPECT_EQ(far.NearestFree(330.0f + 43.01f, 330.0f), -1);
  EXPECT_EQ(far.NearestFree(330.0f, 330.0f - 43.0f), 55);
  EXPECT_EQ(far.NearestFree(-1000.0f, 0.0f), -1);
}

// A saved value is colour * 256 + status, with FILL as 2 and NOUSE as 5, so colour 5 filled gives
// 5 * 256 + 2 = 1282.
TEST(ElsBoardModel, CellsSaveAsColourStatusValues) {
  ElsBoardModel b;
  b.SetStatus(ElsBoardModel::CellOf(2, 7), CellStatus::FILL, 5);
  EXPECT_EQ(b.SaveValue(27), 1282);
  b.Highlight(3, 4);
  // A highlight has no saved form of its own, so a board saved in the middle of a preview comes
  // back with that cell filled.
  EXPECT_EQ(b.SaveValue(3), 4 * 256 + 2);  // stored as FILL
  b.SetStatus(4, CellStatus::NOUSE, 0);
  EXPECT_EQ(b.SaveValue(4), 5);
  ElsBoardModel back;
  EXPECT_TRUE(back.RestoreValue(27, 1282));
  EXPECT_EQ(back.Cell(2, 7).status, CellStatus::FILL);
  EXPECT_EQ(back.Cell(2, 7).colour, 5);
  // Unknown status, colour above 6, a key off the board: refused, cell unchanged.
  for (const auto& [key, value] : std::vector<std::pair<int, int>>{{27, 3}, {27, 7 * 256 + 2}, {27, 7}, {100, 2}, {27, -5}}) {
    EXPECT_FALSE(back.RestoreValue(key, value)) << key << "=" << value;
  }
  EXPECT_EQ(back.SaveValue(27), 1282);
}

// Keeps the changed cell indexes in the order they were reported, so a test can check both which
// cells changed and which came first.
class Recorder : public IElsBoardListener {
public:
  void OnCellChanged(int cell) override { changed.push_back(cell); }
  std::vector<int> changed;
};

TEST(ElsBoardModel, ListenerHearsEveryCellChange) {
  ElsBoardModel b;
  Recorder rec;
  b.SetListener(&rec);
  ElsDrop drop;
  ASSERT_TRUE(b.Place(Rot(1, 1), 0, 0, 2, drop));
  EXPECT_FALSE(rec.changed.empty());
  EXPECT_EQ(rec.changed.front(), 0);
  rec.changed.clear();
  // The tip is already NONE on a new board, so setting it again must stay silent.
  b.SetTip(5, Tips::NONE);  // no change, no call
  EXPECT_TRUE(rec.changed.empty());
}

}  // namespace
}  // namespace pl
