// Moves a UI object through a list of points, one linear tween per segment, with a
// callback on every tween update (given the segment index) and one after the last point.
#pragma once
#include <functional>
#include <vector>

#include "framework/core/Vec2.h"

namespace ui {
class GObject;
}

namespace pl {

class FlyPath {
public:
  // A flight that cannot go on (no UI root, object gone, index outside the points) logs an
  // error naming the fault and ends with done all the same, so the flying object's taker
  // always gets it back.
  static void FlySigleCbv(ui::GObject* obj, std::vector<Vec2> points, int index, std::function<void()> done,
                          std::function<void(int)> step, float seconds);
};

}  // namespace pl
