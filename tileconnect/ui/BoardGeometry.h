// Where the tiles of a board stand inside "boxs" for one size mode: the tile width (from the
// package's "LLLBox"), the gap and margin of the mode and the board's columns and rows.
#pragma once
#include <algorithm>

#include "tileconnect/LevelModel.h"
#include "ui/Types.h"

namespace pl {

// Far outside every board: pooled buttons, line pieces and sparks wait here.
inline constexpr float ParkPos = 50000;

struct BoardGeometry {
  int tileWidth = 112;
  int gap = SizeMode::Gap[0];
  int offset = SizeMode::Offset[0];
  int width = 5;
  int height = 8;

  static BoardGeometry ForMode(int mode, int width, int height) {
    const auto m = static_cast<std::size_t>(std::clamp(mode, 0, SizeMode::Count - 1));
    BoardGeometry g;
    g.gap = SizeMode::Gap[m];
    g.offset = SizeMode::Offset[m];
    g.width = width;
    g.height = height;
    return g;
  }
  int Pitch() const { return tileWidth + gap; }
  int Half() const { return tileWidth / 2; }
  // Top left of the tile at (x, y) inside "boxs" (also valid for margin cells).
  ui::Vec2 CellPos(int x, int y) const {
    return {static_cast<float>((x - 1) * Pitch() + offset), static_cast<float>((y - 1) * Pitch() + offset)};
  }
  // The whole board with its margins.
  ui::Vec2 Size() const {
    return {static_cast<float>(2 * offset + width * tileWidth + (width - 1) * gap),
            static_cast<float>(2 * offset + height * tileWidth + (height - 1) * gap)};
  }
};

}  // namespace pl
