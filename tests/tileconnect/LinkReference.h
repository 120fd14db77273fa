// A literal, list-based model of the link rule (segment walks appending unvisited cells,
// bridge pairs recorded then walked), used to check the bit-mask search cell for cell.
#pragma once
#include <vector>

#include "tileconnect/PathGrid.h"

namespace pl::test {

struct RefGrid {
  int w = 0;  // grid width (columns + 2)
  int h = 0;
  std::vector<char> blocked;
  bool Blocked(int x, int y) const { return blocked[static_cast<std::size_t>(y * w + x)] != 0; }
};

CellPath ReferenceLink(const RefGrid& grid, Cell a, Cell b);

}  // namespace pl::test
