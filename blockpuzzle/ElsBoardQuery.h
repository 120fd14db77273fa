// The rules-query commands of the `blockboard` tool: set a board (cells `.`, `0` … `6`, `x`),
// ask shapes, fits, placements, line counts, the game-over test, draw weights and draws, the
// nearest free cell, save codes and stored cell values. One command per line; each prints its
// result lines. A bad line prints "error: <reason>", changes nothing, and the next line is read.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "blockpuzzle/ElsBoardModel.h"

namespace pl {

class ElsBoardQuery {
public:
  using Args = std::vector<std::string_view>;

  // Runs one input line and appends its output lines to `out`.
  void Execute(std::string_view line, std::vector<std::string>& out);
  // Called at end of input: reports a board left without all its rows.
  void Finish(std::vector<std::string>& out);

  const ElsBoardModel& Board() const { return board_; }
  // One cell as the row lines print it.
  static char Token(const ElsCell& cell);

private:
  void CmdBoard(const Args& a, std::vector<std::string>& out);
  void CmdRow(const Args& a, std::vector<std::string>& out);
  void CmdPrint(std::vector<std::string>& out) const;
  void CmdRotations(const Args& a, std::vector<std::string>& out);
  void CmdCells(const Args& a, std::vector<std::string>& out);
  void CmdFits(const Args& a, std::vector<std::string>& out);
  void CmdAnywhere(const Args& a, std::vector<std::string>& out);
  void CmdPlacements(const Args& a, std::vector<std::string>& out);
  void CmdPlace(const Args& a, std::vector<std::string>& out);
  void CmdLines(const Args& a, std::vector<std::string>& out);
  void CmdGameOver(const Args& a, std::vector<std::string>& out);
  void CmdWeight(const Args& a, std::vector<std::string>& out);
  void CmdEffective(const Args& a, std::vector<std::string>& out);
  void CmdDraw(const Args& a, std::vector<std::string>& out);
  void CmdNearest(const Args& a, std::vector<std::string>& out);
  void CmdCode(const Args& a, std::vector<std::string>& out);
  void CmdDecode(const Args& a, std::vector<std::string>& out);
  void CmdSave(const Args& a, std::vector<std::string>& out) const;
  void CmdLoad(const Args& a, std::vector<std::string>& out);
  void AbandonPending(std::vector<std::string>& out);

  ElsBoardModel board_;
  struct Pending {
    bool active = false;
    int rows = 0;
    std::vector<ElsCell> cells;  // column-major like the board, filled row by row
  } pending_;
};

}  // namespace pl
