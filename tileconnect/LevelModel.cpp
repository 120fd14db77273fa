/*
 * Picks a level's board size and time range from fixed tables and places its tiles in pixels.
 * Models are returned as copies, so DrawTime changes the caller's model and the tables keep time
 * 0.
 */
#include "tileconnect/LevelModel.h"

namespace pl {
namespace {

constexpr std::array<LevelModel, 3> kNormal = {{
    {0, 5, 8, 0, 160, 140},
    {1, 6, 10, 0, 220, 200},
    {2, 7, 12, 0, 280, 260},
}};

constexpr std::array<LevelModel, 5> kChallenge = {{
    {0, 5, 8, 0, 160, 140},
    {1, 6, 10, 0, 220, 200},
    {1, 6, 10, 0, 200, 180},
    {2, 7, 12, 0, 240, 220},
    {2, 7, 12, 0, 220, 200},
}};

int ClampMode(int mode) { return mode < 0 ? 0 : (mode >= SizeMode::Count ? SizeMode::Count - 1 : mode); }

}  // namespace

int LevelModel::DrawTime(IRandomSource& random) {
  // Range leaves out its upper bound, so both ends move up by one: lower 140 and upper 160 draw
  // 141 to 160 seconds.
  time = random.Range(lowerSeconds + 1, upperSeconds + 1) * 1000;
  return time;
}

int NormalModelIndex(int level) {
  const int c = level < 4 ? 1 : (level < 20 ? 2 : 3);
  // Level 5 gives 4 % 2 = 0, level 20 gives 19 % 3 = 1.
  const int index = (level - 1) % c;
  return index < 0 ? index + c : index;
}

LevelModel NormalModel(int level) { return kNormal[static_cast<std::size_t>(NormalModelIndex(level))]; }

LevelModel ChallengeModel(int challengeId) {
  const int index = challengeId - 100;
  if (index < 0 || index >= static_cast<int>(kChallenge.size())) return kChallenge[0];
  return kChallenge[static_cast<std::size_t>(index)];
}

TilePixel TilePosition(int sizeMode, int tileWidth, int x, int y) {
  const auto m = static_cast<std::size_t>(ClampMode(sizeMode));
  // Tile width 60 in mode 0 gives pitch 65, so column 3 starts at 2 * 65 + 11 = 141.
  const int pitch = tileWidth + SizeMode::Gap[m];
  return {(x - 1) * pitch + SizeMode::Offset[m], (y - 1) * pitch + SizeMode::Offset[m]};
}

}  // namespace pl
