// The starter pack's state: the once-ever claimed flag ("OnlineInAppBtn_Claimed") and the
// 24-hour offer countdown. The countdown is read from "OnlinesInAppBtn" but never written, so
// every run starts it at 24 hours. The coin module creates it at start and ticks it.
#pragma once
#include "framework/core/ITickable.h"

namespace pl {

class OnlineInAppTimer : public ITickable {
public:
  static constexpr int DefaultMs = 86400000;
  static constexpr double MarkEveryMs = 10000;

  // Reads the claimed flag and the starting countdown.
  OnlineInAppTimer();
  bool OnUpdate(float elapsedMs) override;

  static bool IsClaimed() { return claimed_; }
  // Stores the pack as taken, at once: it is offered once ever.
  static void MarkClaimed();
  static double Remaining() { return remaining_; }

private:
  static inline bool claimed_ = false;
  // Milliseconds in a double: a float cannot count 24 hours down by frames.
  static inline double remaining_ = DefaultMs;
  double lastMarked_ = DefaultMs;
};

}  // namespace pl
