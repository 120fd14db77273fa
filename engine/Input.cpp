#include "engine/Input.h"

#include <utility>

namespace engine {

void Input::Push(const Touch& touch) { queue_.push_back(touch); }

void Input::Deliver() {
  // Touches pushed by a listener wait for the next frame.
  backPressed_ = std::exchange(backQueued_, false);
  std::vector<Touch> batch;
  batch.swap(queue_);
  for (const Touch& t : batch) {
    switch (t.phase) {
      case TouchPhase::Began:
        if (down_) continue;  // a second finger
        down_ = true;
        break;
      case TouchPhase::Moved:
        if (!down_) continue;
        break;
      case TouchPhase::Ended:
        if (!down_) continue;
        down_ = false;
        break;
    }
    x_ = t.x;
    y_ = t.y;
    // Index loop: a listener may add listeners while we deliver.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
      Listener listener = listeners_[i];
      listener(t);
    }
  }
}

}  // namespace engine
