// The board's stored form under "ZfxDic": every cell's value (colour * 256 + status + 1) by cell
// key 10 * column + row, as a key/value list {"keys":[…],"values":[…]}. A damaged text, key or
// value is skipped with one log line; the cells it names stay as they were.
#pragma once
#include <string>
#include <string_view>

namespace pl {

class ElsBoardModel;

class ElsBoardStore {
public:
  // Writes all 100 cells under "ZfxDic".
  static void Save(const ElsBoardModel& board);
  // Reads "ZfxDic"; an empty value changes nothing.
  static void Restore(ElsBoardModel& board);
  // One more board started, "ZfxDic" deleted, every cell cleared and its tip off.
  static void NewBoard(ElsBoardModel& board);

  // The text Save writes.
  static std::string ToText(const ElsBoardModel& board);
  // Applies a stored text; the number of cells set, or -1 when the text is not a key/value list.
  static int FromText(ElsBoardModel& board, std::string_view text);
};

}  // namespace pl
