// Calendar numbers of the device's local date and time, used as period keys. Each operation
// has a form that takes the moment, so callers and tests can fix it.
#pragma once

namespace pl {

struct LocalDateTime {
  int year = 1970;
  int month = 1;      // 1-12
  int day = 1;        // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int dayOfYear = 1;  // 1-366
  int weekday = 4;    // 0 = Sunday
  double fraction = 0.0;  // part of the second
};

class DateUtil {
public:
  static LocalDateTime Now();
  // A valid civil date and time; dayOfYear and weekday are computed.
  static LocalDateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static int Year() { return Now().year; }
  static int Month() { return Now().month; }
  static int DayOfYear() { return Now().dayOfYear; }
  // year * 10 + month (December and the next February share a key).
  static int MonthKey() { return MonthKey(Now()); }
  static int MonthKey(const LocalDateTime& t) { return t.year * 10 + t.month; }
  static int DayKey() { return DayKey(Now()); }
  static int DayKey(const LocalDateTime& t) { return t.year * 1000 + t.dayOfYear; }
  // year * 100 + week number; weeks run Sunday to Saturday, a partial first week is week 0
  // (week 1 when the year begins on a Sunday).
  static int WeekKey() { return WeekKey(Now()); }
  static int WeekKey(const LocalDateTime& t);
  // Seconds from 1970-01-01 00:00 to the local wall-clock time, counted as if it were UTC.
  static double NowSeconds() { return Seconds(Now()); }
  static double Seconds(const LocalDateTime& t);
  // The same for 00:00 of the next local day.
  static double NextMidnightSeconds() { return NextMidnightSeconds(Now()); }
  static double NextMidnightSeconds(const LocalDateTime& t);
};

}  // namespace pl
