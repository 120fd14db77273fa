// The link rule: at most three straight segments through free cells (the margin ring
// included). Tries straight, then the corner (a.X, b.Y), then (b.X, a.Y), then every row
// bridge and every column bridge in ascending order, keeping the first shortest; so the
// path, and the stars it earns, are fixed by that order.
#pragma once
#include "tileconnect/PathGrid.h"

namespace pl {

class TurnLinker {
public:
  // Writes the path from a to b (both ends included) into `path`, or leaves it empty.
  // The end cells must be free on the grid.
  static bool Link(const PathGrid& grid, Cell a, Cell b, CellPath& path);
};

}  // namespace pl
