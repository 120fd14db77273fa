// The flight of one UFO from a removed tile to the saucer's home: straight toward the target
// with growing speed, wobbling sideways with a shrinking amplitude, growing to full size.
// Pure motion; the window draws it and posts the sweep when it has arrived.
#pragma once
#include "framework/core/Vec2.h"
#include "tileconnect/RandomSource.h"

namespace pl {

class UfoFlight {
public:
  static constexpr float PhaseRate = 0.003f;
  static constexpr float Acceleration = 0.0001f;
  static constexpr float ScaleStep = 0.02f;

  // Speed 0.3..0.5, amplitude 200, a random wobble side, phase 0, scale 0.
  void Launch(Vec2 start, Vec2 target, IRandomSource& random);
  // One play tick of e ms; true on the tick the saucer arrives (distance below 0.1).
  bool Advance(float elapsedMs);

  Vec2 Position() const { return position_; }
  float Scale() const { return scale_; }
  float Speed() const { return speed_; }
  bool Arrived() const { return arrived_; }

private:
  Vec2 target_;
  Vec2 base_;
  Vec2 position_;
  float speed_ = 0.01f;
  float phase_ = 0.0f;
  float amplitude_ = 100.0f;
  bool side_ = false;
  float direction_ = 1.0f;
  float scale_ = 0.0f;
  bool arrived_ = false;
};

}  // namespace pl
