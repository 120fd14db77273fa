#include "tileconnect/StarMeter.h"

namespace pl {
namespace {
// Head-room factors in hundredths, so the floor is exact.
constexpr int kHeadRoomPercent[3] = {109, 107, 104};
}

void StarMeter::Setup(int base, int sizeMode, int currentLevel, int noBonusBelowLevel) {
  base_ = base;
  one_ = base;
  two_ = base * 5 / 2;
  three_ = base * 7 / 2;
  const int m = sizeMode < 0 ? 0 : (sizeMode > 2 ? 2 : sizeMode);
  bonus_ = currentLevel < noBonusBelowLevel ? three_ : three_ * kHeadRoomPercent[m] / 100;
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
