// The online gift's countdown: ten minutes of play, stored every ten seconds under
// "OnlinesBtn" so it survives a restart. It runs on below zero and never starts again; the
// gift window only shows it. The coin module creates it at start and ticks it.
#pragma once
#include "framework/core/ITickable.h"

namespace pl {

class OnlineRewardTimer : public ITickable {
public:
  static constexpr int DefaultMs = 600000;
  static constexpr double StoreEveryMs = 10000;

  // Reads the stored remaining time.
  OnlineRewardTimer();
  bool OnUpdate(float elapsedMs) override;

  static double Remaining() { return remaining_; }

private:
  static inline double remaining_ = DefaultMs;
  double lastStored_ = DefaultMs;
};

}  // namespace pl
