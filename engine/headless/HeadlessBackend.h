// Headless platform: no window; the clock moves by a fixed step per frame; events are injected.
#pragma once
#include <mutex>
#include <vector>

#include "engine/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
  explicit HeadlessBackend(int width = 720, int height = 1280, double stepSeconds = 1.0 / 60.0);
  bool IsHeadless() const override { return true; }
  double Now() const override { return now_; }
  void PollEvents(std::vector<BackendEvent>& out) override;
  void WaitForEvent(double) override {}
  void Wake() override {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Present() override { ++presents_; }
  int Presents() const { return presents_; }

  // The clock advances by the step at every PollEvents (once per frame).
  void SetStep(double seconds) { step_ = seconds; }
  double Step() const { return step_; }
  void AdvanceClock(double seconds) { now_ += seconds; }
  void Inject(const BackendEvent& e);

private:
  int width_ = 720;
  int height_ = 1280;
  double step_ = 1.0 / 60.0;
  double now_ = 0;
  int presents_ = 0;
  std::mutex mutex_;
  std::vector<BackendEvent> injected_;
};

}  // namespace engine
