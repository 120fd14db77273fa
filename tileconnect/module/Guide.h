// The tile-connect tutorial: ten steps, offered only to a player who never had the game's
// objects built before (stored "KUV_GUIDE" is 0 when this is made; it becomes 1 at once).
// Each advance posts KUVGuide with the new step; the advance after step 10 ends the tutorial
// and stops the guide hand through the hook the owner passes.
#pragma once
#include <functional>

namespace pl {

class Guide {
public:
  static constexpr int LastStep = 10;

  explicit Guide(std::function<void()> stopHand);

  bool IsActive() const { return active_; }
  int Step() const { return step_; }
  void Advance();
  // A fresh tutorial board starts at its first step again.
  void Restart();

private:
  std::function<void()> stopHand_;
  int step_ = 0;
  bool active_ = false;
};

}  // namespace pl
