/*
 * Sets the engine clock by hand and checks the date keys and the guard that compares today with
 * the last paid day. The paid day is kept in the player prefs as year and day of year in one
 * number, so the tests create a PlayerPrefsMgr before they use the guard. Moving the clock back
 * and forth then shows when the guard reports it as behind.
 */
#include "framework/time/CalendarGuard.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/time/DateUtil.h"
#include "tests/framework/core/FrameworkTestSupport.h"

namespace pl {
namespace {

engine::LocalTime At(int y, int mo, int d, int h) {
  engine::LocalTime t;
  t.year = y;
  t.month = mo;
  t.day = d;
  t.hour = h;
  return t;
}

TEST(CalendarGuard, DatesFollowTheEngineClock) {
  test::TestApp t;
  t.app->CreateObject("main").AddComponent<PlayerPrefsMgr>();
  ASSERT_TRUE(t.app->clock().SetLocal(At(2027, 3, 1, 23)));
  // 1 March is day 31 + 28 + 1 = 60 of 2027, and the key is 2027 * 1000 + 60.
  EXPECT_EQ(DateUtil::DayKey(), 2027060);
  EXPECT_EQ(DateUtil::Now().hour, 23);
  // One hour after 23:00 is midnight of 2 March, day 61, so the next midnight is already the start
  // of 3 March.
  t.app->clock().Advance(3600);
  EXPECT_EQ(DateUtil::DayOfYear(), 61);
  EXPECT_EQ(DateUtil::NextMidnightSeconds(), DateUtil::Seconds(DateUtil::Make(2027, 3, 3)));
}

TEST(CalendarGuard, ClockSetBackHoldsUntilTheLatestPaidDayComesAgain) {
  test::TestApp t;
  t.app->CreateObject("main").AddComponent<PlayerPrefsMgr>();
  ASSERT_TRUE(t.app->clock().SetLocal(At(2027, 1, 1, 12)));
  EXPECT_FALSE(CalendarGuard::IsClockBehind()) << "nothing paid yet";
  CalendarGuard::MarkPaidToday();
  EXPECT_EQ(PlayerPrefsMgr::GetInt(std::string(PrefKeys::LastPaidDayKey), 0), 2027001);
  EXPECT_FALSE(CalendarGuard::IsClockBehind()) << "the paid day itself is not behind";

  // The date becomes 31 December 2026, key 2026365. Its day number is larger than the paid day's
  // 1, so only a comparison that includes the year finds it behind.
  t.app->clock().Advance(-86400);  // New Year's Eve of the year before: a smaller day of the year is not the point
  EXPECT_TRUE(CalendarGuard::IsClockBehind());
  CalendarGuard::MarkPaidToday();
  EXPECT_EQ(PlayerPrefsMgr::GetInt(std::string(PrefKeys::LastPaidDayKey), 0), 2027001) << "never moves back";

  // One day back and two forward give 2 January 2027, past the stored day.
  t.app->clock().Advance(2 * 86400);
  EXPECT_FALSE(CalendarGuard::IsClockBehind());
}

}  // namespace
}  // namespace pl
