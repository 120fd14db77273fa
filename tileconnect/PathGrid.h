// The search grid of one board: (columns + 2) x (rows + 2) cells, the margin ring included.
// Occupied cells are kept as one bit mask per row and per column, so a straight segment is
// tested in one AND; the nodes carry the costs of the unrestricted best-first search.
// Held by the play controller for the whole game; only a size change reallocates.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace pl {

class LLLBox;

struct Cell {
  int X = 0;
  int Y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

using CellPath = std::vector<Cell>;
using LogSink = std::function<void(std::string_view)>;

struct PathNode {
  int X = 0;
  int Y = 0;
  int F = 0;
  int G = 0;
  int H = 0;
  PathNode* Parent = nullptr;
  int _X() const { return X; }
  int _Y() const { return Y; }
};

class PathGrid {
public:
  static constexpr int MaxGridSide = 32;  // one bit per cell of a row or column

  PathGrid();

  // Board columns and rows; the grid is two larger each way. Clears every cell.
  void Init(int width, int height);
  int GridWidth() const { return gridWidth_; }
  int GridHeight() const { return gridHeight_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < gridWidth_ && y < gridHeight_; }

  void Block(int x, int y) {
    rows_[y] |= 1u << x;
    cols_[x] |= 1u << y;
  }
  void Unblock(int x, int y) {
    rows_[y] &= ~(1u << x);
    cols_[x] &= ~(1u << y);
  }
  bool IsBlocked(int x, int y) const { return (rows_[y] >> x) & 1u; }
  std::uint32_t RowMask(int y) const { return rows_[y]; }
  std::uint32_t ColMask(int x) const { return cols_[x]; }

  // Marks the live tiles except a and b, then links a to b: the at-most-two-turns search, or
  // the unrestricted one (its path runs from b back to a, or is b alone). `site` and `level`
  // only name the caller in the error line of a tile outside the grid.
  bool Find(std::span<LLLBox* const> occupied, const LLLBox& a, const LLLBox& b, int width, int height,
            CellPath& path, bool unrestricted, int site, int level);

  // Best-first search over the four neighbours on the current marks (a and b must be free).
  const CellPath& Unrestricted(Cell a, Cell b);

  PathNode& Node(int x, int y) { return nodes_[static_cast<std::size_t>(x * gridHeight_ + y)]; }
  void SetLog(LogSink log) { log_ = std::move(log); }
  void Log(std::string_view line) const;
  // The error line of a pair whose end lies outside the grid: "path:<site>=========>width:...".
  void LogOutside(int site, int width, int height, Cell a, Cell b, int level) const;

private:
  void Reparent(PathNode& node, PathNode& parent, int g);

  int gridWidth_ = 0;
  int gridHeight_ = 0;
  std::uint32_t rows_[MaxGridSide] = {};
  std::uint32_t cols_[MaxGridSide] = {};
  std::vector<PathNode> nodes_;
  // Per-node membership of the open and closed lists, valid when equal to the current stamp.
  std::vector<std::uint32_t> openStamp_;
  std::vector<std::uint32_t> closedStamp_;
  std::uint32_t stamp_ = 0;
  std::vector<PathNode*> open_;
  CellPath freePath_;
  CellPath linkPath_;
  LogSink log_;
};

}  // namespace pl
