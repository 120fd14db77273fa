/*
 * Keeps the occupied cells of a board and searches for paths between two of them. Init sizes and
 * clears the grid, Block and Unblock set the marks, and Find does all of it for a single query
 * before handing over to TurnLinker or to Unrestricted. Row and column masks hold the same marks
 * twice and must change together. Unrestricted works on nodes_, which open_ and the Parent links
 * point into, so resizing the grid makes those pointers invalid until the next search resets them.
 */
#include "tileconnect/PathGrid.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tileconnect/LLLBox.h"
#include "tileconnect/TurnLinker.h"

namespace pl {
namespace {
constexpr int kMaxWalk = 1000;
}

PathGrid::PathGrid() {
  // The walk back adds a cell only while the path holds at most kMaxWalk, so it never outgrows
  // this and does not reallocate.
  freePath_.reserve(kMaxWalk + 1);
  linkPath_.reserve(4 * MaxGridSide);
}

void PathGrid::Log(std::string_view line) const {
  if (log_) {
    log_(line);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

void PathGrid::LogOutside(int site, int width, int height, Cell a, Cell b, int level) const {
  Log("path:" + std::to_string(site) + "=========>width:" + std::to_string(width) + "height:" +
      std::to_string(height) + ",,,(" + std::to_string(a.X) + "," + std::to_string(a.Y) + ")(" +
      std::to_string(b.X) + "," + std::to_string(b.Y) + ")Lv=" + std::to_string(level));
}

// A 5 by 8 board becomes a 7 by 10 grid: tiles sit at 1..5 and 1..8, and the ring around them
// stays free for paths that run outside the board.
void PathGrid::Init(int width, int height) {
  const int gw = width + 2;
  const int gh = height + 2;
  if (gw < 1 || gh < 1 || gw > MaxGridSide || gh > MaxGridSide) {
    Log("PathGrid: board size out of range: " + std::to_string(width) + "x" + std::to_string(height));
    // A zero size makes Contains false for every cell, so later queries fail their bounds test
    // instead of touching the emptied nodes_. It also makes the next valid Init rebuild
    // everything.
    gridWidth_ = gridHeight_ = 0;
    nodes_.clear();
    return;
  }
  if (gw == gridWidth_ && gh == gridHeight_) {
    // Parents are cleared by the unrestricted search itself, the only reader.
    for (int y = 0; y < gh; ++y) rows_[y] = 0;
    for (int x = 0; x < gw; ++x) cols_[x] = 0;
    return;
  }
  for (auto& r : rows_) r = 0;
  for (auto& c : cols_) c = 0;
  gridWidth_ = gw;
  gridHeight_ = gh;
  const auto count = static_cast<std::size_t>(gw * gh);
  // Nodes lie column by column, x * gridHeight_ + y, as Node and the index lambda in Unrestricted
  // both compute it.
  nodes_.assign(count, PathNode{});
  for (int x = 0; x < gw; ++x) {
    for (int y = 0; y < gh; ++y) {
      PathNode& n = Node(x, y);
      n.X = x;
      n.Y = y;
    }
  }
  openStamp_.assign(count, 0);
  closedStamp_.assign(count, 0);
  open_.reserve(count);
  // Zero means no list, and the first search raises the stamp to 1, so fresh entries never look
  // current.
  stamp_ = 0;
}

bool PathGrid::Find(std::span<LLLBox* const> occupied, const LLLBox& a, const LLLBox& b, int width,
                    int height, CellPath& path, bool unrestricted, int site, int level) {
  path.clear();
  // Drops whatever marks the grid held, so a caller that keeps its own must mark again afterwards.
  Init(width, height);
  if (!Contains(a.X, a.Y) || !Contains(b.X, b.Y)) {
    LogOutside(site, width, height, {a.X, a.Y}, {b.X, b.Y}, level);
    return false;
  }
  for (const LLLBox* t : occupied) {
    // Compares addresses, not cells, so another tile standing on an end cell does get blocked
    // here.
    if (t == &a || t == &b || !Contains(t->X, t->Y)) continue;
    Block(t->X, t->Y);
  }
  // A tile sharing an end cell (bad data) must not wall in the end point.
  Unblock(a.X, a.Y);
  Unblock(b.X, b.Y);
  if (unrestricted) {
    const CellPath& found = Unrestricted({a.X, a.Y}, {b.X, b.Y});
    path.assign(found.begin(), found.end());
  } else {
    TurnLinker::Link(*this, {a.X, a.Y}, {b.X, b.Y}, linkPath_);
    path.assign(linkPath_.begin(), linkPath_.end());
  }
  return !path.empty();
}

void PathGrid::Reparent(PathNode& node, PathNode& parent, int g) {
  // Neighbours are queued only when free, so a blocked parent can only be a start cell the caller
  // left marked.
  if (IsBlocked(parent.X, parent.Y)) {
    Log("parent=" + std::to_string(parent.X) + "," + std::to_string(parent.Y));
  }
  node.Parent = &parent;
  node.G = g;
  node.F = node.G + node.H;
}

// The result is a member buffer that the next call overwrites, so callers copy it. It runs from b
// to a; equal ends give one cell.
const CellPath& PathGrid::Unrestricted(Cell a, Cell b) {
  freePath_.clear();
  if (!Contains(a.X, a.Y) || !Contains(b.X, b.Y)) return freePath_;
  // A new stamp empties both lists at once without clearing them per cell.
  if (++stamp_ == 0) {  // wrapped: old marks would read as current
    std::fill(openStamp_.begin(), openStamp_.end(), 0);
    std::fill(closedStamp_.begin(), closedStamp_.end(), 0);
    stamp_ = 1;
  }
  auto index = [this](const PathNode& n) { return static_cast<std::size_t>(n.X * gridHeight_ + n.Y); };
  // Old links must go, or the walk back from an unreached target could follow an earlier search's
  // route.
  for (auto& n : nodes_) n.Parent = nullptr;
  PathNode& start = Node(a.X, a.Y);
  PathNode& target = Node(b.X, b.Y);
  start.G = 0;
  start.H = std::abs(b.X - a.X) + std::abs(b.Y - a.Y);
  start.F = start.H;
  open_.clear();
  open_.push_back(&start);
  openStamp_[index(start)] = stamp_;

  static constexpr int kDx[4] = {-1, 0, 1, 0};  // left, up, right, down
  static constexpr int kDy[4] = {0, -1, 0, 1};
  while (!open_.empty()) {
    std::size_t pick = 0;
    for (std::size_t i = 1; i < open_.size(); ++i) {
      // The strict comparison keeps the earliest queued node on equal F, so the order of kDx and
      // kDy helps decide which of several equal routes is drawn.
      if (open_[i]->F < open_[pick]->F) pick = i;
    }
    // Refers to the node itself, not to its place in open_, so it outlives the erase.
    PathNode& current = *open_[pick];
    open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(pick));
    // Zero is never a current stamp, because a wrapped counter restarts at 1.
    openStamp_[index(current)] = 0;
    closedStamp_[index(current)] = stamp_;
    for (int d = 0; d < 4; ++d) {
      const int nx = current.X + kDx[d];
      const int ny = current.Y + kDy[d];
      if (!Contains(nx, ny) || IsBlocked(nx, ny)) continue;
      PathNode& n = Node(nx, ny);
      if (closedStamp_[index(n)] == stamp_) continue;
      if (openStamp_[index(n)] == stamp_) {
        if (current.G + 1 < n.G) Reparent(n, current, current.G + 1);
      } else {
        n.Parent = &current;
        n.G = current.G + 1;
        n.H = std::abs(b.X - n.X) + std::abs(b.Y - n.Y);
        n.F = n.G + n.H;
        open_.push_back(&n);
        openStamp_[index(n)] = stamp_;
      }
    }
    // Stops once the target is queued, as its Parent is already set by then.
    if (openStamp_[index(target)] == stamp_) break;
  }

  // Walk back from the target; a missing link or an endless walk leaves the target alone.
  const PathNode* node = &target;
  freePath_.push_back({node->X, node->Y});
  while (node != &start) {
    node = node->Parent;
    if (node == nullptr || static_cast<int>(freePath_.size()) > kMaxWalk) {
      freePath_.clear();
      freePath_.push_back({b.X, b.Y});
      break;
    }
    freePath_.push_back({node->X, node->Y});
  }
  return freePath_;
}

}  // namespace pl
