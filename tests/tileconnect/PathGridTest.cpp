/*
 * Tests PathGrid::Find on small boards drawn as text, under the link rule and with the
 * unrestricted search. Tiles turns a drawing into boxes and the pointer list Find takes, and At
 * picks the ends by position. The cases cover route order, missing routes, a tile off the grid and
 * reuse of one grid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tileconnect/LLLBox.h"
#include "tileconnect/PathGrid.h"

namespace pl {
namespace {

std::string Text(const CellPath& p) {
  std::string s;
  for (const Cell& c : p) s += "(" + std::to_string(c.X) + "," + std::to_string(c.Y) + ")";
  return s;
}

// list points into store, so store must not grow once list is built. Coordinates start at 1, which
// leaves row and column 0 to the margin.
struct Tiles {
  std::vector<LLLBox> store;
  std::vector<LLLBox*> list;
  // Rows top to bottom; any non-'.' is a tile.
  explicit Tiles(const std::vector<std::string>& rows) {
    store.reserve(rows.size() * rows[0].size());
    for (int y = 1; y <= static_cast<int>(rows.size()); ++y)
      for (int x = 1; x <= static_cast<int>(rows[0].size()); ++x)
        if (rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] != '.') {
          store.emplace_back();
          store.back().SetValue("S", 1, x, y);
        }
    for (auto& t : store) list.push_back(&t);
  }
  LLLBox& At(int x, int y) {
    for (auto& t : store)
      if (t.X == x && t.Y == y) return t;
    throw std::out_of_range("no tile");
  }
};

TEST(PathGrid, UnrestrictedSearchRunsFromTheSecondTileBack) {
  // A detour of four turns that the link rule refuses.
  Tiles t({"a#..", ".#..", "...#", "###b"});
  PathGrid grid;
  CellPath path;
  ASSERT_TRUE(grid.Find(t.list, t.At(1, 1), t.At(4, 4), 4, 4, path, false, 2, 1) == false);
  ASSERT_TRUE(grid.Find(t.list, t.At(1, 1), t.At(4, 4), 4, 4, path, true, 2, 1));
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path.front(), (Cell{4, 4}));
  EXPECT_EQ(path.back(), (Cell{1, 1}));
  // Each step is one cell, through free cells only.
  for (std::size_t i = 1; i < path.size(); ++i) {
    EXPECT_EQ(std::abs(path[i].X - path[i - 1].X) + std::abs(path[i].Y - path[i - 1].Y), 1) << Text(path);
  }
  for (std::size_t i = 1; i + 1 < path.size(); ++i) EXPECT_FALSE(grid.IsBlocked(path[i].X, path[i].Y));
  // Every route needs ten steps at least.
  EXPECT_GE(path.size(), 11u) << Text(path);
}

TEST(PathGrid, UnrestrictedSearchWithoutARouteGivesTheTargetAlone) {
  Tiles t({"###.", "#a#.", "###.", "...b"});
  PathGrid grid;
  CellPath path;
  // True alone does not prove a route: with the start walled in, path holds just the target, so a
  // real route shows as more than one cell.
  EXPECT_TRUE(grid.Find(t.list, t.At(2, 2), t.At(4, 4), 4, 4, path, true, 2, 1));
  EXPECT_EQ(Text(path), "(4,4)");
  // path still holds (4,4) from the call above, so this also checks that a refused link empties
  // it.
  EXPECT_FALSE(grid.Find(t.list, t.At(2, 2), t.At(4, 4), 4, 4, path, false, 2, 1));
  EXPECT_TRUE(path.empty());
}

TEST(PathGrid, TileOutsideTheGridLogsTheCallerAndDoesNotLink) {
  Tiles t({"ab"});
  t.At(2, 1).X = 9;
  PathGrid grid;
  std::vector<std::string> lines;
  grid.SetLog([&](std::string_view line) { lines.emplace_back(line); });
  CellPath path;
  // Takes the tiles by index because At(2, 1) would now throw. The arguments 2 and 7 return in the
  // log line as path:2 and Lv=7.
  EXPECT_FALSE(grid.Find(t.list, t.store[0], t.store[1], 2, 1, path, false, 2, 7));
  EXPECT_TRUE(path.empty());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "path:2=========>width:2height:1,,,(1,1)(9,1)Lv=7");
}

TEST(PathGrid, ReusedGridForgetsTheLastBoard) {
  PathGrid grid;
  CellPath path;
  Tiles full({"###", "###", "###"});
  EXPECT_FALSE(grid.Find(full.list, full.At(1, 1), full.At(3, 3), 3, 3, path, false, 1, 1));
  Tiles sparse({"#..", "...", "..#"});
  // A block left from the full board at (1,2) would close the way to the corner (1,3) and change
  // the path.
  ASSERT_TRUE(grid.Find(sparse.list, sparse.At(1, 1), sparse.At(3, 3), 3, 3, path, false, 1, 1));
  EXPECT_EQ(Text(path), "(1,1)(1,2)(1,3)(2,3)(3,3)");
}

}  // namespace
}  // namespace pl
