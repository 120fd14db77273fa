/*
 * Samples a quadratic curve at even steps of t, not at even distances.
 */
#include "framework/effects/BeizerPoints.h"

namespace pl {

std::vector<Vec2> BeizerPoints::Make(int n, Vec2 p0, Vec2 p1, Vec2 p2) {
  std::vector<Vec2> out;
  if (n <= 0) return out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    // For n = 10 the first t is 0.1, weighting the points 0.81, 0.18 and 0.01.
    float t = static_cast<float>(i) / static_cast<float>(n);
    float u = 1 - t;
    out.push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
  }
  return out;
}

}  // namespace pl
