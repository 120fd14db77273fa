// The flight of one time star ("TimeStar" of package "Game") onto the countdown bar after a
// continue: it turns toward the bar, shrinks from 3 to its own size and moves there with the
// back-in ease, the longer the way the slower (0.3 .. 3.05 s).
//
//   TimesStar::Fly(*view, ScreenInfo::CenterPos(), barCentre, 0.25f * i, [this] { OnStarArrived(); });
#pragma once
#include <functional>

#include "ui/Types.h"

namespace ui {
class GComponent;
class GObject;
}  // namespace ui

namespace pl {

class TimesStar {
public:
  static constexpr const char* Component = "TimeStar";
  static constexpr float TurnSeconds = 0.5f;
  static constexpr float StartScale = 3.0f;
  static constexpr float MinSeconds = 0.3f;
  static constexpr float MaxSeconds = 3.05f;

  // distance / (screen width - 150), clamped; a screen no wider than 150 takes the longest.
  static float FlightSeconds(float distance, int screenWidth);

  // After `delay` seconds a star is made in `parent` at `fromRoot` and flies to `toRoot` (both in
  // UI root coordinates); `onArrive` runs when it lands. The star stays where it landed and
  // goes with its parent; if the parent goes first nothing runs. False when the star cannot
  // be made (the package lacks it).
  static bool Fly(ui::GComponent& parent, ui::Vec2 fromRoot, ui::Vec2 toRoot, float delay,
                  std::function<void()> onArrive);
};

}  // namespace pl
