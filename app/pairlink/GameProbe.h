// What the automation runner reads of the tile-connect game: the tile button at a board cell
// (tapped through the real input path) and the live board in the kuvboard token format. It
// finds the game through the running module hub, so it sees exactly what the player sees.
#pragma once
#include <optional>
#include <string>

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
};

}  // namespace pl
