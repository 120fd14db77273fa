// One timer of TimeMgr. Entries of one kind form a chain behind the first top-level entry of
// that kind. The callback gets (int, float): a kind passes its value in one and 0 in the other.
// TimeMgr owns every entry for its whole life, so a handle stays safe to Stop even after the
// timer has run out; an entry that left its chain is reused by the next new timer.
#pragma once
#include <cstdint>
#include <functional>

#include "framework/time/TimerFlag.h"

namespace pl {

struct TimerEntry {
  using Callback = std::function<void(int, float)>;

  TimerFlag kind = TimerFlag::InterTimer;
  Callback callback;               // may be empty
  TimerEntry* next = nullptr;      // following entry of the same chain
  float lastTime = 0.0f;           // game-time ms; set to the current game time at creation
  std::int32_t interval = 0;       // ms
  std::int32_t intervalCopy = 0;   // the interval as created
  std::int32_t countLimit = -1;    // -1 = unlimited
  std::int32_t fireCounter = 0;
  std::int32_t stepAccumulator = 0;  // Index kind only
  bool linked = true;              // false once removed from its chain
};

}  // namespace pl
