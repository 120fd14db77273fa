/*
 * Moves a point toward a target in two layers: base_ runs straight at it, and position_ is base_
 * plus a horizontal wobble. Launch resets the state; Advance then steps it until arrival.
 */
#include "tileconnect/UfoFlight.h"

#include <algorithm>
#include <cmath>

namespace pl {

void UfoFlight::Launch(Vec2 start, Vec2 target, IRandomSource& random) {
  base_ = position_ = start;
  target_ = target;
  scale_ = 0.0f;
  speed_ = random.Range(0.3f, 0.5f);
  amplitude_ = 200.0f;
  side_ = random.Range(0, 2) == 1;
  phase_ = 0.0f;
  direction_ = 1.0f;
  arrived_ = false;
}

bool UfoFlight::Advance(float e) {
  if (arrived_) return false;
  phase_ += PhaseRate * e * direction_;
  speed_ += Acceleration * e;
  if (phase_ > 1.0f) direction_ = -1.0f;
  if (phase_ < -1.0f) direction_ = 1.0f;
  float wobble = std::sin(phase_) * amplitude_;
  if (side_) wobble = -wobble;
  const float dx = target_.x - base_.x;
  const float dy = target_.y - base_.y;
  const float left = std::sqrt(dx * dx + dy * dy);
  const float step = speed_ * e;
  // Landing exactly on the target avoids overshoot and a division by a zero distance below.
  if (left <= step) {
    base_ = target_;
  } else {
    base_.x += dx / left * step;
    base_.y += dy / left * step;
  }
  position_ = {base_.x + wobble, base_.y};
  const float ex = target_.x - position_.x;
  const float ey = target_.y - position_.y;
  const float distance = std::sqrt(ex * ex + ey * ey);
  // The next tick's swing is at most half the distance left, capped at 50: 40 left gives 20, so it
  // fades near the target.
  amplitude_ = std::min(distance, 100.0f) * 0.5f;
  if (scale_ < 1.0f) scale_ = std::min(1.0f, scale_ + ScaleStep);
  if (distance < 0.1f) arrived_ = true;
  return arrived_;
}

}  // namespace pl
