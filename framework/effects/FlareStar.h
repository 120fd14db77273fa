// A glowing star with a trail that flies from one point to another on the UI root
// ("Effect/flareStar", scale 4, 1 s sine-out) and goes back to the pool when it lands.
#pragma once
#include "framework/effects/PooledParticleEffect.h"

namespace pl {

class FlareStar : public PooledParticleEffect {
public:
  static constexpr const char* Resource = "Effect/flareStar";
  static constexpr float Scale = 4;
  static constexpr float Seconds = 1;

  // From (x1, -y1) to (x2, -y2) in UI root units.
  static FlareStar* Play(float x1, float y1, float x2, float y2);
  void Reset() override;

private:
  friend struct PoolAccess;
  FlareStar() = default;
  void Start(float x1, float y1, float x2, float y2);
};

}  // namespace pl
