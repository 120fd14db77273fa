// The countdown of the board window: "djsBar" shows the time left ("02:05"), turns red for
// the last 30 s, flies in from the screen centre on level 3 where it first appears, and is
// where the time-bonus stars start. "pauseBtn" pauses the game.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/Types.h"

namespace ui {
class GButton;
class GComponent;
class GObject;
}  // namespace ui

namespace pl {

class CountdownBar {
public:
  static constexpr int RedBelowMs = 30000;
  static constexpr int FirstLevel = 3;

  // "0{0}:{1}{2}": whole minutes, a leading zero below 10 seconds, the seconds.
  static std::string Text(int ms);

  void Bind(ui::GComponent* view, std::function<void()> onPause);
  void Forget();
  void Show(int ms);
  // The intro at every board build for `level`.
  void FlyIn(int level);
  // Screen point of the clock icon (time-bonus flights start there).
  ui::Vec2 IconRootPos() const;
  ui::GButton* Bar() const { return bar_; }

private:
  ui::GButton* bar_ = nullptr;
  ui::GButton* pause_ = nullptr;
  ui::Vec2 home_{};
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pl
