// The praise after a drop that clears two lines or more: the "good" component's "show" (2
// lines, "通用-good"), "show2" (3, "通用-great") or "show3" (4 or more, "通用-perfect") after
// 0.22 s, with a shake of the window. Its position is the praise point the score pop-up avoids.
#pragma once
#include <memory>

#include "ui/Types.h"

namespace ui {
class GComponent;
}

namespace pl {

class ElsPraise {
public:
  static constexpr float Delay = 0.22f;

  // `view`: the window's component (it shakes); the praise is its child "good".
  explicit ElsPraise(ui::GComponent& view);

  ui::Vec2 Point() const { return point_; }
  void Show(int lines);

  // The transition, sound, amplitude and seconds of a line count; false for 0 or 1.
  struct Look {
    const char* transition;
    const char* sound;
    float amplitude;
    float seconds;
  };
  static bool LookFor(int lines, Look& look);

private:
  ui::GComponent& view_;
  ui::GComponent* good_ = nullptr;
  ui::Vec2 point_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
