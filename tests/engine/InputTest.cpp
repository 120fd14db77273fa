/*
 * Checks how Input queues touches and hands them out. Push only stores a touch, while Deliver
 * passes the queued ones to listeners and moves the down state and position along. The table of
 * finger sequences drives one parameterized test, which records what a listener saw as short
 * strings and compares them with the expected list. The other tests repeat Push and Deliver to
 * check what is kept between deliveries.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Joins a phase letter and x cut to an int, so {M, 2, 0} becomes "M2"; y is left out.
std::string Describe(const Touch& t) {
  const char* phase = t.phase == TouchPhase::Began ? "B" : t.phase == TouchPhase::Moved ? "M" : "E";
  return std::string(phase) + std::to_string(static_cast<int>(t.x));
}

struct FingerCase {
  const char* name;
  std::vector<Touch> pushed;
  std::vector<std::string> delivered;
};

class InputFingerTest : public ::testing::TestWithParam<FingerCase> {};

TEST_P(InputFingerTest, OneFingerRules) {
  Input input;
  std::vector<std::string> got;
  input.AddListener([&](const Touch& t) { got.push_back(Describe(t)); });
  for (const Touch& t : GetParam().pushed) input.Push(t);
  EXPECT_TRUE(got.empty()) << "nothing is delivered before Deliver()";
  input.Deliver();
  EXPECT_EQ(got, GetParam().delivered);
  // Ignored touches must leave the queue too, as in EndedTwice, where only two of four are
  // delivered.
  EXPECT_FALSE(input.HasQueued());
}

constexpr auto B = TouchPhase::Began;
constexpr auto M = TouchPhase::Moved;
constexpr auto E = TouchPhase::Ended;

INSTANTIATE_TEST_SUITE_P(
    Sequences, InputFingerTest,
    ::testing::Values(
        FingerCase{"Tap", {{B, 1, 0}, {M, 2, 0}, {E, 3, 0}}, {"B1", "M2", "E3"}},
        FingerCase{"SecondBeganWhileDown", {{B, 1, 0}, {B, 9, 0}, {M, 2, 0}, {E, 3, 0}}, {"B1", "M2", "E3"}},
        FingerCase{"MovedAndEndedWithoutBegan", {{M, 1, 0}, {E, 2, 0}, {B, 3, 0}}, {"B3"}},
        FingerCase{"EndedTwice", {{B, 1, 0}, {E, 2, 0}, {E, 3, 0}, {M, 4, 0}}, {"B1", "E2"}},
        FingerCase{"TwoTaps", {{B, 1, 0}, {E, 2, 0}, {B, 3, 0}, {E, 4, 0}}, {"B1", "E2", "B3", "E4"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(InputTest, StateFollowsDeliveredTouchesAndSurvivesFrames) {
  Input input;
  input.Push({B, 10, 20});
  input.Deliver();
  EXPECT_TRUE(input.IsDown());
  EXPECT_FLOAT_EQ(input.X(), 10);
  EXPECT_FLOAT_EQ(input.Y(), 20);
  // The finger is still down in the next frame: a new Began is a second finger.
  input.Push({B, 50, 50});
  input.Push({M, 11, 21});
  input.Deliver();
  EXPECT_FLOAT_EQ(input.X(), 11);
  input.Push({E, 12, 22});
  input.Deliver();
  EXPECT_FALSE(input.IsDown());
}

TEST(InputTest, TouchPushedByListenerWaitsForNextDelivery) {
  Input input;
  int calls = 0;
  input.AddListener([&](const Touch& t) {
    ++calls;
    // This push runs inside Deliver; the check for Began keeps the later Ended from queueing yet
    // another touch.
    if (t.phase == B) input.Push({E, 0, 0});
  });
  input.Push({B, 0, 0});
  input.Deliver();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(input.HasQueued());
  input.Deliver();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(input.IsDown());
}

}  // namespace
}  // namespace engine
