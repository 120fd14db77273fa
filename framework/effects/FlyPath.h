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
  // A flight that cannot start a segment (no UI root, object gone, index outside the
  // points) logs an error naming the fault and ends without calling done.
  static void FlySigleCbv(ui::GObject* obj, std::vector<Vec2> points, int index, std::function<void()> done,
                          std::function<void(int)> step, float seconds);
};

}  // namespace pl
