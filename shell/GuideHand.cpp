/*
 * Runs a hand-and-ripple hint as a chain of callbacks. ShowTap moves the hand, plays a press,
 * shows the ripple, calls the callback and starts the next pass; ShowMove builds a repeated drag
 * on top of a single tap. The stages compare a captured generation number with the current one and
 * give up once StopGuide has raised it. The owner is the window the loop started on, and FollowTop
 * hides both objects while another window is on top.
 */
#include "shell/GuideHand.h"

#include "engine/Log.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/EffectVisual.h"
#include "framework/ui/WndMgr.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/Transition.h"

namespace pl {
namespace {

constexpr const char* kPackage = "UtilsPkg";
constexpr float kMoveSeconds = 0.3f;
constexpr float kPlay3Pause = 0.2f;
constexpr float kPark = -5000;

// The two objects live in the UI tree; these only point at them while they exist.
VisualRef<ui::GComponent>& HandRef() {
  static VisualRef<ui::GComponent> ref;
  return ref;
}
VisualRef<ui::GComponent>& RippleRef() {
  static VisualRef<ui::GComponent> ref;
  return ref;
}

ui::GComponent* Create(const char* component) {
  ui::GComponent* obj = effects::CreateComponentOnRoot(kPackage, component);
  if (obj == nullptr) return nullptr;
  // The hint lies above the windows, so it must let touches through to what it points at.
  obj->SetTouchable(false);
  obj->SetRenderLayer(ScreenInfo::TipLayer);
  return obj;
}

}  // namespace

ui::GComponent* GuideHand::Hand() { return HandRef().Get(); }
ui::GComponent* GuideHand::RippleObject() { return RippleRef().Get(); }

bool GuideHand::EnsureObjects() {
  if (ui::GRoot::Current() == nullptr) {
    engine::Log::Error("GuideHand: no UI root");
    return false;
  }
  if (!HandRef()) HandRef().Set(Create("Guide"));
  if (!RippleRef()) {
    RippleRef().Set(Create("fasan"));
    if (ui::GComponent* r = RippleRef().Get()) r->SetXY(-1000, -1000);
  }
  // Objects made just now must take on the current covered state, or they would show over a
  // covering window.
  ApplyCover();
  return HandRef() && RippleRef();
}

void GuideHand::ApplyCover() {
  for (ui::GComponent* obj : {Hand(), RippleObject()})
    if (obj) obj->SetVisible(!covered_);
}

void GuideHand::FollowTop(const IWnd* top) {
  // Without an owner nothing counts as covering, so the objects stay visible.
  const bool covered = owner_ != nullptr && top != owner_;
  if (covered == covered_) return;
  covered_ = covered;
  ApplyCover();
}

// playCount is the number of passes left: each pass ends by calling this again with one fewer, and
// 0 stops the chain. Later passes use press type 1, whatever the first one used.
void GuideHand::ShowTap(float x, float y, Callback callback, int playCount, int dianjiType) {
  if (playCount <= 0) return;
  stopped_ = false;
  // Passes of a running loop keep the window it started on.
  if (owner_ == nullptr)
    if (WndMgr* windows = WndMgr::Instance()) owner_ = windows->TopShowing();
  if (!EnsureObjects()) return;
  ui::GComponent* hand = Hand();
  ui::GComponent* ripple = RippleObject();
  effects::PutOnRoot(*ripple);
  effects::PutOnRoot(*hand);
  // StopGuide parks the hand far to the left, so an X below 1 means it is off screen. It is then
  // placed on the target at once and does not slide in from there.
  if (hand->X() < 1) hand->SetXY(x, y);
  const int gen = generation_;
  hand->TweenMove({x, y}, kMoveSeconds).OnComplete([=](ui::GTweener&) {
    if (gen != generation_) return;
    ui::GComponent* h = Hand();
    if (h == nullptr) return;
    const char* name = dianjiType == 1 ? "play1" : dianjiType == 2 ? "play2" : "play3";
    ui::Transition* press = h->GetTransition(name);
    if (press == nullptr) {
      engine::Log::Error(std::string("GuideHand: no transition ") + name);
      return;
    }
    if (dianjiType == 1 || dianjiType == 2) {
      press->Play([=] { AfterPress(x, y, callback, playCount, gen); });
    } else {
      press->Play([=] {
        if (gen != generation_) return;
        Ripple(x, y);
        ui::GRoot* root = ui::GRoot::Current();
        if (root == nullptr) return;
        root->Tweens().DelayedCall(kPlay3Pause).OnComplete([=](ui::GTweener&) {
          if (gen != generation_) return;
          if (callback) callback();
          // The callback may have stopped the guide.
          if (gen == generation_) ShowTap(x, y, callback, playCount - 1, 1);
        });
      });
    }
  });
}

void GuideHand::AfterPress(float x, float y, Callback callback, int playCount, int gen) {
  if (gen != generation_) return;
  Ripple(x, y);
  // The generation is tested again around the callback, because the guide may be stopped from
  // inside it.
  if (gen != generation_) return;
  if (callback) callback();
  if (gen == generation_) ShowTap(x, y, callback, playCount - 1, 1);
}

void GuideHand::Ripple(float x, float y) {
  if (!EnsureObjects()) return;
  ui::GComponent* ripple = RippleObject();
  ripple->SetXY(x, y);
  ui::Transition* show = ripple->GetTransition("show");
  // A ripple still playing is left to finish at its new position and is not restarted.
  if (show == nullptr || show->IsPlaying()) return;
  effects::PutOnRoot(*ripple);
  show->Play();
}

void GuideHand::ShowMove(float startX, float startY, float endX, float endY, float duration, int count, bool force,
                         int kind) {
  // The loop's own repeats pass force as false, so a stop ends them. After a stop, only a forced
  // call starts a new drag.
  if (count <= 0 || (stopped_ && !force)) return;
  // A forced start is a new loop: it belongs to the window on top now, even if the window of
  // an earlier loop went without stopping it.
  if (force) owner_ = nullptr;
  const int gen = generation_;
  // With a play count of 1 the tap runs its callback once, then calls itself with 0 and returns,
  // so no second tap moves the hand during the drag. The callback starts that drag, and its end
  // begins the next round with count - 1.
  ShowTap(
      startX, startY,
      [=] {
        ui::GComponent* hand = Hand();
        if (hand == nullptr || gen != generation_) return;
        hand->TweenMove({endX, endY}, duration).OnComplete([=](ui::GTweener&) {
          if (gen != generation_) return;
          ShowMove(startX, startY, endX, endY, duration, count - 1, false, kind);
        });
      },
      1, kind);
}

void GuideHand::StopGuide() {
  stopped_ = true;
  // Callbacks already waiting hold the old number, so they return at their check and start no
  // further pass.
  ++generation_;
  owner_ = nullptr;
  covered_ = false;
  ApplyCover();
  ui::GComponent* hand = Hand();
  if (hand == nullptr) return;
  // The tweens are killed before the hand is parked; a move still running would pull it back on
  // screen.
  if (ui::GRoot* root = ui::GRoot::Current()) root->Tweens().Kill(hand);
  hand->SetXY(kPark, kPark);
  if (ui::GComponent* ripple = RippleObject()) ripple->SetXY(kPark, kPark);
  for (const char* name : {"play1", "play3"})
    if (ui::Transition* t = hand->GetTransition(name)) t->Stop();
}

}  // namespace pl
