// Per-level rules: the 16-entry table (bomb levels, shift directions), the rotating rule
// index of the shifts, the shifts themselves, and the hammer and UFO draws of a new board.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "tileconnect/RandomSource.h"

namespace pl {

class LLLBox;

enum class LevelRule : std::uint8_t { NONE = 0, RANDOMBOM = 1, DOWN = 2, UP = 3, LEFT = 4, RIGHT = 5 };

// "DOWN" .. "RIGHT", "NONE", "RANDOMBOM"; false for any other text.
bool ParseLevelRule(std::string_view text, LevelRule& rule);

class KuvLevelRules {
public:
  // Rules of entry (level - 1) mod 16.
  static std::span<const LevelRule> Entry(int level);
  static LevelRule FirstRule(int level) { return Entry(level)[0]; }

  // Looks up the level's shift rule (advancing the rule index) and applies it.
  // True when it is a direction and the list is not empty.
  bool Shift(int level, std::vector<LLLBox*>& tiles, int width, int height);
  // Applies one rule: the list is sorted in place, then each tile slides while it can.
  static bool ApplyShift(LevelRule rule, std::vector<LLLBox*>& tiles, int width, int height);

  // 1 when a new board of this level gets hammers: level > 17, first rule NONE or RANDOMBOM,
  // and a fair coin. The same for UFOs with level > 30.
  static int isCuizi(int level, IRandomSource& random);
  static int isUFO(int level, IRandomSource& random);

  int RuleIndex() const { return ruleIndex_; }

private:
  int ruleIndex_ = 0;
};

}  // namespace pl
