// The guide hand as the block puzzle uses it. The hand belongs to the app shell; the app
// hands these two calls to the game module at start-up.
#pragma once
#include <functional>

#include "ui/Types.h"

namespace pl {

struct ElsGuideHand {
  // From, to (root coordinates), seconds per slide, passes, force, press kind.
  std::function<void(ui::Vec2, ui::Vec2, float, int, bool, int)> showMove;
  std::function<void()> stop;

  void ShowMove(ui::Vec2 from, ui::Vec2 to, float seconds, int count, bool force, int kind) const {
    if (showMove) showMove(from, to, seconds, count, force, kind);
  }
  void Stop() const {
    if (stop) stop();
  }
};

}  // namespace pl
