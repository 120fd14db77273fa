// The end-window firework ("effect/fire_work"). It is a world object: the world here is
// the UI root seen with its origin at the root's centre and y pointing up, in UI units.
// It plays until its taker (the window that showed it) gives it back with Release.
#pragma once
#include "framework/core/Vec2.h"
#include "framework/effects/PooledParticleEffect.h"

namespace pl {

class Firework : public PooledParticleEffect {
public:
  static constexpr const char* Resource = "effect/fire_work";
  static constexpr Vec3 LocalPosition{20, -64, 0};
  static constexpr Vec3 ParkPosition{5000, 5000, 5000};

  static Firework* Play();
  // Back to the pool; the taker must not use the pointer afterwards.
  void Release() { release_(); }
  void Reset() override;

  // World (x, y) to UI root units.
  static Vec2 WorldToRoot(Vec3 world);

private:
  friend struct PoolAccess;
  Firework() = default;
};

}  // namespace pl
