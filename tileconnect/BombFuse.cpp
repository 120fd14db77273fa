/*
 * Burns down one tile's fuse by frame time and reports the outcome to the caller.
 */
#include "tileconnect/BombFuse.h"

#include "tileconnect/LLLBox.h"

namespace pl {

BombFuse::Step BombFuse::Advance(int frameMs) {
  if (tile_->_maxtime == 0) {
    warning_ = false;
    return Step::Finished;
  }
  tile_->_BomTime -= frameMs;
  if (tile_->_BomTime < 0) return Step::Exploded;
  const int s = tile_->_BomTime / 1000;
  // The division drops the fraction, so 9999 ms already counts as 9.
  if (s <= 9 && s != lastWarningSecond_) {
    warning_ = true;
    lastWarningSecond_ = s;
  }
  barMax_ = tile_->_maxtime;
  barValue_ = tile_->_BomTime;
  return Step::Burning;
}

}  // namespace pl
