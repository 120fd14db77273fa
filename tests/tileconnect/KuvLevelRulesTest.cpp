/*
 * Checks what happens to the tiles between moves: the slide in each direction, the rotation of
 * directions on levels with several, and the draws for hammers and UFOs. Small boards written as
 * strings are turned into tiles, shifted in place and turned back into strings for comparison. One
 * shared index picks the direction, so the order of calls on a rules object decides the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tileconnect/KuvLevelRules.h"
#include "tileconnect/LLLBox.h"

namespace pl {
namespace {

// Pictures by row, '.' empty; the list is in row order.
struct Board {
  int width = 0;
  int height = 0;
  // Owns the tiles; list holds pointers into it. A copied Board would therefore still point at the
  // tiles of the first one.
  std::vector<LLLBox> store;
  std::vector<LLLBox*> list;
  // The width comes from the first row, so there must be at least one row and the rest must be as
  // long. Pictures are single digits.
  explicit Board(const std::vector<std::string>& rows) {
    height = static_cast<int>(rows.size());
    width = static_cast<int>(rows[0].size());
    // Room for a full board is set aside first: a reallocation during the fill would leave the
    // pointers in list dangling.
    store.reserve(static_cast<std::size_t>(width * height));
    for (int y = 1; y <= height; ++y)
      for (int x = 1; x <= width; ++x) {
        const char c = rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
        if (c == '.') continue;
        store.emplace_back();
        store.back().SetValue("S", c - '0', x, y);
        list.push_back(&store.back());
      }
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
    for (const LLLBox* t : list) rows[static_cast<std::size_t>(t->Y - 1)][static_cast<std::size_t>(t->X - 1)] = static_cast<char>('0' + t->_ImgIndex);
    return rows;
  }
};

TEST(KuvLevelRules, ShiftsSlideEveryTileAsFarAsItCan) {
  const std::vector<std::string> start = {"1.2", ".3.", "4.5"};
  struct Case {
    LevelRule rule;
    std::vector<std::string> rows;
    // Shifting also reorders the list, and searches go through it in order. DOWN reverses the row
    // order 12345, LEFT sorts by column into 14325, and RIGHT is that order reversed.
    std::string order;  // pictures of the list after the shift
  };
  const Case cases[] = {
      {LevelRule::DOWN, {"...", "1.2", "435"}, "54321"},
      {LevelRule::UP, {"132", "4.5", "..."}, "12345"},
      {LevelRule::LEFT, {"12.", "3..", "45."}, "14325"},
      {LevelRule::RIGHT, {".12", "..3", ".45"}, "52341"},
  };
  for (const auto& c : cases) {
    // The shift moves tiles in place, so each rule needs the starting board again.
    Board b(start);
    EXPECT_TRUE(KuvLevelRules::ApplyShift(c.rule, b.list, b.width, b.height));
    EXPECT_EQ(b.Rows(), c.rows) << static_cast<int>(c.rule);
    std::string order;
    for (const LLLBox* t : b.list) order += static_cast<char>('0' + t->_ImgIndex);
    EXPECT_EQ(order, c.order) << static_cast<int>(c.rule);
  }
  Board b(start);
  EXPECT_FALSE(KuvLevelRules::ApplyShift(LevelRule::NONE, b.list, 3, 3));
  EXPECT_FALSE(KuvLevelRules::ApplyShift(LevelRule::RANDOMBOM, b.list, 3, 3));
  std::vector<LLLBox*> empty;
  EXPECT_FALSE(KuvLevelRules::ApplyShift(LevelRule::DOWN, empty, 3, 3));
  // A full column still answers moved.
  Board full({"1", "2"});
  EXPECT_TRUE(KuvLevelRules::ApplyShift(LevelRule::DOWN, full.list, 1, 2));
}

TEST(KuvLevelRules, FourDirectionLevelsRotateWithTheSharedIndex) {
  KuvLevelRules rules;
  // A single tile in the middle of a 3 x 3 board ends at the edge it was pushed to, which shows
  // the direction. The board is new on each call but rules is shared, so the index moves on.
  auto direction = [&](int level) {
    Board b({"...", ".1.", "..."});
    rules.Shift(level, b.list, 3, 3);
    const LLLBox& t = *b.list[0];
    if (t.Y == 3) return std::string("DOWN");
    if (t.Y == 1) return std::string("UP");
    if (t.X == 1) return std::string("LEFT");
    return std::string("RIGHT");
  };
  // The index modulo the number of directions picks the entry. Level 6 has four, so index 6 gives
  // entry 2, UP; level 8 has two, so index 4 gives entry 0, also UP.
  EXPECT_EQ(direction(6), "DOWN");
  EXPECT_EQ(direction(6), "LEFT");
  EXPECT_EQ(direction(6), "UP");
  EXPECT_EQ(direction(6), "RIGHT");
  // Another level's lookups move the index on: level 8 (UP, DOWN) at index 4 and 5.
  EXPECT_EQ(direction(8), "UP");
  EXPECT_EQ(direction(8), "DOWN");
  // Level 6 continues from index 6: UP.
  EXPECT_EQ(direction(6), "UP");
  // A NONE level counts a lookup too.
  Board b({"1"});
  EXPECT_FALSE(rules.Shift(1, b.list, 1, 1));
  // Five lookups for level 6, two for level 8 and one for level 1 make 8.
  EXPECT_EQ(rules.RuleIndex(), 8);
}

TEST(KuvLevelRules, HammersAndUfosComeOnlyFromTheirLevels) {
  SeededRandom random(1);
  // The answers are drawn at random, so one 0 would prove little; 50 in a row show that the level
  // rules them out.
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(KuvLevelRules::isCuizi(17, random), 0);  // too early
    EXPECT_EQ(KuvLevelRules::isCuizi(30, random), 0);  // RIGHT level
    EXPECT_EQ(KuvLevelRules::isUFO(27, random), 0);    // too early for UFOs
  }
  int yes = 0;
  for (int i = 0; i < 200; ++i) yes += KuvLevelRules::isUFO(33, random);
  // Level 33 draws yes or no. The bounds are wide around 100 of 200, so they check that both
  // answers occur, not the exact odds.
  EXPECT_GT(yes, 50);
  EXPECT_LT(yes, 150);
}

}  // namespace
}  // namespace pl
