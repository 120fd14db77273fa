// The burning fuse of the one bomb tile: counts down by the frame time while the game runs,
// shows its warning look from 9 s left, and explodes below 0. A tile that was removed (and
// reset, fuse length 0) finishes the fuse.
#pragma once

namespace pl {

class LLLBox;

class BombFuse {
public:
  enum class Step { Burning, Finished, Exploded };

  explicit BombFuse(LLLBox& tile) : tile_(&tile) {}
  Step Advance(int frameMs);
  // Warning look ("_Model" 1) once a second of 9 or less was shown.
  bool Warning() const { return warning_; }
  int LastWarningSecond() const { return lastWarningSecond_; }
  // Progress bar: maximum and value.
  int BarMax() const { return barMax_; }
  int BarValue() const { return barValue_; }
  const LLLBox& Tile() const { return *tile_; }

private:
  LLLBox* tile_;
  int lastWarningSecond_ = 0;
  bool warning_ = false;
  int barMax_ = 100;
  int barValue_ = 100;
};

}  // namespace pl
