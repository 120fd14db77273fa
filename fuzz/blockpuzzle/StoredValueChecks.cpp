/*
 * Passes one text to the board reader and, if no fault turns up, to the ring reader. Each check
 * writes out what was read and reads that into a second value, so a difference shows that reader
 * and writer disagree. Text that cannot be read is not a fault in itself.
 */
#include "fuzz/blockpuzzle/StoredValueChecks.h"

#include <vector>

#include "blockpuzzle/ElsBoardModel.h"
#include "blockpuzzle/ElsBoardStore.h"
#include "blockpuzzle/ElsStats.h"
#include "framework/net/JsonUtil.h"

namespace pl::fuzz {
namespace {

std::string CheckBoard(std::string_view text) {
  ElsBoardModel board;
  const int set = ElsBoardStore::FromText(board, text);
  if (set > ElsBoardModel::CellCount) return "more cells set than the board has";
  for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell) {
    const ElsCell& c = board.Cell(cell);
    const bool known = c.status == CellStatus::NONE || c.status == CellStatus::FILL || c.status == CellStatus::NOUSE;
    if (!known) return "cell " + std::to_string(cell) + " restored with status " + std::to_string(int(c.status));
    if (c.colour < 0 || c.colour > 6) return "cell " + std::to_string(cell) + " restored with colour " + std::to_string(c.colour);
    if (c.reserved || c.wasFilled) return "cell " + std::to_string(cell) + " restored with a flag";
    // Only NONE may count as free; a FILL or NOUSE cell that tests free is a fault, and so is a
    // NONE cell that does not.
    if ((c.status == CellStatus::NONE) != board.IsFree(cell)) return "cell " + std::to_string(cell) + " free test wrong";
  }
  const std::string written = ElsBoardStore::ToText(board);
  ElsBoardModel back;
  // The input may set only some cells, but the written form must set every one of them.
  if (ElsBoardStore::FromText(back, written) != ElsBoardModel::CellCount) return "written board does not read: " + written;
  for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell)
    if (back.SaveValue(cell) != board.SaveValue(cell)) return "board changed through a write: " + written;
  return {};
}

std::string CheckRing(std::string_view text) {
  const auto ring = ElsStats::ParseRing(text);
  // Text that is no ring passes, as there is nothing to write back.
  if (!ring) return {};
  const std::string written = JsonUtil::toJson(std::vector<int>(ring->begin(), ring->end()));
  const auto back = ElsStats::ParseRing(written);
  if (!back || *back != *ring) return "ring changed through a write: " + written;
  return {};
}

}  // namespace

std::string CheckStoredValues(std::string_view text) {
  std::string fault = CheckBoard(text);
  if (fault.empty()) fault = CheckRing(text);
  return fault;
}

}  // namespace pl::fuzz
