// The engine's generator behind the rules' random interface (the game's source of draws).
#pragma once
#include "engine/Random.h"
#include "tileconnect/RandomSource.h"

namespace pl {

class EngineRandomSource final : public IRandomSource {
public:
  explicit EngineRandomSource(engine::Random& random) : random_(random) {}
  int Range(int minInclusive, int maxExclusive) override { return random_.Range(minInclusive, maxExclusive); }
  float Range(float minInclusive, float maxInclusive) override { return random_.Range(minInclusive, maxInclusive); }
  void InitState(std::uint32_t seed) override { random_.InitState(seed); }

private:
  engine::Random& random_;
};

}  // namespace pl
