// Parameters of one level kind (board size class, columns, rows, time range) and the fixed
// tables of normal and challenge play. The size mode also picks the layout constants.
#pragma once
#include <array>
#include <cstdint>

#include "tileconnect/RandomSource.h"

namespace pl {

namespace SizeMode {
inline constexpr int Count = 3;
inline constexpr std::array<int, Count> Gap = {5, 4, 4};
inline constexpr std::array<int, Count> Offset = {11, 7, 6};
inline constexpr std::array<int, Count> ShiftFloor = {10, 12, 18};
// The star bar's head room over three stars, in hundredths so the floor is exact.
inline constexpr std::array<int, Count> BarHeadRoomPercent = {109, 107, 104};
}  // namespace SizeMode

struct LevelModel {
  std::uint8_t sizeMode = 0;
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  int time = 0;          // ms, written by each draw
  int upperSeconds = 0;  // inclusive
  int lowerSeconds = 0;  // exclusive

  // Whole seconds uniformly from lower+1 .. upper, as ms; also kept in `time`.
  int DrawTime(IRandomSource& random);
  int TileCount() const { return width * height; }
};

// Index into the normal table for level L: (L - 1) mod c, c = 1 / 2 / 3 below 4 / 20 / above.
int NormalModelIndex(int level);
LevelModel NormalModel(int level);
// Challenge ids 100..104; another id gives the first challenge model.
LevelModel ChallengeModel(int challengeId);

// Local position of the tile at (x, y) inside the board's tile layer, for tile width w.
struct TilePixel {
  int x = 0;
  int y = 0;
};
TilePixel TilePosition(int sizeMode, int tileWidth, int x, int y);

}  // namespace pl
