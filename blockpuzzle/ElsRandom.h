// The random draws of the block rules, behind an interface so the game uses the engine's
// generator and tools and tests a seeded one.
#pragma once
#include <cstdint>
#include <random>

namespace pl {

class IElsRandom {
public:
  virtual ~IElsRandom() = default;
  // [minInclusive, maxExclusive); min when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
};

// Mersenne twister with the engine generator's range rule, so one seed gives the game's draws.
class ElsSeededRandom final : public IElsRandom {
public:
  explicit ElsSeededRandom(std::uint32_t seed = 5489u) : gen_(seed) {}
  int Range(int minInclusive, int maxExclusive) override {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen_);
  }

private:
  std::mt19937 gen_;
};

}  // namespace pl
