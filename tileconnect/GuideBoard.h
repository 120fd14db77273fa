// The fixed 16-tile board of the tutorial (pictures 1..8 on the 5 x 8 model).
#pragma once
#include <string>
#include <vector>

#include "tileconnect/TilePool.h"

namespace pl {

class GuideBoard {
public:
  struct Tile {
    int picture;
    int x;
    int y;
  };
  static const std::vector<Tile>& Tiles();
  // Clears `out` and fills it with the tutorial tiles of picture set `set`.
  static void Build(const std::string& set, TilePool& pool, std::vector<LLLBox*>& out);
};

}  // namespace pl
