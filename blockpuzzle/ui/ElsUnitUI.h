// One block cell on screen: an "elsunit" button of package "Game" with its "Status", "color"
// and "Tips" controllers and the tip's "show" pulse. Pooled; used for the 100 board cells, for
// the cells of an offered shape and for the flying copies of cleared cells. The button is made
// once per pooled object and kept with it while the object is parked.
#pragma once
#include <memory>

#include "blockpuzzle/CellStatus.h"
#include "blockpuzzle/ElsRandom.h"
#include "framework/effects/EffectVisual.h"
#include "framework/pool/IPoolable.h"
#include "ui/Types.h"

namespace ui {
class GButton;
class GComponent;
class GObject;
}  // namespace ui

namespace pl {

struct ElsCell;
class TimeMgr;
struct TimerEntry;

class ElsUnitUI : public IPoolable {
public:
  static constexpr float HighlightAlpha = 0.6f;
  static constexpr int FlyIntervalMs = 16;

  // Board cells: 0; shape cells: position in the step list.
  int _Index = 0;
  // Board cells: column and row; shape cells: the step (dx, dy). -1 after a reset.
  int _X = -1;
  int _Y = -1;

  ~ElsUnitUI() override;

  // A pooled cell on `parent` at `pos` (its top left corner) in colour `colour`, status NONE.
  static ElsUnitUI* Create(int index, int x, int y, ui::GComponent* parent, ui::Vec2 pos, int colour);

  ui::GButton* Box() const { return box_.Get(); }
  CellStatus Status() const { return status_; }
  int Colour() const { return colour_; }
  Tips Tip() const { return tip_; }

  // HIGHLIGHT is drawn at alpha 0.6, everything else at 1; FILL turns the tip off.
  void SetStatus(CellStatus status);
  void SetStatus(CellStatus status, int colour);
  void SetColour(int colour);
  // The tip page; the "show" pulse stops at NONE and plays (unless playing) otherwise.
  void SetTip(Tips tip);
  // Status, colour and tip of a board model cell.
  void Mirror(const ElsCell& cell);
  void SetGrayedNow(bool gray);
  // Grayed (or not) after `delay` seconds.
  void SetGray(float delay, bool gray);

  // The flight of a copy of a cleared cell: it tumbles sideways and falls off the screen of
  // size (width, height), then goes back to the pool.
  void Fly(float width, float height, IElsRandom& random);
  bool IsFlying() const { return flyTimer_ != nullptr; }

  void Reset() override;
  void Dispose() override { Reset(); }

private:
  friend struct PoolAccess;
  ElsUnitUI() = default;
  ui::GButton* EnsureBox();
  void StopFlight();

  VisualRef<ui::GButton> box_;
  std::unique_ptr<ui::GObject> parked_;
  CellStatus status_ = CellStatus::NONE;
  int colour_ = 0;
  Tips tip_ = Tips::NONE;
  TimerEntry* flyTimer_ = nullptr;
  const TimeMgr* flyClock_ = nullptr;
  float speedX_ = 10;
  float speedY_ = -160;
  float timeFactor_ = 0.16f;
  int direction_ = 1;
  bool rotationDone_ = false;
  // Delayed gray changes and the flight hold this weakly: the cell may be reused meanwhile.
  std::shared_ptr<int> use_ = std::make_shared<int>(0);
};

}  // namespace pl
