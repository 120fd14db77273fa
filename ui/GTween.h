// Tweens: a value (1 or 2 floats) that runs from a start to an end over a duration after a
// delay, shaped by an ease, optionally repeated (count or -1 endless, yoyo), with start /
// update / complete callbacks. Property tweens write into a GObject (move, scale, fade,
// rotate, size, shake); a tween whose target is destroyed ends silently.
// The root's TweenManager advances all tweens with the scaled frame delta.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "ui/Ease.h"
#include "ui/Types.h"

namespace ui {

class GObject;

enum class TweenProp { None, X, Y, XY, Scale, Alpha, Rotation, Size, Shake, Ticker };

class GTweener {
public:
  using Callback = std::function<void(GTweener&)>;

  GTweener& SetDelay(float seconds) { delay_ = seconds; return *this; }
  GTweener& SetEase(EaseType ease) { ease_ = ease; return *this; }
  // times: extra plays after the first (-1 endless); yoyo runs every other play backwards.
  GTweener& SetRepeat(int times, bool yoyo = false) { repeat_ = times; yoyo_ = yoyo; return *this; }
  // Kill(target) and IsTweening(target) find the tween by this key.
  GTweener& SetTarget(const void* key) { target_ = key; return *this; }
  GTweener& SetTarget(GObject* obj);
  // The tween ends silently once this token expires.
  GTweener& SetLife(std::weak_ptr<void> life) { life_ = std::move(life); hasLife_ = true; return *this; }
  GTweener& OnStart(Callback fn) { onStart_ = std::move(fn); return *this; }
  GTweener& OnUpdate(Callback fn) { onUpdate_ = std::move(fn); return *this; }
  GTweener& OnComplete(Callback fn) { onComplete_ = std::move(fn); return *this; }

  float Value() const { return value_.x; }
  Vec2 Value2() const { return value_; }
  Vec2 StartValue() const { return start_; }
  Vec2 EndValue() const { return end_; }
  float Duration() const { return duration_; }
  float Delay() const { return delay_; }
  // Eased progress of the current play, 0..1 (reversed plays run 1..0).
  float Progress() const { return progress_; }
  float DeltaTime() const { return deltaTime_; }
  const void* Target() const { return target_; }
  bool IsCompleted() const { return completed_; }
  bool IsKilled() const { return killed_; }
  // complete = true jumps to the end value and runs onComplete first.
  void Kill(bool complete = false);

private:
  friend class TweenManager;
  void Advance(float dt, unsigned& rng);
  void ApplyValue(unsigned& rng, bool atEnd);
  void Finish();

  TweenProp prop_ = TweenProp::None;
  GObject* object_ = nullptr;
  std::weak_ptr<void> life_;
  bool hasLife_ = false;
  const void* target_ = nullptr;
  Vec2 start_, end_, value_;
  float amplitude_ = 0;
  float duration_ = 0;
  float delay_ = 0;
  float elapsed_ = 0;
  float progress_ = 0;
  float deltaTime_ = 0;
  int repeat_ = 0;
  bool yoyo_ = false;
  EaseType ease_ = EaseType::QuadOut;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  Callback onStart_, onUpdate_, onComplete_;
};

class TweenManager {
public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The returned tweener stays valid until it completes or is killed (then at the next Update).
  GTweener& To(float from, float to, float duration);
  GTweener& To(Vec2 from, Vec2 to, float duration);
  GTweener& DelayedCall(float delay);
  // Runs onUpdate every frame until killed (DeltaTime() is the frame's delta).
  GTweener& Ticker();

  GTweener& Move(GObject& obj, Vec2 to, float duration);
  GTweener& MoveX(GObject& obj, float to, float duration);
  GTweener& MoveY(GObject& obj, float to, float duration);
  GTweener& Scale(GObject& obj, Vec2 to, float duration);
  GTweener& Fade(GObject& obj, float to, float duration);
  GTweener& Rotate(GObject& obj, float to, float duration);
  GTweener& Resize(GObject& obj, Vec2 to, float duration);
  // Random offsets around the current position that shrink to nothing; ends back in place.
  GTweener& Shake(GObject& obj, float amplitude, float duration);

  void Update(float dt);
  void Kill(const void* target, bool complete = false);
  bool IsTweening(const void* target) const;
  // The first live tween of target, or nullptr.
  GTweener* GetTween(const void* target) const;
  bool IsAnimating() const;
  int Count() const;
  void Clear();

private:
  GTweener& Add(TweenProp prop, GObject* obj, Vec2 from, Vec2 to, float duration);
  std::vector<std::unique_ptr<GTweener>> tweens_;
  unsigned rng_ = 0x2545F491u;
};

// The current root's tweens, for code that holds no root (asserts that a root exists).
struct GTween {
  static GTweener& To(float from, float to, float duration);
  static GTweener& To(Vec2 from, Vec2 to, float duration);
  static GTweener& DelayedCall(float delay);
  static void Kill(const void* target, bool complete = false);
  static bool IsTweening(const void* target);
};

}  // namespace ui
