/*
 * Keeps a pooled cell and its button in step. Create takes a cell from the pool and puts its
 * button on a parent; the setters store their value before touching the button, so a cell without
 * one still holds its state. Fly moves the cell on a timer until it has left the screen and then
 * releases it. Reset ends the flight, clears the button's transforms and takes it off its parent,
 * and by replacing use_ it silences callbacks left from the previous use.
 */
#include "blockpuzzle/ui/ElsUnitUI.h"

#include "blockpuzzle/ElsBoardModel.h"
#include "engine/Log.h"
#include "framework/pool/ObjectPool.h"
#include "framework/time/TimeMgr.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/Transition.h"

namespace pl {
namespace {

constexpr float kPark = -5000;
constexpr float kFlyTurnSeconds = 2;

void SetPage(ui::GButton& box, const char* controller, int page) {
  if (ui::Controller* c = box.GetController(controller)) c->SetSelectedIndex(page);
}

}  // namespace

// Defined here, where GObject is complete, since parked_ has to be able to delete it.
ElsUnitUI::~ElsUnitUI() = default;

// box_ only refers to the button; parked_ owns it until a parent takes it. On failure the result
// is null and the next call tries again.
ui::GButton* ElsUnitUI::EnsureBox() {
  if (ui::GButton* b = box_.Get()) return b;
  std::unique_ptr<ui::GObject> made = effects::CreateComponent("Game", "elsunit");
  if (!made || made->Type() != ui::ObjectType::Button) {
    engine::Log::Error("没查到：Game/elsunit");
    return nullptr;
  }
  made->SetPivot(0.5f, 0.5f);
  made->SetTouchable(false);
  made->SetXY(kPark, kPark);
  box_.Set(static_cast<ui::GButton*>(made.get()));
  parked_ = std::move(made);
  return box_.Get();
}

ElsUnitUI* ElsUnitUI::Create(int index, int x, int y, ui::GComponent* parent, ui::Vec2 pos, int colour) {
  auto* cell = ObjectPool::Get<ElsUnitUI>();
  cell->_Index = index;
  cell->_X = x;
  cell->_Y = y;
  if (ui::GButton* box = cell->EnsureBox()) {
    if (parent) {
      if (cell->parked_)
        parent->AddChild(std::move(cell->parked_));
      else
        parent->Adopt(*box);
    }
    box->SetXY(pos.x, pos.y);
  }
  cell->status_ = CellStatus::READY;  // forces the page write below
  cell->SetStatus(CellStatus::NONE, colour);
  return cell;
}

void ElsUnitUI::SetStatus(CellStatus status) {
  status_ = status;
  if (status == CellStatus::FILL) SetTip(Tips::NONE);
  ui::GButton* box = box_.Get();
  if (!box) return;
  SetPage(*box, "Status", static_cast<int>(status));
  box->SetAlpha(status == CellStatus::HIGHLIGHT ? HighlightAlpha : 1.0f);
}

void ElsUnitUI::SetStatus(CellStatus status, int colour) {
  SetColour(colour);
  SetStatus(status);
}

void ElsUnitUI::SetColour(int colour) {
  colour_ = colour;
  if (ui::GButton* box = box_.Get()) SetPage(*box, "color", colour);
}

void ElsUnitUI::SetTip(Tips tip) {
  tip_ = tip;
  ui::GButton* box = box_.Get();
  if (!box) return;
  SetPage(*box, "Tips", static_cast<int>(tip));
  ui::Transition* show = box->GetTransition("show");
  if (!show) return;
  if (tip == Tips::NONE)
    show->Stop();
  else
    show->PlayIfIdle();
}

// The tip goes last because FILL clears it: for a FILL cell that has a tip, SetStatus sets tip_ to
// NONE and the last comparison puts the tip back.
void ElsUnitUI::Mirror(const ElsCell& cell) {
  if (cell.colour != colour_) SetColour(cell.colour);
  if (cell.status != status_) SetStatus(cell.status);
  if (cell.tip != tip_) SetTip(cell.tip);
}

void ElsUnitUI::SetGrayedNow(bool gray) {
  if (ui::GButton* box = box_.Get()) box->SetGrayed(gray);
}

// A delay of zero or less, or a missing root, applies the change at once. Otherwise a Reset before
// the delay ends cancels it, so it cannot gray the cell's next use.
void ElsUnitUI::SetGray(float delay, bool gray) {
  ui::GRoot* root = ui::GRoot::Current();
  if (!root || delay <= 0) return SetGrayedNow(gray);
  std::weak_ptr<int> use = use_;
  root->Tweens().DelayedCall(delay).SetLife(use).OnComplete([this, use, gray](ui::GTweener&) {
    if (!use.expired()) SetGrayedNow(gray);
  });
}

void ElsUnitUI::Fly(float width, float height, IElsRandom& random) {
  ui::GButton* box = box_.Get();
  TimeMgr* time = TimeMgr::Instance();
  if (!box || !time) {
    ObjectPool::Release(this);
    return;
  }
  speedY_ = -160;
  // An odd draw flies left, an even one right. The same sign sets the spin: a draw of 20 going
  // left turns by 20 × -1 × 5 = -100 degrees.
  direction_ = random.Range(1, 100) % 2 != 0 ? -1 : 1;
  rotationDone_ = false;
  const float turn = static_cast<float>(random.Range(15, 50) * direction_ * 5);
  std::weak_ptr<int> use = use_;
  box->TweenRotate(box->Rotation() + turn, kFlyTurnSeconds).SetLife(use).OnComplete([this, use](ui::GTweener&) {
    if (!use.expired()) rotationDone_ = true;
  });
  SetStatus(CellStatus::FLY);
  flyClock_ = time;
  flyTimer_ = time->AddInterval(
      [this, use, width, height](int, float) {
        ui::GButton* b = box_.Get();
        if (use.expired() || !b) return;
        b->SetX(b->X() + timeFactor_ * speedX_ * static_cast<float>(direction_));
        // The first tick lifts the cell by 0.16 × 155 = 24.8; after 32 ticks speedY_ is 0 and the
        // fall begins, while x shifts by 1.6 a tick.
        speedY_ += 5;
        b->SetY(b->Y() + timeFactor_ * speedY_);
        const ui::Vec2 at = b->LocalToRoot({0, 0});
        // A cell flying left ends by dropping below the height. The release stays the last
        // statement, since the cell may not be touched after it.
        if ((at.x > width || at.y > height) && rotationDone_) ObjectPool::Release(this);
      },
      FlyIntervalMs, -1);
}

void ElsUnitUI::StopFlight() {
  if (!flyTimer_) return;
  // The clock owns its timers: one that has gone (a finished app) took this one with it.
  if (TimeMgr::Instance() == flyClock_) TimeMgr::Stop(flyTimer_);
  flyTimer_ = nullptr;
  flyClock_ = nullptr;
}

void ElsUnitUI::Reset() {
  StopFlight();
  use_ = std::make_shared<int>(0);
  _Index = 0;
  _X = -1;
  _Y = -1;
  ui::GButton* box = box_.Get();
  if (!box) return;
  if (ui::GRoot* root = ui::GRoot::Current()) root->Tweens().Kill(box);
  box->SetGrayed(false);
  box->SetScale(1, 1);
  box->SetRotation(0);
  status_ = CellStatus::READY;
  SetStatus(CellStatus::NONE);
  SetTip(Tips::NONE);
  // RemoveChild hands the ownership back, so the button outlives the parent in parked_; a button
  // without a parent is there already.
  if (box->Parent()) parked_ = box->Parent()->RemoveChild(box);
  box->SetXY(kPark, kPark);
}

}  // namespace pl
