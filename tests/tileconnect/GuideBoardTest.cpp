#include <gtest/gtest.h>

#include <vector>

#include "tileconnect/GuideBoard.h"
#include "tileconnect/LevelModel.h"
#include "tileconnect/PathGrid.h"

namespace pl {
namespace {

// Played in step order with the link rule: steps 4 and 5 are refused, the others link with
// the given path lengths, and the board is empty after step 10.
TEST(GuideBoard, TutorialStepsLinkInOrder) {
  struct Step {
    int x1, y1, x2, y2;
    int cells;  // 0 = no link
  };
  const Step steps[] = {
      {2, 5, 4, 5, 3}, {1, 6, 3, 6, 5}, {1, 3, 5, 5, 9}, {4, 7, 5, 6, 0}, {4, 3, 4, 6, 0},
      {2, 3, 3, 4, 3}, {4, 3, 4, 6, 6}, {2, 6, 4, 4, 5}, {4, 7, 5, 6, 3}, {1, 4, 5, 7, 8},
  };
  TilePool pool;
  std::vector<LLLBox*> tiles;
  GuideBoard::Build("S", pool, tiles);
  ASSERT_EQ(tiles.size(), 16u);
  const LevelModel model = NormalModel(1);
  PathGrid grid;
  CellPath path;
  auto at = [&](int x, int y) -> LLLBox* {
    for (LLLBox* t : tiles)
      if (t->X == x && t->Y == y) return t;
    return nullptr;
  };
  int step = 0;
  for (const Step& s : steps) {
    ++step;
    LLLBox* a = at(s.x1, s.y1);
    LLLBox* b = at(s.x2, s.y2);
    ASSERT_TRUE(a && b) << "step " << step;
    ASSERT_EQ(a->_ImgIndex, b->_ImgIndex) << "step " << step;
    const bool linked = grid.Find(tiles, *a, *b, model.width, model.height, path, false, 2, 1);
    EXPECT_EQ(linked, s.cells > 0) << "step " << step;
    EXPECT_EQ(static_cast<int>(path.size()), s.cells) << "step " << step;
    if (linked) {
      EXPECT_EQ(path.front(), (Cell{a->X, a->Y}));
      EXPECT_EQ(path.back(), (Cell{b->X, b->Y}));
      std::erase_if(tiles, [&](const LLLBox* t) { return t == a || t == b; });
    }
  }
  EXPECT_TRUE(tiles.empty());
}

}  // namespace
}  // namespace pl
