/*
 * Turns a civil date into a count of days since 1970-01-01 and derives the day of the year, the
 * weekday, period keys and second counts. WeekKey and DayKey read the derived fields, so their
 * argument should come from Make or Now.
 */
#include "framework/time/DateUtil.h"

#include "engine/App.h"
#include "engine/WallClock.h"

namespace pl {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
long long DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end.
  y -= m <= 2 ? 1 : 0;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  // Day within the March-based year: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 = 306.
  const long long doy = (153LL * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

LocalDateTime DateUtil::Make(int year, int month, int day, int hour, int minute, int second) {
  LocalDateTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  const long long days = DaysFromCivil(year, month, day);
  t.dayOfYear = static_cast<int>(days - DaysFromCivil(year, 1, 1)) + 1;
  // The added 7 keeps the result from going negative for dates before 1970.
  t.weekday = static_cast<int>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
  return t;
}

LocalDateTime DateUtil::Now() {
  // The engine's movable wall clock; without an engine, the system's.
  const engine::LocalTime local = engine::App::Exists() ? engine::App::Current().clock().NowLocal()
                                                        : engine::WallClock().NowLocal();
  LocalDateTime t = Make(local.year, local.month, local.day, local.hour, local.minute, local.second);
  t.fraction = static_cast<double>(local.microsecond) / 1e6;
  return t;
}

int DateUtil::WeekKey(const LocalDateTime& t) {
  // The offset is the weekday of the day before 1 January, the same all year. If the year begins
  // on a Wednesday it is 2, so Saturday 4 January gives 6 / 7 = 0 and the next day 7 / 7 = 1.
  const int offset = (t.weekday - t.dayOfYear % 7 + 7) % 7;
  return t.year * 100 + (t.dayOfYear + offset) / 7;
}

double DateUtil::Seconds(const LocalDateTime& t) {
  return static_cast<double>(DaysFromCivil(t.year, t.month, t.day)) * 86400.0 + t.hour * 3600.0 + t.minute * 60.0 +
         t.second + t.fraction;
}

double DateUtil::NextMidnightSeconds(const LocalDateTime& t) {
  int y = t.year, m = t.month, d = t.day + 1;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int monthDays = (m == 2 && IsLeap(y)) ? 29 : kDays[m - 1];
  if (d > monthDays) {
    d = 1;
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  return static_cast<double>(DaysFromCivil(y, m, d)) * 86400.0;
}

}  // namespace pl
