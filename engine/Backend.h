// What the app loop needs from a platform: events, a clock, waiting, presenting.
// engine/sdl/ opens a real window; engine/headless/ steps a manual clock.
#pragma once
#include <vector>

namespace engine {

struct BackendEvent {
  // Back: the escape key on a desktop, the back key on a phone.
  enum class Kind { Quit, FocusGained, FocusLost, Hidden, Shown, TouchBegan, TouchMoved, TouchEnded, Resized, Exposed, Wake, Back };
  Kind kind = Kind::Wake;
  float x = 0, y = 0;  // touches, in drawable (output) pixels
  int width = 0, height = 0;  // Resized: the new drawable size
};

class Backend {
public:
  virtual ~Backend() = default;
  virtual bool IsHeadless() const = 0;
  // Seconds on a monotonic clock (the headless clock moves only in Step).
  virtual double Now() const = 0;
  virtual void PollEvents(std::vector<BackendEvent>& out) = 0;
  // Blocks until an event arrives or `seconds` pass (headless: returns at once).
  virtual void WaitForEvent(double seconds) = 0;
  // Thread-safe: makes a waiting WaitForEvent return.
  virtual void Wake() = 0;
  // Output size in pixels (window drawable, or the headless surface).
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void Present() = 0;
};

}  // namespace engine
