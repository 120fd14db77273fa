/*
 * Stores a board mask for each of levels 1 to 10 and tells whether a cell belongs to the board.
 * ShapeUses reads its rows through LevelShape, whose spans point at constant static arrays and so
 * stay valid for the whole run.
 */
#include "tileconnect/LevelShapes.h"

#include <array>

namespace pl {
namespace {

using S = std::string_view;
// Each shape is 5 by 8 or 6 by 10, the size NormalModel gives for the same level, so the two must
// change together. The count of '#' is even in each shape, 10 in this one, so no tile need be left
// without a partner.
constexpr S k1[] = {".#.#.", "..#..", ".#.#.", ".....", ".....", ".#.#.", "..#..", ".#.#."};
constexpr S k2[] = {".....", ".....", "#####", "#####", "#####", "#####", ".....", "....."};
constexpr S k3[] = {"##.##", "##.##", ".#.#.", "##.##", ".#.#.", "##.##", "##.##", "##.##"};
constexpr S k4[] = {"##.###", "##.#.#", "##.###", "......", "##.###",
                    "...#.#", "##.###", "......", "##.###", "##.###"};
constexpr S k5[] = {"##.##", ".#.#.", "##.##", ".....", "##.##", ".....", "##.##", "##.##"};
constexpr S k6[] = {"#.##.#", "######", "######", "######", "######",
                    "######", "######", "######", "######", "#.##.#"};
constexpr S k7[] = {"#####", "#####", "#####", "##.##", "##.##", "#####", "#####", "#####"};
constexpr S k8[] = {"######", "######", "######", "######", "######",
                    "######", "######", "######", "######", "#.##.#"};
constexpr S k9[] = {"#####", ".###.", "#####", "#####", "#####", "#####", ".###.", "#####"};
constexpr S k10[] = {"##.###", "##.#.#", "##.###", "......", "######",
                     "######", "######", "######", "######", "######"};

// Ordered by level: entry 0 is level 1.
const std::array<std::span<const S>, 10> kShapes = {k1, k2, k3, k4, k5, k6, k7, k8, k9, k10};

}  // namespace

std::span<const std::string_view> LevelShape(int level) {
  if (level < 1 || level > 10) return {};
  return kShapes[static_cast<std::size_t>(level - 1)];
}

bool ShapeUses(int level, int x, int y) {
  // Must come before the lookup: the empty span of such a level would otherwise make every cell
  // unused.
  if (level < 1 || level > 10) return true;
  const auto shape = LevelShape(level);
  if (y < 1 || y > static_cast<int>(shape.size())) return false;
  const std::string_view row = shape[static_cast<std::size_t>(y - 1)];
  // The bounds are tested before the index. In level 1, cell (2, 1) reads index 1 of the first row
  // and is used, while (1, 1) is not.
  return x >= 1 && x <= static_cast<int>(row.size()) && row[static_cast<std::size_t>(x - 1)] == '#';
}

}  // namespace pl
