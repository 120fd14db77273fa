// Kinds of timers of TimeMgr (single-bit values).
#pragma once
#include <cstdint>

namespace pl {

enum class TimerFlag : std::uint8_t {
  InterTimer = 1,  // fires every interval, a limited or unlimited number of times
  Index = 16,      // per frame, given whole 16 ms steps
  Float = 32,      // per frame, given the elapsed milliseconds
  Share = 64,      // per frame, given the elapsed milliseconds, with lag spread out
};

}  // namespace pl
