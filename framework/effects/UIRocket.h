// The bomb prop's rocket: component "hj_box" of package "Game" flies on the UI root along
// a 60-point Bezier curve (0.005 s a segment), its "_Image" turned toward the target, then
// hides, goes back to the pool and calls the caller's callback.
#pragma once
#include <functional>

#include "framework/core/Vec2.h"
#include "framework/effects/EffectVisual.h"
#include "framework/pool/IPoolable.h"

namespace ui {
class GComponent;
}

namespace pl {

class UIRocket : public IPoolable {
public:
  static constexpr const char* Package = "Game";
  static constexpr const char* Component = "hj_box";
  static constexpr int PathPoints = 60;
  static constexpr float SegmentSeconds = 0.005f;

  static UIRocket* Play(Vec2 start, Vec2 end, std::function<void()> cb);
  void SetValue(Vec2 start, Vec2 end, std::function<void()> cb);
  void Reset() override;

  // Where the flight aims (end minus half the component's size) and the curve's control point.
  static Vec2 Target(Vec2 end, Vec2 size);
  static Vec2 ControlPoint(Vec2 start, Vec2 target);
  ui::GComponent* Visual() const { return visual_.Get(); }

private:
  friend struct PoolAccess;
  UIRocket();
  ui::GComponent* EnsureVisual();

  VisualRef<ui::GComponent> visual_;
  std::function<void()> release_;
};

}  // namespace pl
