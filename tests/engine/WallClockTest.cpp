/*
 * Checks WallClock's text format and its movable time. Parse and Format are tested on their own,
 * then a clock is set, advanced both ways and read back, with comparisons that leave room for the
 * time passing during the test.
 */
#include "engine/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

LocalTime At(int y, int mo, int d, int h, int mi, int s) {
  LocalTime t;
  t.year = y;
  t.month = mo;
  t.day = d;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  return t;
}

TEST(WallClock, ParsesAndFormatsLocalTimes) {
  LocalTime t;
  ASSERT_TRUE(WallClock::Parse("2027-03-01T23:59:30", t));
  EXPECT_EQ(WallClock::Format(t), "2027-03-01T23:59:30");
  ASSERT_TRUE(WallClock::Parse("2024-02-29T00:00:00", t));  // leap day
  // Each text breaks a rule, such as a leap day in 2023, hour 24, a month without its leading zero
  // or a trailing Z.
  for (const char* bad : {"2023-02-29T00:00:00", "2027-13-01T00:00:00", "2027-03-01 23:59:30", "2027-03-01T24:00:00",
                          "2027-3-01T23:59:30", "2027-03-01T23:59:3x", "", "2027-03-01T23:59:30Z"})
    EXPECT_FALSE(WallClock::Parse(bad, t)) << bad;
}

TEST(WallClock, SetLocalReadsBackAndRunsOnFromThere) {
  WallClock clock;
  ASSERT_TRUE(clock.SetLocal(At(2027, 3, 1, 23, 59, 30)));
  const LocalTime now = clock.NowLocal();
  EXPECT_EQ(WallClock::Format(now).substr(0, 17), "2027-03-01T23:59:");
  EXPECT_GE(now.second, 30);
  EXPECT_LE(now.second, 32);  // the clock keeps running at the real rate

  clock.Advance(31);  // over midnight into the next month
  // 31 seconds after 23:59:30 is 00:00:01 on the next day; comparing only up to the minute allows
  // for a slow run.
  EXPECT_EQ(WallClock::Format(clock.NowLocal()).substr(0, 16), "2027-03-02T00:00");
  clock.Advance(-86400 * 2);
  EXPECT_EQ(WallClock::Format(clock.NowLocal()).substr(0, 16), "2027-02-28T00:00");
  EXPECT_FALSE(clock.SetLocal(At(2027, 2, 30, 0, 0, 0)));
  EXPECT_EQ(WallClock::Format(clock.NowLocal()).substr(0, 10), "2027-02-28") << "a refused time leaves the clock";
}

TEST(WallClock, UnmovedClockIsTheSystemClock) {
  WallClock clock;
  // The second may turn between the two readings, hence the tolerance of 1.
  const auto diff = clock.NowMicros() / 1000000 - static_cast<long long>(std::time(nullptr));
  EXPECT_LE(std::llabs(diff), 1);
}

}  // namespace
}  // namespace engine
