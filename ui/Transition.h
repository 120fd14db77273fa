// A transition: a named keyframe animation of a component's children (or the component
// itself). Items start at a time, last a duration (0 = a keyframe that sets the value) and
// ease from a start to an end value: position, scale, alpha, rotation, size, visibility.
// Play runs it `times` times (-1 endless; 0 = as authored) and calls the completion
// callback once at the end; Stop ends it (by default at its end state, without callback).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Ease.h"
#include "ui/Types.h"

namespace ui {

class GComponent;
class GObject;
class GTweener;

enum class TransitionProp { XY, Scale, Alpha, Rotation, Size, Visible };

struct TransitionItem {
  float time = 0;
  GObject* target = nullptr;  // the owner or one of its descendants
  std::weak_ptr<void> life;   // set by AddItem; an item whose target is gone does nothing
  TransitionProp prop = TransitionProp::XY;
  float duration = 0;
  EaseType ease = EaseType::QuadOut;
  Vec2 from;
  Vec2 to;      // the value of a keyframe (duration 0)
  bool visible = true;
};

class Transition {
public:
  Transition(std::string name, GComponent& owner) : name_(std::move(name)), owner_(owner) {}
  ~Transition();
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;

  const std::string& Name() const { return name_; }
  GComponent& Owner() const { return owner_; }
  void AddItem(const TransitionItem& item);
  const std::vector<TransitionItem>& Items() const { return items_; }
  // Authored play count (1 once, -1 loop).
  int Times() const { return times_; }
  void SetTimes(int times) { times_ = times; }
  float TotalDuration() const;

  void Play(std::function<void()> onComplete = {}, int times = 0, float delay = 0);
  // "Play unless playing".
  void PlayIfIdle(std::function<void()> onComplete = {});
  void Stop(bool setToComplete = true, bool processCallback = false);
  bool IsPlaying() const;

private:
  void Advance(GTweener& ticker, float dt);
  void ApplyAt(float t);
  void ApplyItem(const TransitionItem& item, float progress);
  void Complete();

  std::string name_;
  GComponent& owner_;
  std::vector<TransitionItem> items_;
  int times_ = 1;
  int playsLeft_ = 0;
  float delay_ = 0;
  float elapsed_ = 0;
  std::function<void()> onComplete_;
};

}  // namespace ui
