// Making a board: the tiles of a new level (shape or full grid, pictures in runs from a
// random offset), the deal that moves pictures and marks between the tiles until a move is
// left, and the special marks of a new board.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tileconnect/LevelModel.h"
#include "tileconnect/MoveTest.h"
#include "tileconnect/PathGrid.h"
#include "tileconnect/RandomSource.h"
#include "tileconnect/TilePool.h"

namespace pl {

struct ShuffleEntry {
  int picture = 0;
  int key = 0;
  int maxTime = 0;
  int bomTime = 0;
  bool cuizi = false;
  bool ufo = false;
  int order = 0;  // list position before sorting; orders equal keys
};

class BoardDeal {
public:
  static constexpr int BombFuseMs = 100000;
  static constexpr int MaxDeals = 1000;

  // Draws the offset c (0..20) and builds the level's tiles into `out` (cleared first);
  // returns c.
  static int Build(const LevelModel& model, int level, const std::string& set, IRandomSource& random,
                   TilePool& pool, std::vector<LLLBox*>& out);
  // The same with a given offset: the k-th used cell, column by column, gets picture
  // ((2c + k) div 4) mod 21 + 1 up to level 10, ((2c + k) div 2) mod 21 + 1 above, and goes
  // to the front of the list when k is odd, to the back when even.
  static void BuildWithOffset(const LevelModel& model, int level, const std::string& set, int c, TilePool& pool,
                              std::vector<LLLBox*>& out);

  // One shuffle of pictures, fuses and marks over the tiles (positions stay).
  void Shuffle(std::vector<LLLBox*>& tiles, IRandomSource& random);
  // Bomb, hammers and UFOs of a new board of level `level` and size mode `sizeMode`.
  static void AddMarks(std::vector<LLLBox*>& tiles, int level, int sizeMode, IRandomSource& random);

  // Reseeds with `seed`, shuffles (adding the marks on a new board) and shuffles again while
  // no move is left. Returns the number of shuffles; stops after MaxDeals and logs.
  int Deal(std::vector<LLLBox*>& tiles, int width, int height, int level, int sizeMode, bool reshuffle,
           std::uint32_t seed, IRandomSource& random, PathGrid& grid);

  MoveTest& Moves() { return moves_; }

private:
  std::vector<ShuffleEntry> entries_;
  MoveTest moves_;
  CellPath path_;
};

}  // namespace pl
