/*
 * Carries one offered shape from the tray to the board. Setup builds its cells in a container,
 * touches lift and drag that container, and UpdatePreview writes the possible placement into the
 * board model. On release the shape drops onto the previewed cells or, without a preview, slides
 * home. touchState_ is -1 when idle, 0 when picked up, 1 when dragged and 2 when let go. preview_,
 * lineCells_ and lines_ hand the last preview on to FinishDrop, which commits and scores it. Tween
 * callbacks check life tokens, since the view or its container may be gone when they run.
 */
#include "blockpuzzle/ui/ElsGroupUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "blockpuzzle/ElsTask.h"
#include "blockpuzzle/ui/ElsBoard.h"
#include "blockpuzzle/ui/ElsUnitUI.h"
#include "framework/bus/MsgBus.h"
#include "framework/effects/EffectVisual.h"
#include "framework/effects/PopTxt.h"
#include "framework/pool/ObjectPool.h"
#include "ui/Event.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/Transition.h"

namespace pl {
namespace {

constexpr float kPickSeconds = 0.1f;
constexpr float kShakeAmplitude = 4;
constexpr float kShakeSeconds = 0.15f;
constexpr float kDropSeconds = 0.15f;
constexpr float kLandSeconds = 0.25f;
constexpr float kHomeSeconds = 0.1f;
constexpr float kSlideInSeconds = 0.3f;
constexpr float kPopHold = 0.5f;
constexpr int kPopStyle = 1;
constexpr float kPark = -5000;

ui::TweenManager* Tweens() {
  ui::GRoot* root = ui::GRoot::Current();
  return root ? &root->Tweens() : nullptr;
}

}  // namespace

ElsGroupUI::ElsGroupUI(ElsBoard& board, ui::Vec2 praisePoint) : board_(board), praise_(praisePoint) {
  ui::GRoot* root = ui::GRoot::Current();
  // The lift scales with the screen: at a root height of 1600 the shape is held 1.25 times
  // LiftDesign above the finger.
  liftOffset_ = {0, -LiftDesign * (root ? root->Height() : 1280) / 1280};
}

// ClearPreview writes to the board's model, so the board has to outlive its views.
ElsGroupUI::~ElsGroupUI() {
  ClearPreview();
  ReleaseCells(cells_);
  ReleaseCells(parked_);
}

const ElsRotation* ElsGroupUI::Rotation() const {
  if (rotations_.empty()) return nullptr;
  // The modulo keeps a non-negative index in range: index 5 of 4 rotations gives 1.
  return &rotations_[static_cast<std::size_t>(rotationIndex_) % rotations_.size()];
}

ui::Vec2 ElsGroupUI::ToPanel(float rootX, float rootY) const { return board_.Panel().RootToLocal({rootX, rootY}); }

void ElsGroupUI::ReleaseCells(std::vector<ElsUnitUI*>& cells) {
  for (ElsUnitUI* c : cells) ObjectPool::Release(c);
  cells.clear();
}

void ElsGroupUI::Setup(int slot, int colour, std::span<const ElsRotation> rotations, int rotationIndex,
                       ui::GComponent* parent, float homeX, float homeY, bool slideIn) {
  placed_ = false;
  grayed_ = false;
  touchState_ = -1;
  anchor_ = -1;
  home_ = {homeX, homeY};
  slot_ = slot;
  colour_ = colour;
  rotations_ = rotations;
  rotationIndex_ = rotationIndex;
  ReleaseCells(cells_);
  // The container is reused from shape to shape and rebuilt only when its token says it is gone.
  // AddChild takes ownership, after which container_ is a plain pointer, good only while the token
  // is alive.
  if (containerLife_.expired()) {
    ownContainer_ = std::make_unique<ui::GComponent>();
    ownContainer_->SetTouchable(false);
    container_ = ownContainer_.get();
    containerLife_ = container_->LifeToken();
  }
  if (ownContainer_ && parent) parent->AddChild(std::move(ownContainer_));
  if (ui::TweenManager* tw = Tweens()) tw->Kill(container_);
  container_->SetXY(homeX, homeY);
  container_->SetRotation(0);
  container_->SetScale(1, 1);

  const ElsRotation* rot = Rotation();
  if (!rot) return;
  ui::Vec2 lo{9999, 9999};
  ui::Vec2 hi{-9999, -9999};
  const auto steps = rot->Steps();
  const auto sums = rot->Cells();
  for (std::size_t i = 0; i < sums.size(); ++i) {
    const ui::Vec2 at{Pitch * static_cast<float>(sums[i].dx), Pitch * static_cast<float>(sums[i].dy)};
    ElsUnitUI* cell = ElsUnitUI::Create(static_cast<int>(i), steps[i].dx, steps[i].dy, container_, at, colour);
    cell->SetStatus(CellStatus::FILL);
    cells_.push_back(cell);
    lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
    hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
  }
  // Puts the centre of the bounding box at the container's origin. Three cells in a row start at
  // 0, 1 and 2 Pitch, which gives x = -1.5 Pitch and y = -0.5 Pitch.
  centreOffset_ = {-(lo.x + hi.x + Pitch) / 2, -(lo.y + hi.y + Pitch) / 2};
  // Cells drawn top rows first, each row left to right.
  std::vector<ElsUnitUI*> order = cells_;
  // One row down weighs as much as ten columns across: column 2 of row 0 has key 2 Pitch, column 0
  // of row 1 has 10 Pitch and comes later.
  std::stable_sort(order.begin(), order.end(), [](const ElsUnitUI* a, const ElsUnitUI* b) {
    const ui::GButton* ba = a->Box();
    const ui::GButton* bb = b->Box();
    if (!ba || !bb) return false;
    return static_cast<int>((ba->X() + 10 * ba->Y()) - (bb->X() + 10 * bb->Y())) < 0;
  });
  for (ElsUnitUI* c : order)
    if (ui::GButton* box = c->Box()) {
      container_->AddChildToFront(box);
      box->SetXY(box->X() + centreOffset_.x, box->Y() + centreOffset_.y);
    }
  container_->SetScale(TrayScale, TrayScale);
  if (slideIn) {
    container_->SetX(homeX + SlideInDistance);
    container_->TweenMove({homeX, homeY}, kSlideInSeconds);
  }
}

void ElsGroupUI::ScaleCells(float from, float to, float seconds, bool backOut) {
  for (ElsUnitUI* c : cells_)
    if (ui::GButton* box = c->Box()) {
      box->SetScale(from, from);
      box->TweenScale({to, to}, seconds).SetEase(backOut ? ui::EaseType::BackOut : ui::EaseType::Linear);
    }
}

void ElsGroupUI::OnTouchBegin(float x, float y) {
  if (!container_ || containerLife_.expired()) return;
  const ui::Vec2 p = ToPanel(x, y);
  touchStart_ = p;
  touchState_ = 0;
  ui::TweenManager* tw = Tweens();
  if (tw) tw->Kill(container_);
  container_->SetTouchable(false);
  std::weak_ptr<int> life = life_;
  const ui::Vec2 to{p.x + liftOffset_.x, p.y + liftOffset_.y};
  container_->TweenMove(to, kPickSeconds).SetEase(ui::EaseType::Linear).OnComplete([this, life, to](ui::GTweener&) {
    if (life.expired() || containerLife_.expired()) return;
    container_->SetTouchable(true);
    if (touchState_ == 0) {
      container_->SetXY(to.x, to.y);
      container_->Shake(kShakeAmplitude, kShakeSeconds);
    }
  });
  ScaleCells(1, HeldCellScale, kPickSeconds, true);
  container_->SetScale(1, 1);
  MsgBus::PlayClipSound("1010-点击方块", 1);
  UpdatePreview();
  if (ui::GComponent* parent = container_->Parent()) parent->AddChildToFront(container_);
}

void ElsGroupUI::OnTouchMove(float x, float y) {
  if (!container_ || containerLife_.expired() || touchState_ < 0 || touchState_ == 2) return;
  const ui::Vec2 p = ToPanel(x, y);
  if (std::hypot(p.x - touchStart_.x, p.y - touchStart_.y) < 1) return;
  if (ui::GComponent* parent = container_->Parent()) parent->AddChildToFront(container_);
  // The pick-up tween would pull the container back to the first touch point, so it is stopped
  // before the drag sets positions.
  if (ui::TweenManager* tw = Tweens()) tw->Kill(container_);
  touchState_ = 1;
  UpdatePreview();
  container_->SetXY(p.x + liftOffset_.x, p.y + liftOffset_.y);
}

// Undoes the model changes of UpdatePreview. The preview cells were free before, so NONE restores
// them. FinishDrop empties preview_ itself, or a later call here would wipe the cells it has just
// filled.
void ElsGroupUI::ClearPreview() {
  ElsBoardModel& model = board_.Model();
  for (int cell : preview_) model.SetStatus(cell, CellStatus::NONE);
  preview_.Clear();
  for (int cell : lineCells_) model.LinePreviewOff(cell);
  lineCells_.Clear();
  lines_ = 0;
}

void ElsGroupUI::UpdatePreview() {
  if (cells_.empty() || !cells_[0]->Box()) return;
  ui::GButton* first = cells_[0]->Box();
  const ui::Vec2 root = container_->LocalToRoot(first->Position());
  const int anchor = board_.NearestFree(ToPanel(root.x, root.y));
  // An unchanged anchor is skipped, even if the shape did not fit there. Code that clears the
  // preview elsewhere must therefore set anchor_ to -1, as Clear and FinishDrop do, or the same
  // spot would get no new preview.
  if (anchor == anchor_) return;
  anchor_ = anchor;
  ClearPreview();
  if (anchor < 0) return;
  if (!TryPlace(anchor, false)) return;
  ElsBoardModel& model = board_.Model();
  for (int cell : preview_) model.Highlight(cell, colour_);
  lines_ = model.ScanFullLines(lineCells_);
  for (int cell : lineCells_) model.LinePreviewOn(cell, colour_);
}

bool ElsGroupUI::TryPlace(int anchor, bool testOnly) {
  const ElsRotation* rot = Rotation();
  if (!rot) return false;
  ElsCellList scratch;
  // A test writes to a throwaway list, so the preview shown on the board stays as it is.
  ElsCellList& into = testOnly ? scratch : preview_;
  return board_.Model().TryPlace(*rot, ElsBoardModel::ColumnOf(anchor), ElsBoardModel::RowOf(anchor), testOnly, into);
}

void ElsGroupUI::OnTouchEnd(ui::EventContext* ctx) {
  if (!container_ || containerLife_.expired() || touchState_ == -1 || touchState_ == 2) return;
  if (ctx) ctx->StopPropagation();
  touchState_ = 2;
  if (ui::TweenManager* tw = Tweens()) tw->Kill(container_);
  if (!preview_.Empty())
    Drop();
  else
    SlideBack();
}

void ElsGroupUI::Drop() {
  MsgBus::PlayClipSound("1010-方块落下", 1);
  ElsBoardModel& model = board_.Model();
  // The cells stay reserved through the 0.15 s drop and the 0.25 s landing, until FinishDrop frees
  // and fills them. placed_ is set at once, so the window does not pick the shape up again
  // meanwhile.
  for (int cell : preview_) model.SetReserved(cell, true);
  placed_ = true;
  // anchor_ is the cell of the shape's first unit, but the container's origin is the shape's
  // centre, so the centre offset is taken off: a row of three ends 1.5 Pitch right of the cell's
  // left edge.
  const ui::Vec2 at = board_.CellPosition(anchor_);
  std::weak_ptr<int> life = life_;
  container_->TweenMove({at.x - centreOffset_.x, at.y - centreOffset_.y}, kDropSeconds)
      .SetEase(ui::EaseType::Linear)
      .OnComplete([this, life](ui::GTweener&) {
        if (life.expired()) return;
        ScaleCells(HeldCellScale, 1, kLandSeconds, true);
        ui::TweenManager* tw = Tweens();
        if (!tw) return FinishDrop();
        tw->DelayedCall(kLandSeconds).SetLife(life).OnComplete([this, life](ui::GTweener&) {
          if (!life.expired()) FinishDrop();
        });
      });
}

void ElsGroupUI::SlideBack() {
  container_->TweenScale({TrayScale, TrayScale}, kHomeSeconds).SetEase(ui::EaseType::Linear);
  container_->TweenMove(home_, kHomeSeconds).SetEase(ui::EaseType::Linear);
  ScaleCells(HeldCellScale, 1, kHomeSeconds, false);
  std::weak_ptr<int> life = life_;
  if (ui::TweenManager* tw = Tweens())
    tw->DelayedCall(kHomeSeconds).SetLife(life).OnComplete([this, life](ui::GTweener&) {
      // A shape picked up again within the 0.1 s has state 0 or 1 and must stay in front.
      if (life.expired() || containerLife_.expired() || touchState_ != 2) return;
      if (ui::GComponent* parent = container_->Parent()) parent->SendToBack(container_);
    });
  MsgBus::PlayClipSound("1010-松手方块滑下", 1);
}

ui::Vec2 ElsGroupUI::PopPoint() const {
  ui::Vec2 p = container_->Position();
  ui::GRoot* root = ui::GRoot::Current();
  const float width = root ? root->Width() : 720;
  p.x = std::min(std::max(p.x, PopLeft), width - PopRight);
  // With two or more lines, a point within PraiseClear of the praise on both axes is moved up to
  // the edge of that square, so the text keeps clear of it.
  if (lines_ > 1 && p.x > praise_.x - PraiseClear && p.x < praise_.x + PraiseClear && p.y > praise_.y - PraiseClear &&
      p.y < praise_.y + PraiseClear)
    p.y = praise_.y - PraiseClear;
  return p;
}

void ElsGroupUI::FinishDrop() {
  ElsBoardModel& model = board_.Model();
  for (int cell : preview_) model.SetReserved(cell, false);
  int bonus = 0;
  if (lines_ > 0) {
    MsgBus::PlayClipSound("1010-方块消除", 1);
    bonus = ElsBoardModel::LineBonus(lines_);
    MsgBus::PostTaskType(MsgId::CompleteTask, ElsTask::Bom_Block, lineCells_.Size(), 1);
    const ui::Vec2 at = board_.Panel().LocalToRoot(PopPoint());
    std::string text = "+";
    text += std::to_string(bonus);
    if (ui::GRoot* root = ui::GRoot::Current()) PopTxt::Play(at.x, at.y, text, kPopHold, kPopStyle, root, 1);
  }
  // Fill first, clear second: a placed cell in a full line is in both lists and must end up empty.
  // The other order would leave it filled.
  for (int cell : preview_) model.SetStatus(cell, CellStatus::FILL);
  for (int cell : lineCells_) board_.FlyAway(cell);
  const int cells = preview_.Size();
  const int lines = lines_;
  preview_.Clear();
  lineCells_.Clear();
  lines_ = 0;
  anchor_ = -1;
  ReleaseCells(parked_);
  ReleaseCells(cells_);
  placed_ = true;
  // Posted last, with the counts copied beforehand, so a handler that runs at once finds the view
  // spent and its lists empty.
  MsgBus::PostInt3(MsgId::ElsAddScore, cells, bonus, lines);
  MsgBus::PostInt(MsgId::RefashButtom, slot_);
}

void ElsGroupUI::SetGrayed(bool gray) {
  grayed_ = gray;
  for (ElsUnitUI* c : cells_) c->SetGrayedNow(gray);
}

// Moves the old cells out of sight without releasing them. parked_ holds them until ShowGroup's
// last step, FinishDrop, Clear or the destructor returns them to the pool, and the emptied cells_
// keeps Setup from doing so early.
void ElsGroupUI::ParkCells() {
  for (ElsUnitUI* c : cells_) {
    if (ui::GButton* box = c->Box()) box->SetXY(kPark, kPark);
    parked_.push_back(c);
  }
  cells_.clear();
}

// placed_ = true stands for an empty slot here: touches pass it over and LayOut may fill it.
void ElsGroupUI::Clear() {
  ClearPreview();
  anchor_ = -1;
  ReleaseCells(cells_);
  ReleaseCells(parked_);
  placed_ = true;
  grayed_ = false;
}

void ElsGroupUI::ShowGroup(float x, float y, int slot) {
  if (!container_ || containerLife_.expired() || cells_.empty()) return;
  ui::TweenManager* tw = Tweens();
  if (!tw) return;
  // The tray slot is home from now on: a shape let go slides back there.
  home_ = {x, y};
  container_->SetScale(1, 1);
  ui::GButton* first = cells_[0]->Box();
  ui::GComponent* light = nullptr;
  if (std::unique_ptr<ui::GObject> made = effects::CreateComponent("Game", "lightCom"); made && first) {
    made->SetTouchable(false);
    made->SetXY(first->X() + Pitch / 2, first->Y() + Pitch / 2);
    light = static_cast<ui::GComponent*>(container_->AddChildAt(std::move(made), 0));
    if (ui::Transition* turn = light->GetTransition("turn")) turn->Play();
  }
  MsgBus::PlayClipSound("1010-3个方块出现", 1);
  std::weak_ptr<int> life = life_;
  // An empty token counts as expired, so a light that could not be made is not disposed of later.
  std::weak_ptr<void> lightLife = light ? light->LifeToken() : std::weak_ptr<void>();
  if (!first) return;
  first->TweenScale({1.2f, 1.2f}, 0.2f).SetEase(ui::EaseType::BackOut);
  tw->DelayedCall(0.2f + 0.6f).SetLife(life).OnComplete([this, life, x, y, slot, light, lightLife](ui::GTweener&) {
    if (life.expired() || containerLife_.expired()) return;
    // The move starts at 0.8 s and takes 1 s; the shrinking waits another 0.8 s and takes 0.2 s,
    // so both end at 1.8 s, and the clean-up follows at 1.9 s. Tying the sound to slot 0 makes
    // three arriving blocks play it once.
    container_->TweenMove({x, y}, 1).SetEase(ui::EaseType::BackIn).OnComplete([slot](ui::GTweener&) {
      if (slot == 0) MsgBus::PlayClipSound("1010-3个方块出现", 1);
    });
    container_->TweenScale({TrayScale, TrayScale}, 0.2f).SetDelay(0.8f);
    if (ui::TweenManager* t = Tweens())
      t->DelayedCall(1.1f).SetLife(life).OnComplete([this, life, light, lightLife](ui::GTweener&) {
        if (life.expired()) return;
        ReleaseCells(parked_);
        if (!lightLife.expired()) light->Dispose();
        if (!cells_.empty())
          if (ui::GButton* b = cells_[0]->Box()) b->SetScale(1, 1);
      });
  });
}

}  // namespace pl
