// States of a board cell (the pages of the cell's "Status" controller) and of its hint mark
// (the pages of its "Tips" controller).
#pragma once
#include <cstdint>

namespace pl {

enum class CellStatus : std::uint8_t {
  NONE = 0,       // empty
  FILL = 1,       // occupied
  HIGHLIGHT = 2,  // empty cell under the dragged shape
  READY_BOM = 3,  // cell of a line the drop would clear
  NOUSE = 4,      // disabled (guide boards)
  FLY = 5,        // detached copy flying away after a clear
  READY = 6,      // no use
};

enum class Tips : std::uint8_t { NONE = 0, TIPS = 1 };

}  // namespace pl
