// Engine time as game code sees it: scaled time since start, frame delta, time scale.
// The frame delta is capped at MaxDeltaTime so a stall does not jump the game clock.
#pragma once

namespace engine {

class Time {
public:
  static constexpr double MaxDeltaTime = 1.0 / 3.0;

  double time() const { return time_; }                    // scaled seconds since start
  double unscaledTime() const { return unscaledTime_; }
  double deltaTime() const { return deltaTime_; }          // scaled, capped
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  long frameCount() const { return frameCount_; }

  // Called by the app loop once per frame with the real seconds since the previous frame.
  void Advance(double realDelta);

private:
  double time_ = 0, unscaledTime_ = 0, deltaTime_ = 0, unscaledDeltaTime_ = 0;
  float timeScale_ = 1.0f;
  int targetFrameRate_ = 60;
  long frameCount_ = 0;
};

}  // namespace engine
