#include "engine/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(gen_);
}

float Random::Range(float minInclusive, float maxInclusive) {
  // A raw 32-bit draw over its full span makes both ends reachable, unlike
  // uniform_real_distribution's half-open interval.
  const double u = static_cast<double>(gen_()) / static_cast<double>(std::mt19937::max());
  const double a = minInclusive;
  const double b = maxInclusive;
  return static_cast<float>(a + (b - a) * u);
}

}  // namespace engine
