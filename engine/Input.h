// Single-finger input. Backends feed touches in screen pixels; one finger only:
// a second finger going down while one is held is ignored.
#pragma once
#include <functional>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Ended };

struct Touch {
  TouchPhase phase = TouchPhase::Began;
  float x = 0;  // screen pixels, origin top-left
  float y = 0;
};

class Input {
public:
  using Listener = std::function<void(const Touch&)>;

  // Queued by the backend (or a script); delivered to listeners at the next frame, in order.
  void Push(const Touch& touch);
  void Deliver();
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  bool IsDown() const { return down_; }
  float X() const { return x_; }
  float Y() const { return y_; }
  bool HasQueued() const { return !queue_.empty() || backQueued_; }
  // The back key (escape on a desktop): pressed during the frame after it came.
  void PushBack() { backQueued_ = true; }
  bool BackPressed() const { return backPressed_; }

private:
  std::vector<Touch> queue_;
  std::vector<Listener> listeners_;
  bool down_ = false;
  bool backQueued_ = false;
  bool backPressed_ = false;
  float x_ = 0, y_ = 0;
};

}  // namespace engine
