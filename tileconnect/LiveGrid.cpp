/*
 * Answers match queries on a grid whose marks survive from one query to the next. Find rebuilds
 * the marks through Mark only when they are stale or the board size differs, and Remove frees a
 * single cell in between. Marks and live list agree only while the owner reports every change to
 * the list or to a tile's cell.
 */
#include "tileconnect/LiveGrid.h"

#include "tileconnect/LLLBox.h"
#include "tileconnect/TurnLinker.h"

namespace pl {

void LiveGrid::Mark(std::span<LLLBox* const> live, int width, int height) {
  grid_.Init(width, height);
  width_ = width;
  height_ = height;
  stale_ = false;
  for (const LLLBox* t : live) {
    if (grid_.Contains(t->X, t->Y)) grid_.Block(t->X, t->Y);
  }
  if (linkPath_.capacity() == 0) linkPath_.reserve(4 * PathGrid::MaxGridSide);
}

bool LiveGrid::Find(std::span<LLLBox* const> live, const LLLBox& a, const LLLBox& b, int width, int height,
                    CellPath& path, bool unrestricted, int site, int level) {
  path.clear();
  if (stale_ || width != width_ || height != height_) Mark(live, width, height);
  if (!grid_.Contains(a.X, a.Y) || !grid_.Contains(b.X, b.Y)) {
    grid_.LogOutside(site, width, height, {a.X, a.Y}, {b.X, b.Y}, level);
    return false;
  }
  const bool aBlocked = grid_.IsBlocked(a.X, a.Y);
  const bool bBlocked = grid_.IsBlocked(b.X, b.Y);
  // Both ends must be free, or their own marks would stop the search at its first or last step.
  grid_.Unblock(a.X, a.Y);
  grid_.Unblock(b.X, b.Y);
  if (unrestricted) {
    // For ends on the grid this holds at least b's cell, so an unrestricted query ends in true
    // even without a route.
    const CellPath& found = grid_.Unrestricted({a.X, a.Y}, {b.X, b.Y});
    path.assign(found.begin(), found.end());
  } else {
    TurnLinker::Link(grid_, {a.X, a.Y}, {b.X, b.Y}, linkPath_);
    path.assign(linkPath_.begin(), linkPath_.end());
  }
  // The query leaves the marks as it found them: a and b are still on the board.
  if (aBlocked) grid_.Block(a.X, a.Y);
  if (bBlocked) grid_.Block(b.X, b.Y);
  return !path.empty();
}

void LiveGrid::Remove(std::span<LLLBox* const> live, const LLLBox& tile) {
  // Stale marks are rebuilt from the list by the next Find, so there is nothing to keep up here.
  if (stale_ || !grid_.Contains(tile.X, tile.Y)) return;
  grid_.Unblock(tile.X, tile.Y);
  // The tile must already be out of the list, or this loop would find it and block its cell again.
  for (const LLLBox* t : live) {
    if (t->X == tile.X && t->Y == tile.Y) {
      grid_.Block(t->X, t->Y);
      return;
    }
  }
}

}  // namespace pl
