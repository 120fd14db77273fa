// Anything that wants the frame tick: given the scaled milliseconds since the previous tick.
// The hub ignores the returned value.
#pragma once

namespace pl {

class ITickable {
public:
  virtual ~ITickable() = default;
  virtual bool OnUpdate(float elapsedMs) = 0;
};

}  // namespace pl
