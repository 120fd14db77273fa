// The board on screen: the rules' board model mirrored by 100 cell views (column c, row r at
// (66c, 66r) under "_Tiles" of the game panel, which sits at the board origin = position of
// "_PanelImg" + (19, 16)), with its hint marks, its store under "ZfxDic", the guide boards,
// the flying copies of cleared cells and the graying of a lost game. Points handed to it are
// in the panel's coordinates. The board last built is the current one (Current()).
#pragma once
#include <array>
#include <span>

#include "blockpuzzle/ElsBoardModel.h"
#include "blockpuzzle/ElsHint.h"
#include "blockpuzzle/ElsRandom.h"
#include "blockpuzzle/IElsBoardListener.h"
#include "ui/Types.h"

namespace ui {
class GComponent;
}

namespace pl {

class ElsUnitUI;

class ElsBoard : public IElsBoardListener {
public:
  static constexpr float OriginOffsetX = 19;
  static constexpr float OriginOffsetY = 16;
  static constexpr int GuideColumn = 5;
  static constexpr int GuideRow = 4;
  // Graying of a lost game: cell k of the random order after 0.5 + 0.008 (k + 1) s.
  static constexpr float GrayStart = 0.5f;
  static constexpr float GrayStep = 0.008f;

  // Builds the cells under the panel's "_Tiles", restores the stored board, starts the hint
  // countdown. `panelImgPos` is the position of "_PanelImg" in the panel's coordinates.
  ElsBoard(ui::GComponent& panel, ui::Vec2 panelImgPos, IElsRandom& random);
  ~ElsBoard() override;  // the cells go back to the pool
  ElsBoard(const ElsBoard&) = delete;
  ElsBoard& operator=(const ElsBoard&) = delete;

  static ElsBoard* Current() { return current_; }

  ElsBoardModel& Model() { return model_; }
  const ElsBoardModel& Model() const { return model_; }
  ElsHint& Hint() { return hint_; }
  ui::GComponent& Panel() const { return panel_; }
  ui::Vec2 Origin() const { return origin_; }
  ElsUnitUI* CellView(int cell) const { return views_[static_cast<std::size_t>(cell)]; }
  // Top left corner of a cell in the panel's coordinates.
  ui::Vec2 CellPosition(int cell) const;

  // The free cell nearest to a point of the panel, or -1 (none within 43).
  int NearestFree(ui::Vec2 panelPoint) const;

  void Save() const;
  void Restore();
  void NewBoard();
  void SetupGuide1() { model_.SetupGuide1(); }
  void SetupGuide2() { model_.SetupGuide2(); }
  void SetupGuide3() { model_.SetupGuide3(); }

  // Centre of cell (5, 4) in root coordinates: where the guide hand points.
  ui::Vec2 GuideTarget() const;

  // A copy of the cell on the panel that tumbles away; the board cell goes back to NONE.
  void FlyAway(int cell);
  // Grays (or ungrays) the 100 cells one by one in a random order, with the timing above.
  void GrayInRandomOrder(bool gray);

  void OnCellChanged(int cell) override;

private:
  static inline ElsBoard* current_ = nullptr;

  ui::GComponent& panel_;
  IElsRandom& random_;
  ui::Vec2 origin_;
  ElsBoardModel model_;
  ElsHint hint_{model_};
  std::array<ElsUnitUI*, ElsBoardModel::CellCount> views_{};
};

}  // namespace pl
