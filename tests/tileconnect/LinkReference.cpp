/*
 * Builds the link between two cells by walking candidate routes cell by cell. A straight or
 * one-corner route is returned as soon as it succeeds, while two-corner bridges compete on length.
 * An empty path means no link.
 */
#include "LinkReference.h"

#include <algorithm>

namespace pl::test {
namespace {

bool Has(const CellPath& p, Cell c) { return std::find(p.begin(), p.end(), c) != p.end(); }

// p and q must share a row or column, or the loop never ends. q itself is not tested; a corner
// gets its test when the next walk starts from it.
bool Walk(const RefGrid& g, Cell p, Cell q, CellPath& path) {
  Cell c = p;
  while (!(c == q)) {
    if (g.Blocked(c.X, c.Y)) return false;
    if (!Has(path, c)) path.push_back(c);
    if (p.X == q.X) {
      c.Y += q.Y > c.Y ? 1 : -1;
    } else {
      c.X += q.X > c.X ? 1 : -1;
    }
  }
  if (!Has(path, q)) path.push_back(q);
  return true;
}

}  // namespace

CellPath ReferenceLink(const RefGrid& g, Cell a, Cell b) {
  CellPath path;
  if (a.X == b.X || a.Y == b.Y) {
    if (Walk(g, a, b, path)) return path;
  } else {
    path.clear();
    Cell c1{a.X, b.Y};
    if (Walk(g, a, c1, path) && Walk(g, c1, b, path)) return path;
    path.clear();
    Cell c2{b.X, a.Y};
    if (Walk(g, a, c2, path) && Walk(g, c2, b, path)) return path;
  }
  CellPath best;
  std::vector<int> rows, cols;
  for (int y = 0; y < g.h; ++y)
    if (!g.Blocked(a.X, y) && !g.Blocked(b.X, y)) rows.push_back(y);
  for (int x = 0; x < g.w; ++x)
    if (!g.Blocked(x, a.Y) && !g.Blocked(x, b.Y)) cols.push_back(x);
  // Rows come first and only a strictly shorter path replaces best, so a tie goes to the smaller
  // y, and to a row over a column.
  for (int y : rows) {
    path.clear();
    Cell p{a.X, y}, q{b.X, y};
    if (Walk(g, a, p, path) && Walk(g, p, q, path) && Walk(g, q, b, path) &&
        (best.empty() || path.size() < best.size()))
      best = path;
  }
  for (int x : cols) {
    path.clear();
    Cell p{x, a.Y}, q{x, b.Y};
    if (Walk(g, a, p, path) && Walk(g, p, q, path) && Walk(g, q, b, path) &&
        (best.empty() || path.size() < best.size()))
      best = path;
  }
  return best;
}

}  // namespace pl::test
