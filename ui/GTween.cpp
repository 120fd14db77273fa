#include "ui/GTween.h"

#include <algorithm>
#include <cmath>

#include "ui/GObject.h"
#include "ui/GRoot.h"

namespace ui {

namespace {
float NextRandom(unsigned& state) {  // [-1, 1]
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state % 20001u) / 10000.0f - 1.0f;
}
}  // namespace

GTweener& GTweener::SetTarget(GObject* obj) {
  target_ = obj;
  if (obj) {
    life_ = obj->LifeToken();
    hasLife_ = true;
  }
  return *this;
}

void GTweener::ApplyValue(unsigned& rng, bool atEnd) {
  if (!object_) return;
  switch (prop_) {
    case TweenProp::X: object_->SetX(value_.x); break;
    case TweenProp::Y: object_->SetY(value_.x); break;
    case TweenProp::XY: object_->SetXY(value_.x, value_.y); break;
    case TweenProp::Scale: object_->SetScale(value_.x, value_.y); break;
    case TweenProp::Alpha: object_->SetAlpha(value_.x); break;
    case TweenProp::Rotation: object_->SetRotation(value_.x); break;
    case TweenProp::Size: object_->SetSize(value_.x, value_.y); break;
    case TweenProp::Shake: {
      float r = std::fabs(amplitude_ * (1 - progress_));
      if (atEnd) r = 0;
      object_->SetXY(start_.x + r * NextRandom(rng), start_.y + r * NextRandom(rng));
      break;
    }
    case TweenProp::None:
    case TweenProp::Ticker: break;
  }
}

void GTweener::Finish() {
  completed_ = true;
  if (prop_ == TweenProp::Shake && object_) object_->SetXY(start_.x, start_.y);
  if (onComplete_) {
    Callback fn = onComplete_;  // the callback may replace itself
    fn(*this);
  }
}

void GTweener::Advance(float dt, unsigned& rng) {
  if (killed_ || completed_) return;
  if (hasLife_ && life_.expired()) {
    killed_ = true;
    return;
  }
  deltaTime_ = dt;
  elapsed_ += dt;
  if (!started_) {
    if (elapsed_ < delay_) return;
    started_ = true;
    if (prop_ == TweenProp::Shake && object_) start_ = object_->Position();
    if (onStart_) {
      Callback fn = onStart_;
      fn(*this);
      if (killed_ || completed_) return;
    }
  }
  if (prop_ == TweenProp::Ticker) {
    if (onUpdate_) {
      Callback fn = onUpdate_;
      fn(*this);
    }
    return;
  }
  float t = elapsed_ - delay_;
  bool ended = false;
  bool reversed = false;
  float local = 1;
  if (duration_ <= 0) {
    ended = true;
  } else {
    long cycle = static_cast<long>(std::floor(t / duration_));
    if (repeat_ >= 0 && cycle > repeat_) {
      ended = true;
      cycle = repeat_;
    } else {
      local = (t - static_cast<float>(cycle) * duration_) / duration_;
    }
    reversed = yoyo_ && (cycle % 2 == 1);
  }
  progress_ = Evaluate(ease_, reversed ? 1 - local : local);
  value_ = start_ + (end_ - start_) * progress_;
  ApplyValue(rng, ended);
  if (onUpdate_) {
    Callback fn = onUpdate_;
    fn(*this);
  }
  if (ended && !killed_ && !completed_) Finish();
}

void GTweener::Kill(bool complete) {
  if (killed_ || completed_) return;
  killed_ = true;  // first, so callbacks that kill again return at once
  if (!complete || (hasLife_ && life_.expired())) return;
  started_ = true;
  bool endsReversed = yoyo_ && repeat_ > 0 && repeat_ % 2 == 1;
  progress_ = endsReversed ? 0.0f : 1.0f;
  value_ = endsReversed ? start_ : end_;
  if (prop_ != TweenProp::Ticker) {
    unsigned unused = 1;
    ApplyValue(unused, true);
    if (onUpdate_) {
      Callback fn = onUpdate_;
      fn(*this);
    }
  }
  Finish();
}

GTweener& TweenManager::Add(TweenProp prop, GObject* obj, Vec2 from, Vec2 to, float duration) {
  auto t = std::make_unique<GTweener>();
  t->prop_ = prop;
  t->object_ = obj;
  t->start_ = from;
  t->end_ = to;
  t->value_ = from;
  t->duration_ = duration;
  if (obj) t->SetTarget(obj);
  tweens_.push_back(std::move(t));
  return *tweens_.back();
}

GTweener& TweenManager::To(float from, float to, float duration) {
  return Add(TweenProp::None, nullptr, {from, 0}, {to, 0}, duration);
}
GTweener& TweenManager::To(Vec2 from, Vec2 to, float duration) {
  return Add(TweenProp::None, nullptr, from, to, duration);
}
GTweener& TweenManager::DelayedCall(float delay) {
  return Add(TweenProp::None, nullptr, {}, {}, 0).SetDelay(delay);
}
GTweener& TweenManager::Ticker() { return Add(TweenProp::Ticker, nullptr, {}, {}, 0); }

GTweener& TweenManager::Move(GObject& o, Vec2 to, float d) { return Add(TweenProp::XY, &o, o.Position(), to, d); }
GTweener& TweenManager::MoveX(GObject& o, float to, float d) { return Add(TweenProp::X, &o, {o.X(), 0}, {to, 0}, d); }
GTweener& TweenManager::MoveY(GObject& o, float to, float d) { return Add(TweenProp::Y, &o, {o.Y(), 0}, {to, 0}, d); }
GTweener& TweenManager::Scale(GObject& o, Vec2 to, float d) { return Add(TweenProp::Scale, &o, o.Scale(), to, d); }
GTweener& TweenManager::Fade(GObject& o, float to, float d) { return Add(TweenProp::Alpha, &o, {o.Alpha(), 0}, {to, 0}, d); }
GTweener& TweenManager::Rotate(GObject& o, float to, float d) {
  return Add(TweenProp::Rotation, &o, {o.Rotation(), 0}, {to, 0}, d);
}
GTweener& TweenManager::Resize(GObject& o, Vec2 to, float d) { return Add(TweenProp::Size, &o, o.Size(), to, d); }
GTweener& TweenManager::Shake(GObject& o, float amplitude, float d) {
  GTweener& t = Add(TweenProp::Shake, &o, o.Position(), o.Position(), d);
  t.amplitude_ = amplitude;
  t.ease_ = EaseType::Linear;
  return t;
}

void TweenManager::Update(float dt) {
  if (dt < 0) dt = 0;
  std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n && i < tweens_.size(); ++i) tweens_[i]->Advance(dt, rng_);
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const std::unique_ptr<GTweener>& t) { return t->killed_ || t->completed_; }),
                tweens_.end());
}

void TweenManager::Kill(const void* target, bool complete) {
  if (!target) return;
  for (std::size_t i = 0; i < tweens_.size(); ++i)
    if (tweens_[i]->target_ == target) tweens_[i]->Kill(complete);
}

GTweener* TweenManager::GetTween(const void* target) const {
  if (!target) return nullptr;
  for (const auto& t : tweens_)
    if (t->target_ == target && !t->killed_ && !t->completed_ && !(t->hasLife_ && t->life_.expired()))
      return t.get();
  return nullptr;
}

bool TweenManager::IsTweening(const void* target) const { return GetTween(target) != nullptr; }

bool TweenManager::IsAnimating() const {
  for (const auto& t : tweens_)
    if (!t->killed_ && !t->completed_ && !(t->hasLife_ && t->life_.expired())) return true;
  return false;
}

int TweenManager::Count() const {
  int n = 0;
  for (const auto& t : tweens_)
    if (!t->killed_ && !t->completed_) ++n;
  return n;
}

void TweenManager::Clear() {
  for (auto& t : tweens_) t->killed_ = true;
}

GTweener& GTween::To(float from, float to, float duration) { return GRoot::Instance().Tweens().To(from, to, duration); }
GTweener& GTween::To(Vec2 from, Vec2 to, float duration) { return GRoot::Instance().Tweens().To(from, to, duration); }
GTweener& GTween::DelayedCall(float delay) { return GRoot::Instance().Tweens().DelayedCall(delay); }
void GTween::Kill(const void* target, bool complete) {
  if (GRoot* root = GRoot::Current()) root->Tweens().Kill(target, complete);
}
bool GTween::IsTweening(const void* target) {
  GRoot* root = GRoot::Current();
  return root && root->Tweens().IsTweening(target);
}

}  // namespace ui
