// What the automation runner reads of the games: the tile-connect game's tile button at a board
// cell (tapped through the real input path) and its live board in the kuvboard token format;
// the block game's score, offered shapes and board, and where to press and let go to drop a
// shape on a board cell. It finds the games through the running module hub, so it sees exactly
// what the player sees.
#pragma once
#include <optional>
#include <string>

#include "ui/Types.h"

namespace ui {
class GObject;
}

namespace pl {

class GameProbe {
public:
  // The visible tile button at cell (x, y) of the current board; null when there is none.
  static ui::GObject* CellButton(int x, int y);
  // "row 1 / row 2 / ...", each row its cells' tokens ("." empty, "B"/"H"/"U" marks and the
  // picture index); nullopt while no board has been dealt.
  static std::optional<std::string> BoardText();

  // "score S best B / slots A B C / R0 / ... / R9": a slot is KIND:ROT:COLOUR (with "*" while
  // grayed) or "-" when empty or placed; each row ten blockboard tokens, row 0 first. nullopt
  // while no block game is shown.
  static std::optional<std::string> ElsText();
  // What a long run must keep bounded: "rss=<KiB> objects=<UI objects in the stage's tree>
  // pooled=<objects the pool has made> timers=<timer entries held>".
  static std::string StatsText();
  // The press point on the shape of `slot` and the point to let go at so that its anchor cell
  // rests over board cell (x, y), in UI units; nullopt without a block game or a waiting shape.
  struct ElsDrag {
    ui::Vec2 from;
    ui::Vec2 to;
  };
  enum class ElsDragError { None, NoGame, NoShape, NoCell };
  static std::optional<ElsDrag> ElsDragPlan(int slot, int x, int y, ElsDragError& error);
  // The shape of `slot` was dropped onto the board (its view is spent).
  static bool ElsSlotPlaced(int slot);
};

}  // namespace pl
