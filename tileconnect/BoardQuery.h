// The board-query commands of the `kuvboard` tool: set a board, ask the link rule, the
// unrestricted search and the move test, remove pairs, deal a level, shift. One command per
// line; each prints its result lines. Malformed input prints "error: <reason>" and the
// interpreter carries on with the next line.
//
// The live list keeps the game's order (row lines after `board`, the dealt order after `deal`,
// the sorted order after `shift`); `anymove` always scans in printed row order.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tileconnect/BoardDeal.h"
#include "tileconnect/PathGrid.h"
#include "tileconnect/TilePool.h"

namespace pl {

class BoardQuery {
public:
  BoardQuery();
  // Runs one input line and appends its output lines to `out`.
  void Execute(std::string_view line, std::vector<std::string>& out);
  // Called at end of input: reports a board left without all its rows.
  void Finish(std::vector<std::string>& out);

  // One cell as the row lines print it: "." when empty, else the marks B (bomb), H (hammer),
  // U (UFO) and the picture index.
  static std::string Token(const LLLBox* tile);

  const std::vector<LLLBox*>& Tiles() const { return tiles_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

private:
  void CmdBoard(const std::vector<std::string_view>& args, std::vector<std::string>& out);
  void CmdRow(const std::vector<std::string_view>& args, std::vector<std::string>& out);
  void CmdLink(const std::vector<std::string_view>& args, bool remove, std::vector<std::string>& out);
  void CmdFree(const std::vector<std::string_view>& args, std::vector<std::string>& out);
  void CmdAnyMove(const std::vector<std::string_view>& args, std::vector<std::string>& out);
  void CmdDeal(const std::vector<std::string_view>& args, std::vector<std::string>& out);
  void CmdShift(const std::vector<std::string_view>& args, std::vector<std::string>& out);

  bool TwoTiles(const std::vector<std::string_view>& args, LLLBox*& a, LLLBox*& b, std::vector<std::string>& out);
  LLLBox* TileAt(int x, int y) const;
  void PrintRows(std::vector<std::string>& out) const;
  void ClearBoard();

  TilePool pool_;
  std::vector<LLLBox*> tiles_;
  int width_ = 0;
  int height_ = 0;
  bool hasBoard_ = false;
  // A board being read: its size, rows so far and their tiles.
  struct Pending {
    bool active = false;
    int width = 0;
    int height = 0;
    int rows = 0;
    std::vector<LLLBox*> tiles;
  } pending_;
  PathGrid grid_;
  BoardDeal deal_;
  MoveTest moves_;
  CellPath path_;
};

}  // namespace pl
