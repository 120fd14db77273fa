// The ten steps of the first-play tutorial on its fixed board: the two tiles each step leaves
// open, the text over the board, and the pointing hand that, after the step's delay, slides
// from one tile to the other and keeps at it until the pair is matched.
#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "tileconnect/PathGrid.h"
#include "ui/Types.h"

namespace pl {

class TutorialPointer {
public:
  struct Step {
    Cell first;
    Cell second;
    int text;  // 1: "match the same pictures", 2: "no more than three turns"
    float delay;
  };
  static constexpr int Steps = 10;

  // Step 1..Steps, else null.
  static const Step* Find(int step);
  static const char* TextKey(const Step& s);
  static bool Opens(const Step& s, int x, int y);

  // Points at `step`'s pair after its delay, while it is still the current step and `on()`
  // holds; `centre` answers the root centre of the tile on a cell, none when it is gone.
  // While `front()` is false (a window is over the board) it waits, then points.
  void Point(int step, std::function<bool()> on, std::function<bool()> front,
             std::function<std::optional<ui::Vec2>(Cell)> centre);
  // The view is gone: a pending point is dropped.
  void Forget() { alive_ = std::make_shared<int>(0); }

private:
  void Arm(int step, float delay);

  int step_ = 0;
  std::function<bool()> on_;
  std::function<bool()> front_;
  std::function<std::optional<ui::Vec2>(Cell)> centre_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pl
