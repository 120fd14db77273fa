// The random draws the rules need, behind an interface so the deal and the play logic run
// with the engine's generator in the game and a seeded one in tools and tests.
#pragma once
#include <cstdint>
#include <random>

namespace pl {

class IRandomSource {
public:
  virtual ~IRandomSource() = default;
  // [minInclusive, maxExclusive); min when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // [minInclusive, maxInclusive].
  virtual float Range(float minInclusive, float maxInclusive) = 0;
  virtual void InitState(std::uint32_t seed) = 0;
};

// Mersenne twister with the same range rules as the engine's generator.
class SeededRandom final : public IRandomSource {
public:
  explicit SeededRandom(std::uint32_t seed = 5489u) : gen_(seed) {}
  int Range(int minInclusive, int maxExclusive) override {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen_);
  }
  float Range(float minInclusive, float maxInclusive) override {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(gen_);
  }
  void InitState(std::uint32_t seed) override { gen_.seed(seed); }

private:
  std::mt19937 gen_;
};

}  // namespace pl
