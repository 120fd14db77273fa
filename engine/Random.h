// Uniform random numbers, one generator per engine, reseedable.
#pragma once
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
  explicit Random(std::uint32_t seed = 5489u) : gen_(seed) {}
  void InitState(std::uint32_t seed) { gen_.seed(seed); }
  // [minInclusive, maxExclusive); returns min when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

private:
  std::mt19937 gen_;
};

}  // namespace engine
