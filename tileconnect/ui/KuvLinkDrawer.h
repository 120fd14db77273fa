// Draws the line of a link on the board: "heng" pieces for horizontal runs and "shu" pieces
// for vertical runs (pooled), grown step by step from cell to cell, and for the refused-link
// demonstration the "Quan" turn markers with their "YES"/"NO" verdicts. Knows the board
// geometry of the current size mode, so it also answers the pixel position of a cell.
#pragma once
#include <vector>

#include "tileconnect/PathGrid.h"
#include "tileconnect/ui/BoardGeometry.h"
#include "ui/Types.h"

namespace ui {
class GComponent;
class GObject;
}  // namespace ui

namespace pl {

enum class LineModel : int { Hint = 0, Match = 1, Demo = 2 };

class KuvLinkDrawer {
public:
  // `lines` holds the pieces, `stars` the markers; both share the board's coordinates.
  void Attach(ui::GComponent* lines, ui::GComponent* stars);
  void SetGeometry(const BoardGeometry& g) { geometry_ = g; }
  const BoardGeometry& Geometry() const { return geometry_; }

  // Draws `path`; demoKind 2 = refused-link demonstration (grown over time, with markers).
  // Fills the start point of every step (board coordinates) into StepPositions().
  void Link(const CellPath& path, int& horizontal, int& vertical, bool noSparks, int demoKind, bool yes,
            float stepTime);
  const std::vector<ui::Vec2>& StepPositions() const { return steps_; }

  // The first `horizontal` and `vertical` pieces in use go back to their pools.
  void Release(int horizontal, int vertical);
  // Every piece of one look (the hint line) goes back.
  void ReleaseModel(LineModel model);
  void ReleaseAll();
  void ClearMarkers();

  int PiecesInUse() const { return static_cast<int>(heng_.size() + shu_.size()); }
  const std::vector<ui::GComponent*>& Horizontal() const { return heng_; }
  const std::vector<ui::GComponent*>& Vertical() const { return shu_; }
  const std::vector<ui::GObject*>& Markers() const { return markers_; }
  // Forget every object (the view that held them is gone).
  void Forget();

private:
  ui::GComponent* Take(bool vertical);
  void Park(ui::GComponent* piece);
  void AddTurnMarker(ui::Vec2 at, int demoKind, int turn, bool yes);

  BoardGeometry geometry_;
  ui::GComponent* lines_ = nullptr;
  ui::GComponent* stars_ = nullptr;
  std::vector<ui::GComponent*> heng_;
  std::vector<ui::GComponent*> shu_;
  std::vector<ui::GComponent*> hengPool_;
  std::vector<ui::GComponent*> shuPool_;
  std::vector<ui::GObject*> markers_;
  std::vector<ui::Vec2> steps_;
};

}  // namespace pl
