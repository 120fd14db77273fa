/*
 * Maps a level to its rules and slides the tiles of a board towards one edge. The level picks one
 * of 16 repeating entries, and a running index picks the direction within that entry. ApplyShift
 * then sorts the tiles and moves them one by one. The same table decides which levels may draw
 * hammers or UFOs.
 */
#include "tileconnect/KuvLevelRules.h"

#include <algorithm>

#include "tileconnect/LLLBox.h"

namespace pl {
namespace {

using R = LevelRule;
constexpr R kE0[] = {R::NONE};
constexpr R kE1[] = {R::DOWN};
constexpr R kE2[] = {R::RANDOMBOM};
constexpr R kE4[] = {R::UP};
constexpr R kE5[] = {R::DOWN, R::LEFT, R::UP, R::RIGHT};
constexpr R kE7[] = {R::UP, R::DOWN};
constexpr R kE11[] = {R::LEFT};
constexpr R kE13[] = {R::RIGHT};
constexpr R kE15[] = {R::UP, R::LEFT, R::DOWN, R::RIGHT};

// The spans only point at the arrays above. Every entry needs at least one rule, since FirstRule
// reads element 0 and Shift divides by the size.
const std::array<std::span<const R>, 16> kTable = {
    kE0, kE1, kE2, kE0, kE4, kE5, kE0, kE7, kE2, kE0, kE2, kE11, kE0, kE13, kE2, kE15,
};

bool CoinAndRule(int level, int minLevelExclusive, IRandomSource& random) {
  if (level <= minLevelExclusive) return false;
  const LevelRule first = KuvLevelRules::FirstRule(level);
  if (first != LevelRule::NONE && first != LevelRule::RANDOMBOM) return false;
  // The random source is used only after both checks pass, so refused levels leave its sequence
  // untouched.
  return random.Range(0, 2) == 1;
}

}  // namespace

// The match is exact and case-sensitive; on failure `rule` keeps its value.
bool ParseLevelRule(std::string_view text, LevelRule& rule) {
  static constexpr std::pair<std::string_view, LevelRule> kNames[] = {
      {"NONE", R::NONE}, {"RANDOMBOM", R::RANDOMBOM}, {"DOWN", R::DOWN},
      {"UP", R::UP},     {"LEFT", R::LEFT},           {"RIGHT", R::RIGHT},
  };
  for (const auto& [name, value] : kNames) {
    if (name == text) {
      rule = value;
      return true;
    }
  }
  return false;
}

std::span<const LevelRule> KuvLevelRules::Entry(int level) {
  int e = (level - 1) % 16;
  // C++ remainders keep the sign: level 0 gives -1, which becomes entry 15.
  if (e < 0) e += 16;
  return kTable[static_cast<std::size_t>(e)];
}

bool KuvLevelRules::Shift(int level, std::vector<LLLBox*>& tiles, int width, int height) {
  const auto entry = Entry(level);
  const LevelRule rule = entry[static_cast<std::size_t>(ruleIndex_ % static_cast<int>(entry.size()))];
  // The index runs on across calls and levels. Starting from 0, repeated shifts at level 6 go
  // DOWN, LEFT, UP, RIGHT.
  ++ruleIndex_;
  return ApplyShift(rule, tiles, width, height);
}

// Tiles nearest the target edge must move first. With DOWN and height 5, tiles at Y 2 and 4 end at
// 4 and 5; in the reverse order the upper one would stop at 3. The caller's list stays sorted this
// way.
bool KuvLevelRules::ApplyShift(LevelRule rule, std::vector<LLLBox*>& tiles, int width, int height) {
  int dx = 0;
  int dy = 0;
  switch (rule) {
    case R::DOWN:
      std::sort(tiles.begin(), tiles.end(),
                [](const LLLBox* p, const LLLBox* q) { return p->Y * 1000 + p->X > q->Y * 1000 + q->X; });
      dy = 1;
      break;
    case R::UP:
      std::sort(tiles.begin(), tiles.end(),
                [](const LLLBox* p, const LLLBox* q) { return p->Y * 1000 + p->X < q->Y * 1000 + q->X; });
      dy = -1;
      break;
    case R::LEFT:
      std::sort(tiles.begin(), tiles.end(),
                [](const LLLBox* p, const LLLBox* q) { return p->X * 1000 + p->Y < q->X * 1000 + q->Y; });
      dx = -1;
      break;
    case R::RIGHT:
      std::sort(tiles.begin(), tiles.end(),
                [](const LLLBox* p, const LLLBox* q) { return p->X * 1000 + p->Y > q->X * 1000 + q->Y; });
      dx = 1;
      break;
    default:
      return false;
  }
  // Occupancy of the board cells, updated as tiles move.
  std::vector<char> used(static_cast<std::size_t>((width + 2) * (height + 2)), 0);
  // Cells count from 1, and the extra border makes a row width + 2 long.
  auto at = [&](int x, int y) -> char& { return used[static_cast<std::size_t>(y * (width + 2) + x)]; };
  auto inside = [&](int x, int y) { return x >= 1 && y >= 1 && x <= width && y <= height; };
  for (const LLLBox* t : tiles) {
    if (inside(t->X, t->Y)) at(t->X, t->Y) = 1;
  }
  for (LLLBox* t : tiles) {
    if (!inside(t->X, t->Y)) continue;
    while (inside(t->X + dx, t->Y + dy) && !at(t->X + dx, t->Y + dy)) {
      at(t->X, t->Y) = 0;
      t->X += dx;
      t->Y += dy;
      at(t->X, t->Y) = 1;
    }
  }
  // True means that a direction was applied, even if no tile could move.
  return !tiles.empty();
}

int KuvLevelRules::isCuizi(int level, IRandomSource& random) { return CoinAndRule(level, 17, random) ? 1 : 0; }

// Level 31 is the first that can pass: (31 - 1) mod 16 = 14, a RANDOMBOM entry.
int KuvLevelRules::isUFO(int level, IRandomSource& random) { return CoinAndRule(level, 30, random) ? 1 : 0; }

}  // namespace pl
