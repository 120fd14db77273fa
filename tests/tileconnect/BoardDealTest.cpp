#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "tileconnect/BoardDeal.h"
#include "tileconnect/LevelShapes.h"

namespace pl {
namespace {

// Pictures in build order k: undo the front/back insertion (odd k at the front, reversed).
std::vector<int> BuildOrder(const std::vector<LLLBox*>& list) {
  const std::size_t n = list.size();
  const std::size_t odd = n / 2;
  std::vector<int> pictures;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t pos = k % 2 == 1 ? odd - 1 - k / 2 : odd + k / 2;
    pictures.push_back(list[pos]->_ImgIndex);
  }
  return pictures;
}

TEST(BoardDeal, BuildsRunsOfPicturesFromTheOffset) {
  TilePool pool;
  std::vector<LLLBox*> tiles;
  BoardDeal::BuildWithOffset(NormalModel(1), 1, "S", 0, pool, tiles);
  EXPECT_EQ(BuildOrder(tiles), (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3}));
  // Odd k went to the front: the list starts with the last odd cell.
  EXPECT_EQ(tiles.front()->X, 4);
  EXPECT_EQ(tiles.front()->Y, 8);
  EXPECT_EQ(tiles.back()->X, 4);  // k = 8, the last even cell, column by column
  EXPECT_EQ(tiles.back()->Y, 6);

  BoardDeal::BuildWithOffset(NormalModel(21), 21, "S", 20, pool, tiles);
  const auto order = BuildOrder(tiles);
  ASSERT_EQ(order.size(), 84u);
  EXPECT_EQ(order[0], 21);
  EXPECT_EQ(order[1], 21);
  EXPECT_EQ(order[2], 1);
  EXPECT_EQ(order[3], 1);
}

TEST(BoardDeal, ShapesAndFullBoardsHoldEvenPictureCounts) {
  const int expectedTiles[] = {10, 20, 28, 36, 22, 56, 38, 58, 36, 50};
  TilePool pool;
  std::vector<LLLBox*> tiles;
  for (int level = 1; level <= 14; ++level) {
    const LevelModel model = NormalModel(level);
    for (int c = 0; c <= 20; ++c) {
      BoardDeal::BuildWithOffset(model, level, "S", c, pool, tiles);
      if (level <= 10) {
        ASSERT_EQ(tiles.size(), static_cast<std::size_t>(expectedTiles[level - 1])) << level;
      } else {
        ASSERT_EQ(tiles.size(), static_cast<std::size_t>(model.width * model.height)) << level;
      }
      std::map<int, int> counts;
      for (const LLLBox* t : tiles) {
        ++counts[t->_ImgIndex];
        EXPECT_TRUE(ShapeUses(level, t->X, t->Y));
      }
      for (const auto& [picture, count] : counts) {
        EXPECT_EQ(count % 2, 0) << "level " << level << " c " << c << " picture " << picture;
        EXPECT_GE(picture, 1);
        EXPECT_LE(picture, 21);
      }
    }
  }
}

struct Marks {
  int bombs = 0, hammers = 0, ufos = 0;
  bool operator==(const Marks&) const = default;
};
Marks Count(const std::vector<LLLBox*>& tiles) {
  Marks m;
  for (const LLLBox* t : tiles) {
    m.bombs += t->IsBomb();
    m.hammers += t->isCuizi;
    m.ufos += t->isUFO;
  }
  return m;
}

TEST(BoardDeal, DealLeavesAMoveAndKeepsPicturesAndMarks) {
  TilePool pool;
  std::vector<LLLBox*> tiles;
  PathGrid grid;
  BoardDeal deal;
  int redealt = 0;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    // Level 35 (entry 2, RANDOMBOM) on 6 x 10: a bomb, and maybe hammers and UFOs.
    const int level = 35;
    SeededRandom random(seed);
    const LevelModel model = NormalModel(level);
    BoardDeal::Build(model, level, "S", random, pool, tiles);
    std::map<int, int> before;
    for (const LLLBox* t : tiles) ++before[t->_ImgIndex];
    const int deals = deal.Deal(tiles, model.width, model.height, level, model.sizeMode, false, seed, random, grid);
    redealt += deals > 1;
    std::map<int, int> after;
    for (const LLLBox* t : tiles) ++after[t->_ImgIndex];
    EXPECT_EQ(before, after);
    const Marks m = Count(tiles);
    EXPECT_EQ(m.bombs, 1);
    EXPECT_LE(m.hammers, model.sizeMode + 1);
    EXPECT_LE(m.ufos, model.sizeMode + 1);
    for (const LLLBox* t : tiles) {
      if (t->IsBomb()) {
        EXPECT_EQ(t->_BomTime, BoardDeal::BombFuseMs);
      }
    }
    CellPath path;
    EXPECT_TRUE(deal.Moves().Find(grid, tiles, model.width, model.height, path));
    // A reshuffle moves the marks but adds none.
    deal.Deal(tiles, model.width, model.height, level, model.sizeMode, true, seed + 1000, random, grid);
    EXPECT_EQ(Count(tiles), m);
  }
  (void)redealt;
}

// A board whose first shuffle is stuck is shuffled again, and the marks stay those of the
// first shuffle. Two pairs in a 2 x 2 block can only be stuck when each pair is diagonal.
TEST(BoardDeal, StuckFirstDealIsDealtAgainWithTheSameMarks) {
  TilePool pool;
  PathGrid grid;
  BoardDeal deal;
  int stuckFirst = 0;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    // Walled 2 x 2 block in the middle of a 4 x 4 board full of unique pictures.
    std::vector<LLLBox*> tiles;
    int unique = 10;
    for (int y = 1; y <= 4; ++y)
      for (int x = 1; x <= 4; ++x) {
        const bool inner = x >= 2 && x <= 3 && y >= 2 && y <= 3;
        tiles.push_back(pool.Get("S", inner ? (x + y) % 2 + 1 : unique++, x, y));
      }
    // Outer tiles are unique, so every move is inside the block: the deal must end with one.
    SeededRandom random(seed);
    const int deals = deal.Deal(tiles, 4, 4, 35, 0, false, seed, random, grid);
    stuckFirst += deals > 1;
    CellPath path;
    MoveTest::Result r;
    ASSERT_TRUE(deal.Moves().Find(grid, tiles, 4, 4, path, &r)) << seed;
    EXPECT_EQ(Count(tiles).bombs, 1);
    for (LLLBox* t : tiles) pool.Release(t);
  }
  EXPECT_GT(stuckFirst, 0);
}

}  // namespace
}  // namespace pl
