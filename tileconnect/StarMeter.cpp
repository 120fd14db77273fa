/*
 * Turns a score into zero to three stars and passes it to the star bar. Setup derives the
 * thresholds, and Refresh calls the view only while dirty_ is set.
 */
#include "tileconnect/StarMeter.h"

#include <cstddef>

#include "tileconnect/LevelModel.h"

namespace pl {

void StarMeter::Setup(int base, int sizeMode, int currentLevel, int noBonusBelowLevel) {
  base_ = base;
  one_ = base;
  // Multiplied before the integer division: base 100 gives 100, 250 and 350, base 3 gives 3, 7 and
  // 10.
  two_ = base * 5 / 2;
  three_ = base * 7 / 2;
  const int m = sizeMode < 0 ? 0 : (sizeMode >= SizeMode::Count ? SizeMode::Count - 1 : sizeMode);
  // With three_ at 350, mode 0 gives 350 * 109 / 100 = 381.
  bonus_ = currentLevel < noBonusBelowLevel ? three_ : three_ * SizeMode::BarHeadRoomPercent[static_cast<std::size_t>(m)] / 100;
  dirty_ = true;
}

int StarMeter::StarCount() const {
  if (count_ < one_) return 0;
  if (count_ < two_) return 1;
  if (count_ < three_) return 2;
  return 3;
}

void StarMeter::Refresh(IStarBarView* view) {
  if (!dirty_) return;
  dirty_ = false;
  full_ = IsFull();
  if (view) view->ShowStars(StarCount(), three_, count_);
}

}  // namespace pl
