// Staggered pop-in of a list of items: each grows from nothing with a back-out ease, 0.15 s
// after the previous one; about one item in six also swings in from a random tilt.
#pragma once
#include <vector>

namespace ui {
class GComponent;
}

namespace pl {

class PopInAnim {
public:
  static void Show(const std::vector<ui::GComponent*>& items, float delaySeconds);
};

}  // namespace pl
