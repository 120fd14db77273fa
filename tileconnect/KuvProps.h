// The rule side of the four props: the prop bar's buttons (unlock level, unit price, tip),
// the state a button shows, the coin price of three units in the buy window, and the levels
// on which hints cost nothing.
#pragma once
#include <array>
#include <string_view>

#include "tileconnect/KuvData.h"

namespace pl {

struct PropButtonInfo {
  std::string_view child;
  PropKind kind;
  int unlockLevel;
  int unitPrice;
  std::string_view flash;  // empty: none
  std::string_view tip;    // empty: none
};

// The prop bar's buttons in bar order (the board window's PropBar binds them).
inline constexpr std::array<PropButtonInfo, 4> PropBarButtons = {{
    {"passBtn", PropKind::Pass, 8, 240, "", ""},
    {"refashBtn", PropKind::Refash, 6, 120, "", "使用刷新道具"},
    {"bomBtn", PropKind::Bom, 5, 90, "", "使用炸弹道具"},
    {"tipbtn", PropKind::Tip, 4, 60, "tipbtnShow", "使用提示道具"},
}};

// Values of a button's "have" controller.
enum class PropHave : int { InStock = 1, Free = 2, Locked = 3, Empty = 4 };

// Free on the unlock level, locked below it, then in stock or empty.
PropHave PropHaveState(int level, int unlockLevel, int stock);
const PropButtonInfo& PropButtonFor(PropKind kind);
// Coins for three units of a buy kind (720, 360, 270, 180); 800 before a kind is set.
int BuyThreePrice(int buyKind);

inline constexpr int FreeHintMaxLevel = 4;
inline bool HintIsFree(int level) { return level <= FreeHintMaxLevel; }

}  // namespace pl
