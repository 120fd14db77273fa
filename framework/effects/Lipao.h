// The win firework burst on the UI root ("Effect/firework"), released after 5 s.
#pragma once
#include "framework/effects/PooledParticleEffect.h"

namespace pl {

class Lipao : public PooledParticleEffect {
public:
  static constexpr const char* Resource = "Effect/firework";
  static constexpr float Life = 5;

  static Lipao* Play(float x, float y, int scaleX, int scaleY);
  void Reset() override {}

private:
  friend struct PoolAccess;
  Lipao() = default;
};

}  // namespace pl
