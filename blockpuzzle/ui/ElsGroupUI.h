// One offered shape on screen: its cells in a plain container on the game panel, small (0.55)
// in its tray slot and full size while held 220 units (scaled to the screen height) above the
// finger. While it is dragged, the board cells it would fill are previewed in its colour and
// the lines the drop would complete are marked; on release it drops onto the board (lines fly
// away, the placement is posted for scoring) or slides back home.
#pragma once
#include <memory>
#include <vector>

#include "blockpuzzle/ElsCellList.h"
#include "blockpuzzle/ElsShapeTable.h"
#include "ui/Types.h"

namespace ui {
class EventContext;
class GComponent;
}  // namespace ui

namespace pl {

class ElsBoard;
class ElsUnitUI;

class ElsGroupUI {
public:
  static constexpr float TrayScale = 0.55f;
  static constexpr float HeldCellScale = 0.85f;
  static constexpr float LiftDesign = 220;
  static constexpr float SlideInDistance = 800;
  static constexpr float Pitch = 66;
  // The pop-up keeps this far from the stage's left and right edges.
  static constexpr float PopLeft = 70;
  static constexpr float PopRight = 180;
  static constexpr float PraiseClear = 90;

  // `praisePoint`: where the praise shows (panel coordinates); the score pop-up avoids it.
  ElsGroupUI(ElsBoard& board, ui::Vec2 praisePoint);
  ~ElsGroupUI();
  ElsGroupUI(const ElsGroupUI&) = delete;
  ElsGroupUI& operator=(const ElsGroupUI&) = delete;

  // (0, -220 × root height ÷ 1280), computed at each construction.
  static ui::Vec2 LiftOffset() { return liftOffset_; }

  void Setup(int slot, int colour, std::span<const ElsRotation> rotations, int rotationIndex, ui::GComponent* parent,
             float homeX, float homeY, bool slideIn);
  // The appear animation of a continue: from where it was set up to the tray slot (x, y).
  void ShowGroup(float x, float y, int slot);

  // Points in root coordinates.
  void OnTouchBegin(float x, float y);
  void OnTouchMove(float x, float y);
  void OnTouchEnd(ui::EventContext* ctx);

  void SetGrayed(bool gray);
  bool IsGrayed() const { return grayed_; }
  // Moves the own cells off screen and keeps them until the appear animation ends.
  void ParkCells();
  // Own and parked cells back to the pool, lists emptied, marked placed.
  void Clear();
  // The walk of the current rotation from `anchor`: true when every cell is free. Unless
  // `testOnly` the cells are collected as the preview.
  virtual bool TryPlace(int anchor, bool testOnly);

  int Slot() const { return slot_; }
  int Colour() const { return colour_; }
  int RotationIndex() const { return rotationIndex_; }
  const ElsRotation* Rotation() const;
  bool IsPlaced() const { return placed_; }
  int TouchState() const { return touchState_; }
  int Anchor() const { return anchor_; }
  int Lines() const { return lines_; }
  const ElsCellList& Preview() const { return preview_; }
  const ElsCellList& LineCells() const { return lineCells_; }
  ui::GComponent* Container() const { return container_; }
  ui::Vec2 Home() const { return home_; }
  ui::Vec2 CentreOffset() const { return centreOffset_; }
  const std::vector<ElsUnitUI*>& Cells() const { return cells_; }

private:
  static inline ui::Vec2 liftOffset_{0, -LiftDesign};

  ui::Vec2 ToPanel(float rootX, float rootY) const;
  void UpdatePreview();
  void ClearPreview();
  void Drop();
  void SlideBack();
  void FinishDrop();
  ui::Vec2 PopPoint() const;
  void ScaleCells(float from, float to, float seconds, bool backOut);
  void ReleaseCells(std::vector<ElsUnitUI*>& cells);

  ElsBoard& board_;
  ui::Vec2 praise_;
  int slot_ = 0;
  int colour_ = 0;
  std::span<const ElsRotation> rotations_;
  int rotationIndex_ = 0;
  std::unique_ptr<ui::GComponent> ownContainer_;  // while not on a parent
  ui::GComponent* container_ = nullptr;
  std::weak_ptr<void> containerLife_;
  ui::Vec2 home_;
  ui::Vec2 centreOffset_;
  ui::Vec2 touchStart_;
  int touchState_ = -1;
  bool placed_ = true;
  bool grayed_ = false;
  int anchor_ = -1;
  ElsCellList preview_;
  ElsCellList lineCells_;
  int lines_ = 0;
  std::vector<ElsUnitUI*> cells_;
  std::vector<ElsUnitUI*> parked_;
  std::unique_ptr<ui::GComponent> light_;  // "lightCom" while parked
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
