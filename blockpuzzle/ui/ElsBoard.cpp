/*
 * Keeps the cell views in step with the board model and converts between panel points and board
 * cells. The constructor builds the views before it registers as listener and restores the stored
 * board; from then on model changes arrive through OnCellChanged, which mirrors them to the
 * matching view. The graying of a lost game touches the views alone, not the model.
 */
#include "blockpuzzle/ui/ElsBoard.h"

#include <numeric>

#include "blockpuzzle/ElsBoardStore.h"
#include "blockpuzzle/ui/ElsUnitUI.h"
#include "engine/Log.h"
#include "framework/pool/ObjectPool.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"

namespace pl {
namespace {

constexpr float kPitch = ElsBoardModel::CellPitch;

}  // namespace

ElsBoard::ElsBoard(ui::GComponent& panel, ui::Vec2 panelImgPos, IElsRandom& random)
    : panel_(panel), random_(random), origin_{panelImgPos.x + OriginOffsetX, panelImgPos.y + OriginOffsetY} {
  current_ = this;
  auto* tiles = panel.GetChildAs<ui::GComponent>("_Tiles");
  if (!tiles) engine::Log::Error("1010AddOneWnd 缺少子对象：_GamePanel/_Tiles");
  ui::GComponent* parent = tiles ? tiles : &panel;
  if (tiles) tiles->SetXY(origin_.x, origin_.y);
  for (int c = 0; c < ElsBoardModel::Columns; ++c)
    for (int r = 0; r < ElsBoardModel::Rows; ++r) {
      // Under "_Tiles" a position is relative to a container already moved to the origin; directly
      // on the panel the origin has to be added.
      const ui::Vec2 at = tiles ? ui::Vec2{kPitch * static_cast<float>(c), kPitch * static_cast<float>(r)}
                                : CellPosition(ElsBoardModel::CellOf(c, r));
      views_[static_cast<std::size_t>(ElsBoardModel::CellOf(c, r))] = ElsUnitUI::Create(0, c, r, parent, at, 0);
    }
  model_.SetListener(this);
  Restore();
  hint_.ResetCountdown();
}

ElsBoard::~ElsBoard() {
  model_.SetListener(nullptr);
  for (ElsUnitUI*& v : views_) {
    ObjectPool::Release(v);
    v = nullptr;
  }
  // A newer board may already have taken current_, so a board clears only its own pointer.
  if (current_ == this) current_ = nullptr;
}

ui::Vec2 ElsBoard::CellPosition(int cell) const {
  return {origin_.x + kPitch * static_cast<float>(ElsBoardModel::ColumnOf(cell)),
          origin_.y + kPitch * static_cast<float>(ElsBoardModel::RowOf(cell))};
}

int ElsBoard::NearestFree(ui::Vec2 p) const { return model_.NearestFree(p.x - origin_.x, p.y - origin_.y); }

void ElsBoard::Save() const { ElsBoardStore::Save(model_); }

void ElsBoard::Restore() { ElsBoardStore::Restore(model_); }

void ElsBoard::NewBoard() { ElsBoardStore::NewBoard(model_); }

ui::Vec2 ElsBoard::GuideTarget() const {
  const ui::Vec2 at = CellPosition(ElsBoardModel::CellOf(GuideColumn, GuideRow));
  return panel_.LocalToRoot({at.x + kPitch / 2, at.y + kPitch / 2});
}

void ElsBoard::FlyAway(int cell) {
  // c refers into the model, so its colour and status must be read before ClearCell changes the
  // cell.
  const ElsCell& c = model_.Cell(cell);
  ElsUnitUI* copy = ElsUnitUI::Create(0, ElsBoardModel::ColumnOf(cell), ElsBoardModel::RowOf(cell), &panel_,
                                      CellPosition(cell), c.colour);
  copy->SetStatus(c.status);
  model_.ClearCell(cell);
  ui::GRoot* root = ui::GRoot::Current();
  copy->Fly(root ? root->Width() : 720, root ? root->Height() : 1280, random_);
}

void ElsBoard::GrayInRandomOrder(bool gray) {
  std::array<int, ElsBoardModel::CellCount> order{};
  std::iota(order.begin(), order.end(), 0);
  // Shuffles from the back. Range must exclude its upper bound: a result of 100 at i = 99 would
  // lie past the array.
  for (int i = ElsBoardModel::CellCount - 1; i > 0; --i)
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(random_.Range(0, i + 1))]);
  // The first cell has a delay of 0.508 s, the last one 1.3 s, which equals ElsGameWnd::OverDelay.
  for (int k = 0; k < ElsBoardModel::CellCount; ++k)
    views_[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])]->SetGray(
        GrayStart + GrayStep * static_cast<float>(k + 1), gray);
}

void ElsBoard::OnCellChanged(int cell) {
  if (ElsUnitUI* v = views_[static_cast<std::size_t>(cell)]) v->Mirror(model_.Cell(cell));
}

}  // namespace pl
