#include "framework/time/DateUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace pl {
namespace {

TEST(DateUtilTest, WeekKeysRunSundayToSaturday) {
  struct Case {
    int y, m, d;
    int key;
  };
  const Case cases[] = {
      {2022, 1, 1, 202200},    // the year begins on a Saturday: a one-day week 0
      {2022, 1, 2, 202201},    // Sunday
      {2022, 1, 8, 202201},    // Saturday
      {2022, 1, 9, 202202},
      {2022, 12, 31, 202252},
      {2023, 1, 1, 202301},    // the year begins on a Sunday: week 1
      {2023, 1, 7, 202301},
      {2023, 1, 8, 202302},
      {2024, 12, 29, 202452},  // leap year: the last Sunday starts week 52
      {2024, 12, 31, 202452},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DateUtil::WeekKey(DateUtil::Make(c.y, c.m, c.d)), c.key) << c.y << "-" << c.m << "-" << c.d;
}

TEST(DateUtilTest, MonthAndDayKeys) {
  EXPECT_EQ(DateUtil::MonthKey(DateUtil::Make(2025, 12, 5)), 20262);
  EXPECT_EQ(DateUtil::MonthKey(DateUtil::Make(2026, 2, 5)), 20262);  // the same key, as the stored data expects
  EXPECT_EQ(DateUtil::DayKey(DateUtil::Make(2024, 12, 31)), 2024366);
  EXPECT_EQ(DateUtil::DayKey(DateUtil::Make(2023, 3, 1)), 2023060);
  EXPECT_EQ(DateUtil::Make(2026, 12, 29).weekday, 2);  // a Tuesday
}

TEST(DateUtilTest, SecondsCountLocalWallTimeAsUtc) {
  EXPECT_EQ(DateUtil::Seconds(DateUtil::Make(1970, 1, 2, 0, 0, 1)), 86401.0);
  EXPECT_EQ(DateUtil::NextMidnightSeconds(DateUtil::Make(2024, 2, 28, 13, 0, 0)),
            DateUtil::Seconds(DateUtil::Make(2024, 2, 29)));
  EXPECT_EQ(DateUtil::NextMidnightSeconds(DateUtil::Make(2023, 12, 31, 23, 59, 59)),
            DateUtil::Seconds(DateUtil::Make(2024, 1, 1)));

  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const double expected = static_cast<double>(now) + static_cast<double>(local.tm_gmtoff);
  EXPECT_LT(std::fabs(DateUtil::NowSeconds() - expected), 2.0);
  const double left = DateUtil::NextMidnightSeconds() - DateUtil::NowSeconds();
  EXPECT_GT(left, 0.0);
  EXPECT_LE(left, 86400.0);
}

}  // namespace
}  // namespace pl
