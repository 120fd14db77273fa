// Starts the reward flight that every grant of the shop and the free-coins window waits for:
// nine icons (or Num + 1) loop from a point to a window's coin icon, and the grant runs when
// the last one lands. Without a flight module the grant runs at once, so nothing is lost.
#pragma once
#include <functional>
#include <string>

#include "framework/core/Vec2.h"

namespace ui {
class GObject;
}

namespace pl::RewardFlight {

inline constexpr float Scale = 1.6f;
inline constexpr int Sideways = 150;
inline constexpr int CoinIcons = 8;  // Num: nine icons

void Play(Vec2 from, Vec2 to, ui::GObject* target, std::string url, int num, std::function<void()> grant);

}  // namespace pl::RewardFlight
