// The fixed shapes of levels 1..10: which cells of the level's board hold tiles.
#pragma once
#include <span>
#include <string_view>

namespace pl {

// Rows top to bottom, '#' = tile; empty for levels without a shape.
std::span<const std::string_view> LevelShape(int level);
// Whether cell (x, y), 1-based, is used by the level's board (every cell above level 10).
bool ShapeUses(int level, int x, int y);

}  // namespace pl
