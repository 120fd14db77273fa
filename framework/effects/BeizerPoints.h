// Points of a quadratic Bezier curve, for flights that follow a curve segment by segment.
#pragma once
#include <vector>

#include "framework/core/Vec2.h"

namespace pl {

class BeizerPoints {
public:
  // n points at t = 1/n .. 1: the start point itself is not in the list, the last entry is p2.
  // n <= 0 gives no points.
  static std::vector<Vec2> Make(int n, Vec2 p0, Vec2 p1, Vec2 p2);
};

}  // namespace pl
