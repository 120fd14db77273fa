/*
 * Plays a list of timed property changes, driven by a ticker in the root's tween manager that is
 * registered with the transition as its target. That registration is also what counts as playing,
 * so there is no separate flag. Each tick moves the elapsed time on and applies every item started
 * by then, and finishing or stopping kills the ticker before the callback runs.
 */
#include "ui/Transition.h"

#include <algorithm>

#include "ui/GComponent.h"
#include "ui/GRoot.h"

namespace ui {

Transition::~Transition() {
  // The ticker's update captures this, so it must not outlive the transition.
  if (GRoot* root = GRoot::Current()) root->Tweens().Kill(this);
}

void Transition::AddItem(const TransitionItem& added) {
  TransitionItem item = added;
  if (item.target) item.life = item.target->LifeToken();
  // upper_bound inserts after items of equal time, so these keep the order they were added in and
  // the later one wins in ApplyAt.
  auto pos = std::upper_bound(items_.begin(), items_.end(), item.time,
                              [](float t, const TransitionItem& i) { return t < i.time; });
  items_.insert(pos, item);
}

float Transition::TotalDuration() const {
  float total = 0;
  for (const auto& i : items_) total = std::max(total, i.time + i.duration);
  return total;
}

bool Transition::IsPlaying() const {
  GRoot* root = GRoot::Current();
  return root && root->Tweens().IsTweening(this);
}

void Transition::ApplyItem(const TransitionItem& item, float progress) {
  GObject* o = item.target;
  if (!o || item.life.expired()) return;
  float e = item.duration > 0 ? Evaluate(item.ease, progress) : 1.0f;
  Vec2 v = item.duration > 0 ? item.from + (item.to - item.from) * e : item.to;
  switch (item.prop) {
    case TransitionProp::XY: o->SetXY(v.x, v.y); break;
    case TransitionProp::Scale: o->SetScale(v.x, v.y); break;
    case TransitionProp::Alpha: o->SetAlpha(v.x); break;
    case TransitionProp::Rotation: o->SetRotation(v.x); break;
    case TransitionProp::Size: o->SetSize(v.x, v.y); break;
    case TransitionProp::Visible: o->SetVisible(item.visible); break;
  }
}

void Transition::ApplyAt(float t) {
  // Items are sorted by start time, so a later item of the same property wins.
  for (const auto& item : items_) {
    // Relies on the sort order. Items that have not started are left untouched, so their targets
    // keep whatever value they had, also when a loop restarts at 0.
    if (t < item.time) break;
    float p = item.duration > 0 ? std::min(1.0f, (t - item.time) / item.duration) : 1.0f;
    ApplyItem(item, p);
  }
}

void Transition::Complete() {
  if (GRoot* root = GRoot::Current()) root->Tweens().Kill(this);
  // The callback is moved out first so that it may call Play again without its new callback being
  // cleared. No member is used after the call.
  auto fn = std::move(onComplete_);
  onComplete_ = nullptr;
  if (fn) fn();
}

void Transition::Advance(GTweener&, float dt) {
  if (delay_ > 0) {
    delay_ -= dt;
    if (delay_ > 0) return;
    // Time left over from the delay counts towards playing: delay 0.1 with a tick of 0.25 leaves
    // 0.15.
    dt = -delay_;
    delay_ = 0;
    ApplyAt(0);
  }
  elapsed_ += dt;
  float total = TotalDuration();
  // One long tick can finish several plays: with a total of 1, elapsed 2.3 and three plays left,
  // two complete and 0.3 carries into the third. A negative count is never reduced and so loops,
  // but a zero total completes at once, since it would otherwise spin here forever.
  while (elapsed_ >= total) {
    ApplyAt(total);
    if (playsLeft_ > 0) --playsLeft_;
    if (playsLeft_ == 0 || total <= 0) {
      Complete();
      return;
    }
    elapsed_ -= total;
    ApplyAt(0);
  }
  ApplyAt(elapsed_);
}

void Transition::Play(std::function<void()> onComplete, int times, float delay) {
  GRoot& root = GRoot::Instance();
  // Restarting drops the earlier run, and its callback is replaced without being called.
  root.Tweens().Kill(this);
  onComplete_ = std::move(onComplete);
  playsLeft_ = times == 0 ? times_ : times;
  if (playsLeft_ == 0) playsLeft_ = 1;
  delay_ = delay;
  elapsed_ = 0;
  if (delay_ <= 0) ApplyAt(0);
  root.Tweens().Ticker().SetTarget(static_cast<const void*>(this)).SetLife(owner_.LifeToken())
      .OnUpdate([this](GTweener& t) { Advance(t, t.DeltaTime()); });
}

void Transition::PlayIfIdle(std::function<void()> onComplete) {
  if (!IsPlaying()) Play(std::move(onComplete));
}

void Transition::Stop(bool setToComplete, bool processCallback) {
  if (!IsPlaying()) return;
  GRoot::Instance().Tweens().Kill(this);
  if (setToComplete) ApplyAt(TotalDuration());
  auto fn = std::move(onComplete_);
  onComplete_ = nullptr;
  if (processCallback && fn) fn();
}

}  // namespace ui
