// Whether any move is left: the first pair of equal tiles in live-list order (i < j) that
// links, with the path the link rule draws for it. Marks the grid once per scan and visits
// only same-picture partners, in the same order as the plain double loop. Each tile finds
// its next same-picture tile through a table (pictures 0..63) or a hash of the picture
// number (any other), so the scan stays linear in the tiles; no allocation once warm.
#pragma once
#include <span>
#include <vector>

#include "tileconnect/PathGrid.h"

namespace pl {

class LLLBox;

class MoveTest {
public:
  struct Result {
    int first = -1;   // list indices of the pair
    int second = -1;
  };

  // False (path empty) when no pair links or the board does not fit the grid. A pair with a
  // tile outside the grid logs the move-test error line (site 1, `level`) and is skipped.
  bool Find(PathGrid& grid, std::span<LLLBox* const> tiles, int width, int height, CellPath& path,
            Result* result = nullptr, int level = 0);

private:
  struct Flat {
    int x = 0;
    int y = 0;
    int img = 0;
    int next = -1;  // next later tile with the same picture
  };
  struct Slot {
    int img = 0;
    int last = -1;  // -1: free
  };
  // The last tile seen with picture `img` (a free slot is taken); for pictures outside the table.
  int& LastOther(int img);

  std::vector<Flat> flat_;
  std::vector<int> last_;
  std::vector<Slot> others_;  // open addressing, a power of two, at most half full
  unsigned otherShift_ = 0;
};

}  // namespace pl
