/*
 * Checks how remaining milliseconds turn into a clock text and how a countdown passes that text to
 * a setter as frames go by. Tick takes the time left and the frame's milliseconds and returns the
 * new time left, which the caller hands in again. Whether hours are shown is settled by the
 * countdown's starting value and kept by the object, so each case uses a fresh one.
 */
#include "framework/time/CountdownText.h"

#include <gtest/gtest.h>

#include <vector>

namespace pl {
namespace {

TEST(CountdownTextTest, Format) {
  struct Case {
    long long ms;
    bool hours;
    const char* text;
  };
  // Part seconds are dropped: 3599999 ms reads 59:59 and 999 ms reads 00:00. Without hours the
  // minutes run past 59, so 6000000 ms is 100:00; with them the hours run past 24, so 90061000 ms
  // is 25:01:01. Negative time reads as zero.
  const Case cases[] = {
      {0, true, "00:00:00"},         {0, false, "00:00"},          {-5, false, "00:00"},
      {3599999, true, "00:59:59"},   {36000000, true, "10:00:00"}, {35999999, true, "09:59:59"},
      {61000, false, "01:01"},       {6000000, false, "100:00"},   {599999, false, "09:59"},
      {600000, false, "10:00"},      {999, false, "00:00"},        {3600000, false, "60:00"},
      {90061000, true, "25:01:01"},
  };
  for (const Case& c : cases) EXPECT_EQ(CountdownText::Format(c.ms, c.hours), c.text) << c.ms;
}

TEST(CountdownTextTest, HoursAreShownForTheWholeLifeOfACountdownStartedAboveAnHour) {
  std::vector<std::string> texts;
  auto set = [&](const std::string& t) { texts.push_back(t); };

  CountdownText above;
  long long left = above.Tick(set, 3600001, 2000.0f);
  EXPECT_EQ(left, 3598001);
  // 1500 is passed in place of the returned time to jump near the end: 500 ms remain, and the
  // hours are still written.
  left = above.Tick(set, 1500, 1000.0f);
  EXPECT_EQ(texts, (std::vector<std::string>{"00:59:58", "00:00:00"}));
  EXPECT_EQ(left, 500);

  texts.clear();
  CountdownText exact;
  // Exactly one hour does not count as above it, so 3598000 ms left reads 59:58 without hours.
  exact.Tick(set, 3600000, 2000.0f);
  EXPECT_FALSE(exact.ShowsHours());
  EXPECT_EQ(texts, (std::vector<std::string>{"59:58"}));
}

TEST(CountdownTextTest, TextChangesOnlyAfterASecondAndNeverBelowZero) {
  std::vector<std::string> texts;
  auto set = [&](const std::string& t) { texts.push_back(t); };
  CountdownText small;
  EXPECT_EQ(small.Tick(set, 900, 100.0f), 800);  // under 1000 ms from the start: no text at all
  EXPECT_TRUE(texts.empty());

  CountdownText c;
  long long left = 5000;
  // 5000 ms at 400 ms a tick run out in the 13th tick; the last two stay at 0 and add no second
  // "00:00". The first text is 00:04 because the frame is taken off before the text is made.
  for (int i = 0; i < 15; ++i) left = c.Tick(set, left, 400.0f);  // runs past zero
  EXPECT_EQ(left, 0);
  EXPECT_EQ(texts, (std::vector<std::string>{"00:04", "00:03", "00:02", "00:01", "00:00"}));
  EXPECT_EQ(c.Tick(nullptr, 0, 16.0f), 0);  // no text field: still counts
}

}  // namespace
}  // namespace pl
