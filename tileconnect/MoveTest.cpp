/*
 * Scans the board for the first linkable pair of equal pictures. One backward pass copies the
 * tiles into flat records, blocks their cells and chains each tile to the next one with its
 * picture. A forward pass then follows these chains, frees the two ends of each pair and asks
 * TurnLinker for a path. The buffers are members, so their capacity is reused by later scans.
 */
#include "tileconnect/MoveTest.h"

#include <cstdint>

#include "tileconnect/LLLBox.h"
#include "tileconnect/TurnLinker.h"

namespace pl {
namespace {
constexpr int kTablePictures = 64;
}

// Linear probing from a multiplicative hash whose top bits give the start slot. It ends because
// the table is at most half full. The caller must store an index of 0 or more at once, since a
// slot with last -1 still counts as free.
int& MoveTest::LastOther(int img) {
  const std::size_t mask = others_.size() - 1;
  std::size_t at = (static_cast<std::uint32_t>(img) * 2654435769u) >> otherShift_;
  while (others_[at].last >= 0 && others_[at].img != img) at = (at + 1) & mask;
  others_[at].img = img;
  return others_[at].last;
}

bool MoveTest::Find(PathGrid& grid, std::span<LLLBox* const> tiles, int width, int height, CellPath& path,
                    Result* result, int level) {
  path.clear();
  grid.Init(width, height);
  if (grid.GridWidth() == 0) return false;
  const int n = static_cast<int>(tiles.size());
  flat_.resize(tiles.size());
  last_.assign(kTablePictures, -1);
  others_.clear();
  // Running backwards makes last_ hold the nearest later tile. With pictures 7, 3, 7, tile 2 is
  // stored first and tile 0 then gets next = 2.
  for (int i = n - 1; i >= 0; --i) {
    const LLLBox& t = *tiles[static_cast<std::size_t>(i)];
    Flat& f = flat_[static_cast<std::size_t>(i)];
    f.x = t.X;
    f.y = t.Y;
    f.img = t._ImgIndex;
    if (t._ImgIndex >= 0 && t._ImgIndex < kTablePictures) {
      f.next = last_[static_cast<std::size_t>(t._ImgIndex)];
      last_[static_cast<std::size_t>(t._ImgIndex)] = i;
    } else {
      if (others_.empty()) {
        // Sized once per scan for every tile: at most half full, so probes stay short.
        unsigned bits = 4;
        while ((std::size_t{1} << bits) < 2 * tiles.size()) ++bits;
        // 20 tiles need 40 slots, so bits becomes 6, giving 64 slots and a shift of 26.
        others_.assign(std::size_t{1} << bits, Slot{});
        otherShift_ = 32 - bits;
      }
      int& last = LastOther(t._ImgIndex);
      f.next = last;
      last = i;
    }
    if (grid.Contains(t.X, t.Y)) grid.Block(t.X, t.Y);
  }
  for (int i = 0; i < n; ++i) {
    const Flat& a = flat_[static_cast<std::size_t>(i)];
    const bool aInside = grid.Contains(a.x, a.y);
    for (int j = a.next; j >= 0; j = flat_[static_cast<std::size_t>(j)].next) {
      const Flat& b = flat_[static_cast<std::size_t>(j)];
      if (!aInside || !grid.Contains(b.x, b.y)) {
        grid.LogOutside(1, width, height, {a.x, a.y}, {b.x, b.y}, level);
        continue;
      }
      // All tiles were blocked above, so the pair's own cells are opened for the search and closed
      // again before the next pair is tried.
      grid.Unblock(a.x, a.y);
      grid.Unblock(b.x, b.y);
      const bool linked = TurnLinker::Link(grid, {a.x, a.y}, {b.x, b.y}, path);
      grid.Block(a.x, a.y);
      grid.Block(b.x, b.y);
      if (linked) {
        if (result) *result = {i, j};
        return true;
      }
    }
  }
  return false;
}

}  // namespace pl
