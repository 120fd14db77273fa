// The latest calendar day a daily gift was paid on, kept as a day key (year * 1000 + day of
// the year) under "LastPaidDayKey". Daily gifts store their own day of the year only; a wall
// clock set back before this day (the player moved the device's date) would make an old day
// look new. While the clock is behind, no daily gift is offered or paid; the gifts' own stored
// days and streaks stay untouched, so putting the date right again carries on where it was.
#pragma once

namespace pl {

class CalendarGuard {
public:
  // True while today comes before the latest paid day.
  static bool IsClockBehind();
  // Records today as paid (the latest paid day only ever grows).
  static void MarkPaidToday();
};

}  // namespace pl
