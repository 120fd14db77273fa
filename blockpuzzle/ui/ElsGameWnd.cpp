/*
 * Connects touches, the shape views and the board on the block-puzzle screen. Build looks up the
 * view's children, wires the touch handlers and makes the board, score bar and praise, which the
 * other methods test for before use. LayOut fills empty or spent slots, touches go to the one held
 * view, and GameOverTest grays shapes without a place and starts the timed end of play.
 * ShowContinueSingles undoes that end with new shapes. Positions pass between different parents
 * through root coordinates.
 */
#include "blockpuzzle/ui/ElsGameWnd.h"

#include <cmath>

#include "blockpuzzle/ElsGroupBase.h"
#include "blockpuzzle/ui/ElsBoard.h"
#include "blockpuzzle/ui/ElsGroupUI.h"
#include "blockpuzzle/ui/ElsPraise.h"
#include "blockpuzzle/ui/ElsScoreBar.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "ui/GComponent.h"
#include "ui/GLoader.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/Package.h"

namespace pl {
namespace {

constexpr const char* kAnchorNames[] = {"r0", "r1", "r2"};
constexpr const char* kStartNames[] = {"p1", "p2", "p3"};
constexpr const char* kBgPackage = "zt_bj_1";

}  // namespace

ElsGameWnd::ElsGameWnd(IElsRandom& random, ElsGuideHand hand) : random_(random), hand_(std::move(hand)) {}

ElsGameWnd::~ElsGameWnd() = default;

void ElsGameWnd::OnOpen() {
  BaseWnd::OnOpen();
  Build();
}

void ElsGameWnd::Build() {
  ui::GComponent* view = GetView();
  for (int i = 0; i < ShapeSlots; ++i) {
    anchors_[static_cast<std::size_t>(i)] = view->GetChild(kAnchorNames[i]);
    starts_[static_cast<std::size_t>(i)] = view->GetChild(kStartNames[i]);
    if (!anchors_[static_cast<std::size_t>(i)] || !starts_[static_cast<std::size_t>(i)])
      engine::Log::Error(std::string("1010AddOneWnd 缺少子对象：") + kAnchorNames[i] + " / " + kStartNames[i]);
  }
  // Without "r0" the radius is 0 and no shape can be picked, since OnBegin asks for a distance
  // strictly below it.
  pickRadius_ = anchors_[0] ? anchors_[0]->Width() : 0;
  panel_ = view->GetChildAs<ui::GComponent>("_GamePanel");
  touchPanel_ = view->GetChild("_TouchPanel");
  ui::GObject* panelImg = view->GetChild("_PanelImg");
  if (!panel_ || !touchPanel_ || !panelImg) {
    engine::Log::Error("1010AddOneWnd 缺少子对象：_GamePanel / _TouchPanel / _PanelImg");
    return;
  }
  touchRest_ = touchPanel_->Position();
  // The handlers hold a weak token next to this, so a touch that arrives after the window is
  // destroyed is ignored.
  std::weak_ptr<int> life = life_;
  touchPanel_->OnTouchBegin([this, life](ui::EventContext& ctx) {
    if (!life.expired()) OnBegin(ctx);
  });
  touchPanel_->OnTouchMove([this, life](ui::EventContext& ctx) {
    if (!life.expired()) OnMove(ctx);
  });
  touchPanel_->OnTouchEnd([this, life](ui::EventContext& ctx) {
    if (!life.expired()) OnEnd(ctx);
  });
  // The views of a closed view went with it; they come back at the next lay out.
  for (auto& v : views_) v.reset();
  // The old board goes after the views, whose destructors still clear previews in its model, and
  // before the new one is made, so its cells are back in the pool by then.
  board_.reset();
  const ui::Vec2 img = panel_->RootToLocal(view->LocalToRoot(panelImg->Position()));
  board_ = std::make_unique<ElsBoard>(*panel_, img, random_);
  scoreBar_ = std::make_unique<ElsScoreBar>(*view);
  praise_ = std::make_unique<ElsPraise>(*view);
  ending_ = false;
  held_ = -1;
}

void ElsGameWnd::RefreshBg() {
  ui::GComponent* view = GetView();
  auto* bg = view ? view->GetChildAs<ui::GLoader>("_Bg") : nullptr;
  ui::GRoot* root = ui::GRoot::Current();
  if (!bg || !root) return;
  // The URL names an item of this package, so the package has to be there before SetURL; it is
  // added only when not yet loaded.
  if (!root->Packages().GetPackage(kBgPackage)) root->Packages().AddPackage(std::string("UI/") + kBgPackage);
  bg->SetURL(std::string("ui://") + kBgPackage + "/" + kBgPackage);
}

bool ElsGameWnd::OnUpdate(float) {
  if (!IsCreated() || !board_) return false;
  TickHint(false);
  return true;
}

ElsGroupUI* ElsGameWnd::View(int slot) const {
  return slot >= 0 && slot < ShapeSlots ? views_[static_cast<std::size_t>(slot)].get() : nullptr;
}

ui::Vec2 ElsGameWnd::AnchorRoot(int slot) const {
  const ui::GObject* a = slot >= 0 && slot < ShapeSlots ? anchors_[static_cast<std::size_t>(slot)] : nullptr;
  if (!a || !a->Parent()) return {};
  return a->Parent()->LocalToRoot(a->Position());
}

ui::Vec2 ElsGameWnd::AnchorPanel(int slot) const {
  const ui::Vec2 r = AnchorRoot(slot);
  return panel_ ? panel_->RootToLocal(r) : r;
}

std::array<const ElsRotation*, ElsGameWnd::ShapeSlots> ElsGameWnd::Waiting() const {
  std::array<const ElsRotation*, ShapeSlots> out{};
  for (int i = 0; i < ShapeSlots; ++i) {
    const ElsGroupUI* v = views_[static_cast<std::size_t>(i)].get();
    if (v && !v->IsPlaced()) out[static_cast<std::size_t>(i)] = v->Rotation();
  }
  return out;
}

void ElsGameWnd::OnBegin(ui::EventContext& ctx) {
  held_ = -1;
  // Starting from the pick radius and asking for d < best finds the nearest waiting shape; on
  // equal distances the lower slot stays.
  float best = pickRadius_;
  for (int i = 0; i < ShapeSlots; ++i) {
    const ElsGroupUI* v = views_[static_cast<std::size_t>(i)].get();
    if (!v || v->IsPlaced()) continue;
    const ui::Vec2 a = AnchorRoot(i);
    const float d = std::hypot(ctx.position.x - a.x, ctx.position.y - a.y);
    if (d < best) {
      best = d;
      held_ = i;
    }
  }
  if (held_ < 0) return;
  ElsGroupUI& v = *views_[static_cast<std::size_t>(held_)];
  v.OnTouchBegin(ctx.position.x, ctx.position.y);
  if (const ElsRotation* r = v.Rotation()) board_->Hint().ShowTipIfSingle(*r);
}

void ElsGameWnd::OnMove(ui::EventContext& ctx) {
  // held_ outlasts the touch, and View(-1) gives null. After the release the shape's own touch
  // state makes further moves do nothing.
  if (ElsGroupUI* v = View(held_)) v->OnTouchMove(ctx.position.x, ctx.position.y);
}

void ElsGameWnd::OnEnd(ui::EventContext& ctx) {
  if (touchPanel_) touchPanel_->SetXY(touchRest_.x, touchRest_.y);
  if (ElsGroupUI* v = View(held_)) v->OnTouchEnd(&ctx);
}

void ElsGameWnd::LayOut(Slots slots) {
  if (!board_ || !panel_) return;
  for (int i = 0; i < ShapeSlots && i < static_cast<int>(slots.size()); ++i) {
    const ElsGroupBase* shape = slots[static_cast<std::size_t>(i)];
    if (!shape) continue;
    auto& v = views_[static_cast<std::size_t>(i)];
    // A new view is set up whatever its placed state, an existing one only when spent, so a shape
    // still waiting is kept. A null slot leaves its view as it is.
    const bool fresh = !v;
    if (fresh) v = std::make_unique<ElsGroupUI>(*board_, praise_ ? praise_->Point() : ui::Vec2{});
    if (!fresh && !v->IsPlaced()) continue;
    v->Clear();
    const ui::Vec2 home = AnchorPanel(i);
    v->Setup(i, shape->_ColorIndex, shape->GetRotations(), shape->_RotateIndex, panel_, home.x, home.y, true);
  }
}

// Judges each waiting shape by itself: if one of two fits, only the other turns gray and play goes
// on. With no shape waiting there is no end of play. Guide mode still grays shapes but does not
// end here, and ending_ keeps a second call from starting the sequence again.
void ElsGameWnd::GameOverTest() {
  if (!board_) return;
  if (!guideMode_) hand_.Stop();
  bool anyWaiting = false;
  bool anyFits = false;
  for (auto& v : views_) {
    if (!v || v->IsPlaced() || !v->Rotation()) continue;
    anyWaiting = true;
    const bool fits = board_->Model().FitsAnywhere(*v->Rotation());
    v->SetGrayed(!fits);
    anyFits = anyFits || fits;
  }
  if (anyFits || !anyWaiting || ending_ || guideMode_) return;
  ui::GComponent* view = GetView();
  ui::GRoot* root = ui::GRoot::Current();
  if (!view || !root) return;
  // Touches stay off until just before Over1010. The board starts graying after 1 s and the
  // message follows 1.3 s later, 2.3 s in all.
  view->SetTouchable(false);
  ending_ = true;
  std::weak_ptr<int> life = life_;
  // The delayed calls are tied to this view through viewLife, and their callbacks check life
  // because they use the window object.
  std::weak_ptr<void> viewLife = view->LifeToken();
  root->Tweens().DelayedCall(GrayDelay).SetLife(viewLife).OnComplete([this, life, viewLife](ui::GTweener&) {
    if (life.expired() || !board_) return;
    MsgBus::PlayClipSound(GraySound, 1);
    board_->GrayInRandomOrder(true);
    if (ui::GRoot* r = ui::GRoot::Current())
      r->Tweens().DelayedCall(OverDelay).SetLife(viewLife).OnComplete([this, life](ui::GTweener&) {
        if (life.expired()) return;
        if (ui::GComponent* v = GetView()) v->SetTouchable(true);
        MsgBus::PostNil(MsgId::Over1010);
      });
  });
}

void ElsGameWnd::ShowContinueSingles(Slots slots) {
  if (!board_ || !panel_) return;
  // Clearing ending_ lets the GameOverTest at the end of this method judge the new shapes afresh.
  ending_ = false;
  board_->GrayInRandomOrder(false);
  MsgBus::PlayClipSound(GraySound, 1);
  MsgBus::PlayClipSound("1010-方块无处可放", 1);
  for (int i = 0; i < ShapeSlots && i < static_cast<int>(slots.size()); ++i) {
    const ElsGroupBase* shape = slots[static_cast<std::size_t>(i)];
    if (!shape) continue;
    auto& v = views_[static_cast<std::size_t>(i)];
    if (!v) v = std::make_unique<ElsGroupUI>(*board_, praise_ ? praise_->Point() : ui::Vec2{});
    // Parked before Setup, which would otherwise release the old cells at once; ShowGroup releases
    // them when its animation is over.
    v->ParkCells();
    const ui::GObject* s = starts_[static_cast<std::size_t>(i)];
    // A missing start marker makes the shape fly in from the panel's (0, 0).
    const ui::Vec2 from = s && s->Parent() ? panel_->RootToLocal(s->Parent()->LocalToRoot(s->Position())) : ui::Vec2{};
    v->Setup(i, shape->_ColorIndex, shape->GetRotations(), shape->_RotateIndex, panel_, from.x, from.y, false);
    const ui::Vec2 home = AnchorPanel(i);
    v->ShowGroup(home.x, home.y, i);
  }
  GameOverTest();
}

// Clear marks a view as spent, so the next LayOut can fill its slot again. With views = 1 only
// slot 0 is emptied and the others keep their shapes.
void ElsGameWnd::NewBoard(bool guideMode, int views) {
  guideMode_ = guideMode;
  if (board_) board_->NewBoard();
  for (int i = 0; i < views && i < ShapeSlots; ++i)
    if (auto& v = views_[static_cast<std::size_t>(i)]) v->Clear();
}

void ElsGameWnd::AfterPlacement() {
  if (!board_) return;
  board_->Hint().ResetCountdown();
  board_->Hint().HideAllTips();
}

void ElsGameWnd::SaveBoard() {
  if (board_) board_->Save();
}

void ElsGameWnd::Praise(int lines) {
  if (praise_) praise_->Show(lines);
}

// The bar takes just the score and the best; the last two arguments are ignored.
void ElsGameWnd::UpdateScoreBar(int score, int best, int, int) {
  if (scoreBar_) scoreBar_->Update(score, best);
}

void ElsGameWnd::TickHint(bool force) {
  if (!board_) return;
  const auto waiting = Waiting();
  board_->Hint().TickHint(waiting, force);
}

void ElsGameWnd::ShowGuideLabel(std::string_view key) {
  if (scoreBar_) scoreBar_->ShowLabel(key);
}

void ElsGameWnd::HideGuideLabel(float delay) {
  if (scoreBar_) scoreBar_->HideLabel(delay);
}

void ElsGameWnd::SetPauseVisible(bool visible) {
  if (scoreBar_) scoreBar_->SetPauseVisible(visible);
}

// The hand starts at slot 1 because the guide is played with the middle shape; both points are in
// root coordinates.
void ElsGameWnd::ShowGuideHand() {
  if (!board_) return;
  hand_.ShowMove(AnchorRoot(1), board_->GuideTarget(), 1.8f, 999, true, 2);
}

}  // namespace pl
