#include "tileconnect/TurnLinker.h"

#include <bit>

namespace pl {
namespace {

// Bits lo..hi of a row or column, in either order.
inline std::uint32_t SpanMask(int p, int q) {
  const int lo = p < q ? p : q;
  const int hi = p < q ? q : p;
  return ((2u << hi) - 1u) ^ ((1u << lo) - 1u);
}

inline bool Clear(std::uint32_t mask, int p, int q) { return (mask & SpanMask(p, q)) == 0; }

// The free run of a row or column that holds position p (p itself must be free).
struct Run {
  int lo = 0;
  int hi = 0;
};
inline Run FreeRun(std::uint32_t blocked, int p, int side) {
  const std::uint32_t below = blocked & ((1u << p) - 1u);
  const std::uint32_t above = blocked & ~((2u << p) - 1u);
  Run r;
  r.lo = below ? 32 - std::countl_zero(below) : 0;
  r.hi = above ? std::countr_zero(above) - 1 : side - 1;
  return r;
}

// Of the candidate bridge positions (set bits), the one giving the fewest cells between end
// positions p and q: the lowest between them (extra 0), else the nearest below or above
// (extra = twice the distance), the lower one on a tie. -1 when there is none.
inline int BestBridge(std::uint32_t candidates, int p, int q, int& extra) {
  if (candidates == 0) return -1;
  const int lo = p < q ? p : q;
  const int hi = p < q ? q : p;
  const std::uint32_t inside = candidates & SpanMask(lo, hi);
  if (inside) {
    extra = 0;
    return std::countr_zero(inside);
  }
  const std::uint32_t below = candidates & ((1u << lo) - 1u);
  const std::uint32_t above = candidates & ~((2u << hi) - 1u);
  const int yb = below ? 31 - std::countl_zero(below) : -1;
  const int ya = above ? std::countr_zero(above) : -1;
  const int eb = yb >= 0 ? 2 * (lo - yb) : 1 << 30;
  const int ea = ya >= 0 ? 2 * (ya - hi) : 1 << 30;
  if (eb <= ea) {
    extra = eb;
    return yb;
  }
  extra = ea;
  return ya;
}

// Valid paths only meet themselves where one segment hands over to the next, so comparing
// with the last cell keeps every cell once.
inline void Append(CellPath& path, int x, int y) {
  if (!path.empty() && path.back().X == x && path.back().Y == y) return;
  path.push_back({x, y});
}
inline void Vertical(CellPath& path, int x, int y0, int y1) {
  const int step = y1 > y0 ? 1 : -1;
  for (int y = y0; y != y1; y += step) Append(path, x, y);
  Append(path, x, y1);
}
inline void Horizontal(CellPath& path, int y, int x0, int x1) {
  const int step = x1 > x0 ? 1 : -1;
  for (int x = x0; x != x1; x += step) Append(path, x, y);
  Append(path, x1, y);
}

// All four neighbours taken: no segment can leave the cell (the other end, being free,
// never counts as a neighbour that is taken).
inline bool Walled(const PathGrid& grid, Cell c) {
  if (c.X < 1 || c.Y < 1) return false;
  return ((grid.RowMask(c.Y) >> (c.X - 1)) & 5u) == 5u && ((grid.ColMask(c.X) >> (c.Y - 1)) & 5u) == 5u;
}

}  // namespace

bool TurnLinker::Link(const PathGrid& grid, Cell a, Cell b, CellPath& path) {
  path.clear();
  if (Walled(grid, a) || Walled(grid, b)) return false;
  const std::uint32_t colA = grid.ColMask(a.X);
  const std::uint32_t colB = grid.ColMask(b.X);
  const std::uint32_t rowA = grid.RowMask(a.Y);
  const std::uint32_t rowB = grid.RowMask(b.Y);

  // Straight.
  if (a.X == b.X) {
    if (Clear(colA, a.Y, b.Y)) {
      Vertical(path, a.X, a.Y, b.Y);
      return true;
    }
  } else if (a.Y == b.Y) {
    if (Clear(rowA, a.X, b.X)) {
      Horizontal(path, a.Y, a.X, b.X);
      return true;
    }
  } else {
    // One corner: (a.X, b.Y) first, then (b.X, a.Y).
    if (Clear(colA, a.Y, b.Y) && Clear(rowB, a.X, b.X)) {
      Vertical(path, a.X, a.Y, b.Y);
      Horizontal(path, b.Y, a.X, b.X);
      return true;
    }
    if (Clear(rowA, a.X, b.X) && Clear(colB, a.Y, b.Y)) {
      Horizontal(path, a.Y, a.X, b.X);
      Vertical(path, b.X, a.Y, b.Y);
      return true;
    }
  }

  // Two corners. A bridge row must lie in the free run of a's column through a and in that of
  // b's column through b, and be free between the two columns: the OR of those columns' masks
  // marks the rows that are not. Its cell count is |a.Y-Y| + |Y-b.Y| + |dx| + 1, so of the
  // candidates the best is the lowest one between the two rows, else the nearest outside,
  // the lower on a tie: exactly the first shortest of an ascending scan. Columns likewise,
  // and they win only when strictly shorter.
  int bestRow = -1;
  int bestCol = -1;
  int extraRow = 1 << 30;
  {
    const Run ra = FreeRun(colA, a.Y, grid.GridHeight());
    const Run rb = FreeRun(colB, b.Y, grid.GridHeight());
    const int lo = ra.lo > rb.lo ? ra.lo : rb.lo;
    const int hi = ra.hi < rb.hi ? ra.hi : rb.hi;
    if (lo <= hi) {
      std::uint32_t blocked = 0;
      const int x0 = a.X < b.X ? a.X : b.X;
      const int x1 = a.X < b.X ? b.X : a.X;
      for (int x = x0; x <= x1; ++x) blocked |= grid.ColMask(x);
      bestRow = BestBridge(SpanMask(lo, hi) & ~blocked, a.Y, b.Y, extraRow);
    }
  }
  if (extraRow > 0) {
    const Run ra = FreeRun(rowA, a.X, grid.GridWidth());
    const Run rb = FreeRun(rowB, b.X, grid.GridWidth());
    const int lo = ra.lo > rb.lo ? ra.lo : rb.lo;
    const int hi = ra.hi < rb.hi ? ra.hi : rb.hi;
    if (lo <= hi) {
      std::uint32_t blocked = 0;
      const int y0 = a.Y < b.Y ? a.Y : b.Y;
      const int y1 = a.Y < b.Y ? b.Y : a.Y;
      for (int y = y0; y <= y1; ++y) blocked |= grid.RowMask(y);
      int extraCol = 1 << 30;
      const int col = BestBridge(SpanMask(lo, hi) & ~blocked, a.X, b.X, extraCol);
      if (col >= 0 && extraCol < extraRow) bestCol = col;
    }
  }
  if (bestCol >= 0) {
    Horizontal(path, a.Y, a.X, bestCol);
    Vertical(path, bestCol, a.Y, b.Y);
    Horizontal(path, b.Y, bestCol, b.X);
    return true;
  }
  if (bestRow >= 0) {
    Vertical(path, a.X, a.Y, bestRow);
    Horizontal(path, bestRow, a.X, b.X);
    Vertical(path, b.X, bestRow, b.Y);
    return true;
  }
  return false;
}

}  // namespace pl
