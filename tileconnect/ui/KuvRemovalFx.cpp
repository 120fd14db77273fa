/*
 * Plays the hammer, rocket and saucer flights of a removal on the UI root. Hammers and saucers are
 * taken from a spare list or created, reset, flown by tweens or by the tick, then parked far off
 * the screen and put back. The root owns the pieces, so the lists hold plain pointers, and Forget
 * must run when that tree goes. Callbacks that may outlast it check a weak pointer to life_ before
 * touching the lists.
 */
#include "tileconnect/ui/KuvRemovalFx.h"

#include <algorithm>

#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/UIRocket.h"
#include "framework/ui/UIUtil.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/Package.h"
#include "ui/Transition.h"

namespace pl {
namespace {

// Gives null without a UI root or when the component cannot be made, so callers check. The plain
// pointer is read before the move because AddChild takes the ownership.
ui::GComponent* CreateOnRoot(const char* component) {
  ui::GRoot* root = ui::GRoot::Current();
  if (!root) return nullptr;
  std::unique_ptr<ui::GComponent> made = root->Packages().Create<ui::GComponent>("Game", component);
  if (!made) return nullptr;
  ui::GComponent* comp = made.get();
  root->AddChild(std::move(made));
  comp->SetTouchable(false);
  UIUtil::SetLayer(*comp, ScreenInfo::FlyLayer);
  return comp;
}

// A reused piece keeps the position, scale and visibility it was parked with, so callers set them
// again.
ui::GComponent* Take(std::vector<ui::GComponent*>& pool, const char* component) {
  if (pool.empty()) return CreateOnRoot(component);
  ui::GComponent* c = pool.back();
  pool.pop_back();
  return c;
}

}  // namespace

// Replacing life_ expires the weak pointers held by pending callbacks. This matters for a landed
// saucer, whose callback keeps a plain pointer to a Ufo that is freed here.
void KuvRemovalFx::Forget() {
  ufos_.clear();
  spareHammers_.clear();
  spareSaucers_.clear();
  life_ = std::make_shared<int>(0);
}

ui::GComponent* KuvRemovalFx::TakeHammer() { return Take(spareHammers_, "ChuiZi"); }

ui::GComponent* KuvRemovalFx::TakeSaucer() { return Take(spareSaucers_, "UFOCom"); }

void KuvRemovalFx::PlayHammer(Vec2 from, Vec2 to, std::function<void()> arrive) {
  ui::GRoot* root = ui::GRoot::Current();
  ui::GComponent* hammer = TakeHammer();
  // Without a hammer to show, arrive still runs, at once, so the caller's removal is not left
  // hanging.
  if (!root || !hammer) {
    if (arrive) arrive();
    return;
  }
  hammer->SetVisible(true);
  hammer->SetPivot(0.5f, 0.5f, true);
  hammer->SetXY(from.x, from.y);
  hammer->SetScale(0, 0);
  std::weak_ptr<void> life = hammer->LifeToken();
  std::weak_ptr<void> alive = life_;
  // Growing and flying start together: full size at 0.2 s, at the target at 0.6 s, where "show"
  // starts, and the strike at 1.05 s, which leaves 0.45 s for the swing.
  root->Tweens().Scale(*hammer, {1, 1}, HammerGrow).SetTarget(hammer).SetLife(life);
  root->Tweens()
      .Move(*hammer, {to.x, to.y}, HammerFly)
      .SetTarget(hammer)
      .SetLife(life)
      .OnComplete([hammer](ui::GTweener&) {
        if (ui::Transition* t = hammer->GetTransition("show")) t->Play();
      });
  root->Tweens().DelayedCall(HammerHit).SetLife(life).OnComplete(
      [this, hammer, alive, arrive = std::move(arrive)](ui::GTweener&) {
        hammer->SetXY(ParkPos, ParkPos);
        hammer->SetVisible(false);
        // After Forget the hammer is not pooled again, but arrive is still called.
        if (!alive.expired()) spareHammers_.push_back(hammer);
        if (arrive) arrive();
      });
}

void KuvRemovalFx::PlayRocket(Vec2 from, Vec2 to, std::function<void()> arrive) {
  // arrive is passed as a copy because it is needed again here when Play returns false.
  if (!UIRocket::Play(from, to, arrive) && arrive) arrive();
}

void KuvRemovalFx::LaunchUfo(Vec2 start, Vec2 target, IRandomSource& random) {
  auto ufo = std::make_unique<Ufo>();
  ufo->flight.Launch(start, target, random);
  ufo->view = TakeSaucer();
  if (ufo->view) {
    // Without a view the life token stays empty and counts as expired, so TickUfo flies the saucer
    // unseen and still posts its message.
    ufo->life = ufo->view->LifeToken();
    ufo->view->SetVisible(true);
    ufo->view->SetPivot(0.5f, 0.5f, true);
    ufo->view->SetXY(start.x, start.y);
    ufo->view->SetScale(0, 0);
  }
  MsgBus::PlayClipSound("KUV_飞碟", 1);
  ufos_.push_back(std::move(ufo));
}

void KuvRemovalFx::TickUfo(float elapsedMs) {
  for (auto& u : ufos_) {
    // A landed saucer stays in the list until "light" ends; skipping it keeps KUV_UFO3Box to one
    // post per saucer.
    if (u->landed) continue;
    const bool arrived = u->flight.Advance(elapsedMs);
    ui::GComponent* view = u->life.expired() ? nullptr : u->view;
    if (view) {
      view->SetXY(u->flight.Position().x, u->flight.Position().y);
      view->SetScale(u->flight.Scale(), u->flight.Scale());
    }
    if (!arrived) continue;
    u->landed = true;
    Ufo* self = u.get();
    std::weak_ptr<void> alive = life_;
    auto finish = [this, self, alive] {
      if (alive.expired()) return;
      self->done = true;
      if (!self->life.expired() && self->view) {
        self->view->SetXY(ParkPos, ParkPos);
        spareSaucers_.push_back(self->view);
      }
    };
    ui::Transition* light = view ? view->GetTransition("light") : nullptr;
    // Posted on arrival, without waiting for the light to finish.
    MsgBus::PostNil(MsgId::KUV_UFO3Box);
    if (light)
      light->Play(finish, 1);
    else
      finish();
  }
  // finish only marks a saucer as done, and the erasing waits until the loop is over, because
  // without a light finish runs inside that loop.
  ufos_.erase(std::remove_if(ufos_.begin(), ufos_.end(), [](const auto& u) { return u->done; }), ufos_.end());
}

}  // namespace pl
