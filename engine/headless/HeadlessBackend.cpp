/*
 * Simulates a platform without a window: each poll moves the clock one step, then hands over the
 * events injected since the last poll, in order.
 */
#include "engine/headless/HeadlessBackend.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height, double stepSeconds)
    : width_(width), height_(height), step_(stepSeconds) {}

void HeadlessBackend::PollEvents(std::vector<BackendEvent>& out) {
  now_ += step_;
  std::lock_guard lock(mutex_);
  out.insert(out.end(), injected_.begin(), injected_.end());
  injected_.clear();
}

void HeadlessBackend::Inject(const BackendEvent& e) {
  std::lock_guard lock(mutex_);
  injected_.push_back(e);
}

}  // namespace engine
