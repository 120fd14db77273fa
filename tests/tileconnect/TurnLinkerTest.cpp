#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "LinkReference.h"
#include "tileconnect/LLLBox.h"
#include "tileconnect/MoveTest.h"
#include "tileconnect/PathGrid.h"
#include "tileconnect/TurnLinker.h"

namespace pl {
namespace {

// Board rows top to bottom; '#' a blocking tile, 'a' and 'b' the two ends, '.' empty.
struct Board {
  int width = 0;
  int height = 0;
  Cell a, b;
  PathGrid grid;
  explicit Board(const std::vector<std::string>& rows) {
    height = static_cast<int>(rows.size());
    width = static_cast<int>(rows[0].size());
    grid.Init(width, height);
    for (int y = 1; y <= height; ++y) {
      for (int x = 1; x <= width; ++x) {
        const char c = rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
        if (c == '#') grid.Block(x, y);
        if (c == 'a') a = {x, y};
        if (c == 'b') b = {x, y};
      }
    }
  }
};

std::string Text(const CellPath& p) {
  std::string s;
  for (const Cell& c : p) {
    s += '(';
    s += std::to_string(c.X);
    s += ',';
    s += std::to_string(c.Y);
    s += ')';
  }
  return s.empty() ? "none" : s;
}

struct LinkCase {
  const char* name;
  std::vector<std::string> rows;
  const char* expected;
};

TEST(TurnLinker, ChoosesThePathTheSearchOrderGives) {
  const LinkCase cases[] = {
      {"adjacent pair links straight with two cells", {"ab#", "###"}, "(1,1)(2,1)"},
      {"straight link across empty cells", {"a.b", "..."}, "(1,1)(2,1)(3,1)"},
      {"first corner is (a.X, b.Y)", {"a..", "..b"}, "(1,1)(1,2)(2,2)(3,2)"},
      {"second corner when the first is walled", {"a..", "#.b"}, "(1,1)(2,1)(3,1)(3,2)"},
      {"same column walled: column bridge through the margin column",
       {"a##", "###", "b##"},
       "(1,1)(0,1)(0,2)(0,3)(1,3)"},
      {"top row of a full board goes through row 0", {"a#b", "###", "###"}, "(1,1)(1,0)(2,0)(3,0)(3,1)"},
      {"row bridge wins a tie with a column bridge", {"a.#", "...", "#.b"}, "(1,1)(1,2)(2,2)(3,2)(3,3)"},
      {"a shorter bridge between the rows beats the margin row", {"a#.", "...", "#.b"},
       "(1,1)(1,2)(2,2)(3,2)(3,3)"},
      {"at equal length the lower row wins", {"a#..", ".##b"}, "(1,1)(1,0)(2,0)(3,0)(4,0)(4,1)(4,2)"},
      {"a free route needing a third corner does not link", {"a#..", ".#..", "...#", "###b"}, "none"},
  };
  for (const auto& c : cases) {
    Board board(c.rows);
    CellPath path;
    const bool linked = TurnLinker::Link(board.grid, board.a, board.b, path);
    EXPECT_EQ(Text(path), c.expected) << c.name;
    EXPECT_EQ(linked, std::string(c.expected) != "none") << c.name;
  }
}

// Random boards of every density, every pair of free cells: the mask search must give the
// list-based model's path cell for cell.
TEST(TurnLinker, MatchesTheListModelOnRandomBoards) {
  std::mt19937 gen(12345);
  int compared = 0;
  int linked = 0;
  for (int round = 0; round < 400; ++round) {
    const int w = 2 + static_cast<int>(gen() % 7);
    const int h = 2 + static_cast<int>(gen() % 11);
    const auto density = static_cast<unsigned>(gen() % 100);
    PathGrid grid;
    grid.Init(w, h);
    test::RefGrid ref{w + 2, h + 2, std::vector<char>(static_cast<std::size_t>((w + 2) * (h + 2)), 0)};
    std::vector<Cell> tiles;
    for (int y = 1; y <= h; ++y) {
      for (int x = 1; x <= w; ++x) {
        if (gen() % 100 < density) tiles.push_back({x, y});
      }
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      for (std::size_t j = i + 1; j < tiles.size(); ++j) {
        for (const Cell& t : tiles) {
          const bool end = t == tiles[i] || t == tiles[j];
          ref.blocked[static_cast<std::size_t>(t.Y * ref.w + t.X)] = end ? 0 : 1;
          if (end) {
            grid.Unblock(t.X, t.Y);
          } else {
            grid.Block(t.X, t.Y);
          }
        }
        CellPath fast;
        TurnLinker::Link(grid, tiles[i], tiles[j], fast);
        const CellPath slow = test::ReferenceLink(ref, tiles[i], tiles[j]);
        ASSERT_EQ(Text(fast), Text(slow)) << "board " << w << "x" << h << " round " << round;
        ++compared;
        if (!fast.empty()) ++linked;
      }
    }
  }
  // Both outcomes must have been exercised for the comparison to mean anything.
  EXPECT_GT(linked, 1000);
  EXPECT_GT(compared - linked, 1000);
}

// The move test visits pairs as the double loop i < j over the list does, whatever the picture
// numbers: small ones, ones past the 64-entry table, negative ones, and many random numbers
// (some of which share hash slots).
TEST(MoveTest, FindsTheFirstLinkablePairInListOrder) {
  struct Pictures {
    const char* name;
    std::vector<int> values;
  };
  std::mt19937 pick(5);
  std::vector<int> scattered(48);
  for (int& v : scattered) v = static_cast<int>(pick());
  const Pictures sets[] = {{"small", {1, 2, 3, 4, 5, 6}},
                           {"past the table", {60, 61, 62, 63, 64, 65, 66, 67}},
                           {"large", {100000, 100001, 100002, 100003, 100004, 100005}},
                           {"negative", {-40, -39, -1, 0, 1, 2}},
                           {"near the int limit", {2147483647, 2147483646, -2147483647 - 1, 1 << 30}},
                           {"many random numbers", scattered}};
  for (const Pictures& set : sets) {
  SCOPED_TRACE(set.name);
  std::mt19937 gen(99);
  for (int round = 0; round < 200; ++round) {
    const int w = 5, h = 8;
    std::vector<LLLBox> store(static_cast<std::size_t>(w * h));
    std::vector<LLLBox*> tiles;
    for (int y = 1; y <= h; ++y) {
      for (int x = 1; x <= w; ++x) {
        if (gen() % 100 < 70) {
          LLLBox& t = store[tiles.size()];
          t.SetValue("S", set.values[gen() % set.values.size()], x, y);
          tiles.push_back(&t);
        }
      }
    }
    std::shuffle(tiles.begin(), tiles.end(), gen);
    PathGrid grid;
    MoveTest moves;
    CellPath path;
    MoveTest::Result r;
    const bool found = moves.Find(grid, tiles, w, h, path, &r);

    // Plain double loop through the full search of each pair.
    PathGrid plain;
    CellPath expect;
    int ei = -1, ej = -1;
    for (std::size_t i = 0; i < tiles.size() && ei < 0; ++i) {
      for (std::size_t j = i + 1; j < tiles.size(); ++j) {
        if (tiles[i]->_ImgIndex != tiles[j]->_ImgIndex) continue;
        if (plain.Find(tiles, *tiles[i], *tiles[j], w, h, expect, false, 1, 1)) {
          ei = static_cast<int>(i);
          ej = static_cast<int>(j);
          break;
        }
      }
    }
    ASSERT_EQ(found, ei >= 0);
    if (found) {
      EXPECT_EQ(r.first, ei);
      EXPECT_EQ(r.second, ej);
      EXPECT_EQ(Text(path), Text(expect));
    }
  }
  }
}

// A pair with a tile off the grid is reported with the move-test site and skipped; the scan
// goes on to the next pair.
TEST(MoveTest, PairOffTheGridLogsTheMoveTestSite) {
  LLLBox store[4];
  store[0].SetValue("S", 1, 1, 1);
  store[1].SetValue("S", 1, 9, 1);
  store[2].SetValue("S", 2, 2, 1);
  store[3].SetValue("S", 2, 3, 1);
  std::vector<LLLBox*> tiles = {&store[0], &store[1], &store[2], &store[3]};
  PathGrid grid;
  std::vector<std::string> lines;
  grid.SetLog([&](std::string_view line) { lines.emplace_back(line); });
  MoveTest moves;
  CellPath path;
  MoveTest::Result r;
  ASSERT_TRUE(moves.Find(grid, tiles, 3, 1, path, &r, 4));
  EXPECT_EQ(r.first, 2);
  EXPECT_EQ(r.second, 3);
  EXPECT_EQ(lines, (std::vector<std::string>{"path:1=========>width:3height:1,,,(1,1)(9,1)Lv=4"}));
}

TEST(MoveTest, WalledInPairsLeaveNoMove) {
  // A full 5 x 5 board: the only equal pictures are 1 at (2,2)/(4,4) and 2 at (4,2)/(2,4),
  // all boxed in; every other tile is unique.
  std::vector<LLLBox> store(25);
  std::vector<LLLBox*> tiles;
  int unique = 3;
  for (int y = 1; y <= 5; ++y) {
    for (int x = 1; x <= 5; ++x) {
      int picture = unique;
      if ((x == 2 && y == 2) || (x == 4 && y == 4)) picture = 1;
      else if ((x == 4 && y == 2) || (x == 2 && y == 4)) picture = 2;
      else ++unique;
      LLLBox& t = store[tiles.size()];
      t.SetValue("S", picture, x, y);
      tiles.push_back(&t);
    }
  }
  PathGrid grid;
  MoveTest moves;
  CellPath path;
  EXPECT_FALSE(moves.Find(grid, tiles, 5, 5, path));
  EXPECT_TRUE(path.empty());
  // A third 1 beside the first: the scan reports that adjacent pair.
  tiles[7]->_ImgIndex = 1;  // (3,2)
  MoveTest::Result r;
  ASSERT_TRUE(moves.Find(grid, tiles, 5, 5, path, &r));
  EXPECT_EQ(r.first, 6);
  EXPECT_EQ(r.second, 7);
  EXPECT_EQ(path.size(), 2u);
}

}  // namespace
}  // namespace pl
