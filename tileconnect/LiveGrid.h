// The live tiles' marks on a path grid, kept in step with the board, so that a tap's match query
// links at once instead of marking the whole board first. The owner reports each change: a tile
// that leaves the board (Remove), or anything else that moves tiles or changes the list
// (Invalidate: the next query marks the board again, once).
#pragma once
#include <span>

#include "tileconnect/PathGrid.h"

namespace pl {

class LiveGrid {
public:
  void SetLog(LogSink log) { grid_.SetLog(std::move(log)); }
  void Invalidate() { stale_ = true; }

  // As PathGrid::Find over `live`: a and b never block, whatever else shares their cells.
  bool Find(std::span<LLLBox* const> live, const LLLBox& a, const LLLBox& b, int width, int height,
            CellPath& path, bool unrestricted, int site, int level);
  // `tile` has just left `live`; its cell frees unless another live tile sits there too.
  void Remove(std::span<LLLBox* const> live, const LLLBox& tile);

private:
  void Mark(std::span<LLLBox* const> live, int width, int height);

  PathGrid grid_;
  CellPath linkPath_;
  int width_ = -1;
  int height_ = -1;
  bool stale_ = true;
};

}  // namespace pl
