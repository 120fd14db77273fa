/*
 * Flies one pooled icon along a curve computed up front. Setup stores the flight, Step counts down
 * the delay, shows the icon and moves it, and the end of the path fires the callback once. Reset
 * parks the icon off to the side rather than destroying it, so the next flight can reuse it while
 * its weak handle is alive.
 */
#include "framework/effects/Beizer.h"

#include <algorithm>
#include <cmath>

#include "framework/core/ScreenInfo.h"
#include "framework/effects/BeizerPoints.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"

namespace pl {
namespace {
constexpr float kTinyDistance = 0.00001f;
constexpr float kPark = -5000;
}  // namespace

void Beizer::Setup(Vec2 start, Vec2 end, std::function<void()> cb, int delayMs, float offset, ui::GObject* img,
                   float scale, std::string url) {
  cb_ = std::move(cb);
  delay_ = delayMs;
  _Img = img;
  imgLife_ = img ? img->LifeToken() : std::weak_ptr<void>();
  scale_ = scale;
  _URL = std::move(url);
  float dx = end.x - start.x, dy = end.y - start.y;
  float len = std::sqrt(dx * dx + dy * dy);
  Vec2 u, p;
  if (len > kTinyDistance) {
    u = {dx / len, dy / len};
    p = {u.y, -u.x};
  }
  // The control point is the midpoint pulled back 10 units along the flight and pushed sideways by
  // offset: (0,0) to (100,0) with offset 50 gives (40,-50).
  Vec2 control{(start.x + end.x) / 2 - 10 * u.x + offset * p.x, (start.y + end.y) / 2 - 10 * u.y + offset * p.y};
  path_ = BeizerPoints::Make(PathPoints, start, control, end);
  hasPath_ = true;
  index_ = 0;
}

void Beizer::ShowIcon() {
  ui::GComponent* icon = icon_.Get();
  if (icon == nullptr) {
    icon = effects::CreateComponentOnRoot(Package, Component);
    if (icon != nullptr) {
      icon->SetTouchable(false);
      icon->SetRenderLayer(ScreenInfo::FlyLayer);
    }
    icon_.Set(icon);
  }
  if (icon != nullptr) {
    if (ui::GObject* loader = icon->GetChild("icon")) loader->SetIcon(_URL.empty() ? DefaultIcon : _URL);
    effects::PutOnRoot(*icon);
    icon->SetVisible(true);
  }
  // The flight becomes visible at the first curve point, not at start, because the path omits the
  // start point.
  pos_ = path_.empty() ? Vec2{} : path_.front();
  iconScale_ = scale_;
  ApplyToIcon();
}

void Beizer::ApplyToIcon() {
  if (ui::GComponent* icon = icon_.Get()) {
    icon->SetXY(pos_.x, pos_.y);
    icon->SetScale(iconScale_, iconScale_);
  }
}

bool Beizer::Step(int elapsedMs) {
  // A negative delay means the icon is already shown. A delay of 100 with 16 ms frames shows it on
  // the seventh step, which also begins the movement.
  if (delay_ >= 0) {
    delay_ -= elapsedMs;
    if (delay_ < 0) ShowIcon();
    if (delay_ >= 0) return false;
  }
  const int count = static_cast<int>(path_.size());
  if (hasPath_ && index_ < count) {
    // At 16 ms this is 14.4 units. A step passes at most one path point and drops any leftover
    // distance.
    float stepLen = UnitsPerMs * static_cast<float>(elapsedMs);
    Vec2 target = path_[static_cast<std::size_t>(index_)];
    float dx = target.x - pos_.x, dy = target.y - pos_.y;
    float dist = std::sqrt(dx * dx + dy * dy);
    if (dist <= stepLen) pos_ = target;
    else pos_ = {pos_.x + dx / dist * stepLen, pos_.y + dy / dist * stepLen};
    Vec2 last = path_.back();
    float toLast = std::hypot(last.x - pos_.x, last.y - pos_.y);
    // With scale 2 the shrink begins within 200 units: 150 units away gives 1.5, and below 100 it
    // stays at 1.
    if (toLast < scale_ * 100) iconScale_ = std::max(toLast * 0.01f, 1.0f);
    ApplyToIcon();
    float ex = target.x - pos_.x, ey = target.y - pos_.y;
    if (ex * ex + ey * ey < 1e-10f) ++index_;
  }
  if (hasPath_ && index_ >= count) {
    // The callback is moved out and the path cleared before the call, so code it runs sees a
    // finished flight.
    auto cb = std::move(cb_);
    cb_ = nullptr;
    hasPath_ = false;
    path_.clear();
    if (cb) cb();
  }
  return !hasPath_;
}

void Beizer::Reset() {
  index_ = 0;
  hasPath_ = false;
  path_.clear();
  cb_ = nullptr;
  _Img = nullptr;
  imgLife_.reset();
  iconScale_ = 1;
  pos_ = {kPark, kPark};
  if (ui::GComponent* icon = icon_.Get()) {
    icon->SetScale(1, 1);
    icon->SetXY(kPark, kPark);
  }
}

}  // namespace pl
