/*
 * Supplies the tutorial's fixed tiles in table order. Each picture appears exactly twice, so no
 * tile lacks a partner.
 */
#include "tileconnect/GuideBoard.h"

namespace pl {

const std::vector<GuideBoard::Tile>& GuideBoard::Tiles() {
  static const std::vector<Tile> kTiles = {
      {1, 1, 3}, {2, 1, 4}, {3, 1, 6}, {4, 2, 3}, {3, 3, 6}, {5, 2, 5}, {6, 2, 6}, {4, 3, 4},
      {7, 4, 3}, {6, 4, 4}, {5, 4, 5}, {7, 4, 6}, {8, 4, 7}, {1, 5, 5}, {8, 5, 6}, {2, 5, 7},
  };
  return kTiles;
}

void GuideBoard::Build(const std::string& set, TilePool& pool, std::vector<LLLBox*>& out) {
  // Only the pointers are dropped; no tile is released here.
  out.clear();
  for (const Tile& t : Tiles()) out.push_back(pool.Get(set, t.picture, t.x, t.y));
}

}  // namespace pl
