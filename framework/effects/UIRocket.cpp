/*
 * Flies a pooled component along a Bezier curve bent to one side, using FlyPath for the motion.
 * Play takes an instance, and SetValue builds the path and two callbacks: step turns the image
 * toward the target on each update, done releases the instance and then calls the caller's
 * callback. A missing visual leads to the same release-then-callback order at once.
 */
#include "framework/effects/UIRocket.h"

#include <cmath>

#include "framework/effects/BeizerPoints.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/FlyPath.h"
#include "framework/pool/ObjectPool.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"

namespace pl {
namespace {

constexpr float kTinyDistance = 0.00001f;

// (target - start) normalised and its perpendicular (u.y, -u.x); both zero for a point.
void Axes(Vec2 from, Vec2 to, Vec2& u, Vec2& p) {
  float dx = to.x - from.x, dy = to.y - from.y;
  float len = std::sqrt(dx * dx + dy * dy);
  // Start and target that coincide would divide by zero below; zero axes put the control point
  // midway between them.
  if (len <= kTinyDistance) {
    u = p = {};
    return;
  }
  u = {dx / len, dy / len};
  p = {u.y, -u.x};
}

}  // namespace

UIRocket::UIRocket() : release_([this] { ObjectPool::Release(this); }) {}

UIRocket* UIRocket::Play(Vec2 start, Vec2 end, std::function<void()> cb) {
  auto* fx = ObjectPool::Get<UIRocket>();
  fx->SetValue(start, end, std::move(cb));
  return fx;
}

Vec2 UIRocket::Target(Vec2 end, Vec2 size) { return {end.x - size.x / 2, end.y - size.y / 2}; }

Vec2 UIRocket::ControlPoint(Vec2 start, Vec2 target) {
  Vec2 u, p;
  Axes(start, target, u, p);
  // From (0, 0) to (100, 0), u is (1, 0) and p is (0, -1), giving (60, -150).
  return {(start.x + target.x) / 2 + 10 * u.x + 150 * p.x, (start.y + target.y) / 2 + 10 * u.y + 150 * p.y};
}

ui::GComponent* UIRocket::EnsureVisual() {
  if (ui::GComponent* v = visual_.Get()) return v;
  ui::GComponent* v = effects::CreateComponentOnRoot(Package, Component);
  // The windows' layer: in front of the window it flies over (it is its later sibling).
  if (v != nullptr) v->SetRenderLayer(ScreenInfo::WndLayer);
  visual_.Set(v);
  return v;
}

void UIRocket::SetValue(Vec2 start, Vec2 end, std::function<void()> cb) {
  ui::GComponent* v = EnsureVisual();
  if (v == nullptr) {
    // Without a visual there is nothing to fly: the flight ends at once.
    release_();
    if (cb) cb();
    return;
  }
  effects::PutOnRoot(*v);
  v->SetVisible(true);
  v->SetXY(start.x, start.y);
  v->TweenScale({1, 1}, 1);
  Vec2 target = Target(end, {v->Width(), v->Height()});
  std::vector<Vec2> path = BeizerPoints::Make(PathPoints, start, ControlPoint(start, target), target);
  // The visual may be gone by the time step runs, so step looks it up through ref rather than keep
  // v.
  VisualRef<ui::GComponent> ref = visual_;
  auto step = [ref, target](int index) {
    ui::GComponent* rocket = ref.Get();
    if (rocket == nullptr || index >= PathPoints) return;
    // atan2 radians become degrees, plus 45: a target straight along +x gives 45, one along +y
    // gives 135.
    if (ui::GObject* image = rocket->GetChild("_Image"))
      image->SetRotation(std::atan2(target.y - rocket->Y(), target.x - rocket->X()) * 57.29578f + 45);
  };
  auto done = [release = release_, cb = std::move(cb)] {
    release();
    if (cb) cb();
  };
  FlyPath::FlySigleCbv(v, std::move(path), 0, std::move(done), std::move(step), SegmentSeconds);
}

void UIRocket::Reset() {
  if (ui::GComponent* v = visual_.Get()) v->SetVisible(false);
}

}  // namespace pl
