/*
 * Decides what a prop button shows and what three units cost, with a fallback for unknown kinds.
 */
#include "tileconnect/KuvProps.h"

namespace pl {

PropHave PropHaveState(int level, int unlockLevel, int stock) {
  // Tested before stock, so a button on its unlock level is free even with none left.
  if (level == unlockLevel) return PropHave::Free;
  if (level < unlockLevel) return PropHave::Locked;
  return stock <= 0 ? PropHave::Empty : PropHave::InStock;
}

const PropButtonInfo& PropButtonFor(PropKind kind) {
  for (const auto& b : PropBarButtons)
    if (b.kind == kind) return b;
  return PropBarButtons[0];
}

int BuyThreePrice(int buyKind) {
  static constexpr int kPrices[4] = {720, 360, 270, 180};
  return buyKind >= 0 && buyKind < 4 ? kPrices[buyKind] : 800;
}

}  // namespace pl
