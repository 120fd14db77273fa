#include "tileconnect/MoveTest.h"

#include "tileconnect/LLLBox.h"
#include "tileconnect/TurnLinker.h"

namespace pl {
namespace {
constexpr int kTablePictures = 64;
}

bool MoveTest::Find(PathGrid& grid, std::span<LLLBox* const> tiles, int width, int height, CellPath& path,
                    Result* result, int level) {
  path.clear();
  grid.Init(width, height);
  if (grid.GridWidth() == 0) return false;
  const int n = static_cast<int>(tiles.size());
  flat_.resize(tiles.size());
  last_.assign(kTablePictures, -1);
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
      f.next = -1;
      for (int j = i + 1; j < n; ++j) {
        if (flat_[static_cast<std::size_t>(j)].img == t._ImgIndex) {
          f.next = j;
          break;
        }
      }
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
