/*
 * Compares the shape table with drawings of the shapes, then checks the order of their cells and
 * the places where they fit on the board. A rotation has two views of the same cells: Steps gives
 * the move from the previous cell, Cells the offset from the anchor. Anchors and CellsAt carry
 * those offsets over to board cells, numbered 10 * x + y.
 */
#include "blockpuzzle/ElsShapeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace pl {
namespace {

// The rotation drawn as the catalogue draws it: rows top to bottom joined by " / ", O the
// anchor, # another cell, . an empty place.
std::string Picture(const ElsRotation& r) {
  // Starting at 0 keeps the anchor inside the frame. For cells (0,0), (0,-1), (1,-1) the rows run
  // from -1 to 0 and give "## / O.", as y grows downwards.
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const ElsStep& c : r.Cells()) {
    minX = std::min(minX, c.dx);
    maxX = std::max(maxX, c.dx);
    minY = std::min(minY, c.dy);
    maxY = std::max(maxY, c.dy);
  }
  std::string s;
  for (int y = minY; y <= maxY; ++y) {
    if (y > minY) s += " / ";
    for (int x = minX; x <= maxX; ++x) {
      char ch = '.';
      for (const ElsStep& c : r.Cells())
        if (c.dx == x && c.dy == y) ch = (x == 0 && y == 0) ? 'O' : '#';
      s += ch;
    }
  }
  return s;
}

TEST(ElsShapeTable, EveryRotationDrawsItsCataloguePicture) {
  struct Row {
    int kind;
    std::vector<std::string> pictures;
  };
  const Row rows[] = {
      {0, {"O"}},
      {1, {"O / #", "O#"}},
      {2, {"O. / ##", "## / O.", "O# / .#", ".# / O#"}},
      {3, {"O / # / #", "O##"}},
      {4, {"O / # / # / #", "O###"}},
      {5, {"O / # / # / # / #", "O####"}},
      {6, {"O# / .# / .#", "..# / O##", "O. / #. / ##", "### / O.."}},
      {7, {"## / #. / O.", "O## / ..#", ".# / .# / O#", "O.. / ###"}},
      {8, {"O# / ##"}},
      {9, {"### / #.. / O..", "O## / ..# / ..#", "..# / ..# / O##", "O.. / #.. / ###"}},
      {10, {"O## / ..# / ..#", "..# / ..# / O##", "O.. / #.. / ###", "### / #.. / O.."}},
      {11, {"O#. / .##", ".# / ## / O."}},
      {12, {".## / O#.", "O. / ## / .#"}},
      {13, {"O## / ### / ###"}},
      {14, {".#. / O##", "O. / ## / #.", "O## / .#.", ".# / O# / .#"}},
      {15, {".#. / .#. / O##", "O.. / ### / #..", "O## / .#. / .#.", "..# / O## / ..#"}},
      {16, {"O.. / ### / ..#", ".#O / .#. / ##.", "#.. / ### / ..O", ".## / .#. / O#."}},
      {17, {"## / #. / #. / O.", "O### / ...#", ".# / .# / .# / O#", "O... / ####"}},
      {18, {"O# / .# / .# / .#", "...# / O###", "O. / #. / #. / ##", "#### / O..."}},
      {19, {".#. / O## / .#."}},
      {20, {}},
      {21, {}},
      {22, {}},
      {23, {"O##"}},
      {24, {"O###"}},
      {25, {"O####"}},
  };
  for (const Row& row : rows) {
    const auto rotations = ElsShapeTable::Rotations(row.kind);
    // Stops the test on a size mismatch, since the loop below indexes pictures by rotation number.
    ASSERT_EQ(rotations.size(), row.pictures.size()) << "kind " << row.kind;
    // Kinds 20 to 22 are gaps inside the valid range: they have no rotations and don't count as
    // shapes, though 23 to 25 do.
    EXPECT_EQ(ElsShapeTable::IsShape(row.kind), !row.pictures.empty()) << row.kind;
    for (std::size_t i = 0; i < rotations.size(); ++i) {
      EXPECT_EQ(Picture(rotations[i]), row.pictures[i]) << "kind " << row.kind << " rotation " << i;
      EXPECT_EQ(rotations[i].Steps()[0], (ElsStep{0, 0}));
    }
  }
  // Numbers just outside the table, on either side, give an empty list.
  EXPECT_TRUE(ElsShapeTable::Rotations(-1).empty());
  EXPECT_TRUE(ElsShapeTable::Rotations(26).empty());
  EXPECT_EQ(ElsShapeTable::ClassName(13), "Zfx3x3");
  EXPECT_EQ(ElsShapeTable::ClassName(21), "");
}

TEST(ElsShapeTable, StepsKeepTheCatalogueOrder) {
  // The view creates cells in step order; the 3 × 3 square snakes down, up and down again.
  const ElsRotation& square = ElsShapeTable::Rotations(13)[0];
  const std::vector<ElsStep> steps(square.Steps().begin(), square.Steps().end());
  // Summed up, the steps visit (0,0), (0,1), (0,2), then (1,2), (1,1), (1,0), then (2,0), (2,1),
  // (2,2).
  EXPECT_EQ(steps, (std::vector<ElsStep>{{0, 0}, {0, 1}, {0, 1}, {1, 0}, {0, -1}, {0, -1}, {1, 0}, {0, 1}, {0, 1}}));
  const ElsRotation& t2 = ElsShapeTable::Rotations(15)[0];
  const std::vector<ElsStep> cells(t2.Cells().begin(), t2.Cells().end());
  EXPECT_EQ(cells, (std::vector<ElsStep>{{0, 0}, {1, 0}, {1, -1}, {1, -2}, {2, 0}}));
}

TEST(ElsShapeTable, AnchorsAreTheCellsWhereTheShapeStaysOnTheBoard) {
  // Zfx_100x111x001 rotation 2 reaches two columns left and two rows up of its anchor.
  const ElsRotation& r = ElsShapeTable::Rotations(16)[2];
  // Column and row must both be 2 to 9, which leaves 8 * 8 = 64 anchors. Cell 15 is in column 1,
  // so the shape would stick out on the left.
  EXPECT_EQ(r.Anchors().Count(), 64);
  EXPECT_FALSE(r.Anchors().Test(10 * 1 + 5));
  EXPECT_TRUE(r.Anchors().Test(10 * 2 + 2));
  EXPECT_TRUE(r.Anchors().Test(10 * 9 + 9));
  const ElsBits at = r.CellsAt(10 * 2 + 2);
  EXPECT_EQ(at.Count(), 5);
  // Anchored at (2,2), the shape covers (2,2), (2,1), (1,1), (0,1) and (0,0), just touching the
  // corner of the board.
  for (int cell : {22, 21, 11, 1, 0}) EXPECT_TRUE(at.Test(cell)) << cell;
}

}  // namespace
}  // namespace pl
