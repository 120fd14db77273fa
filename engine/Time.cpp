#include "engine/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(double realDelta) {
  if (realDelta < 0) realDelta = 0;  // a clock stepping backwards never runs time back
  unscaledDeltaTime_ = realDelta;
  unscaledTime_ += realDelta;
  deltaTime_ = std::min(realDelta, MaxDeltaTime) * static_cast<double>(timeScale_);
  time_ += deltaTime_;
  ++frameCount_;
}

}  // namespace engine
