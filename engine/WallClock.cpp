/*
 * Derives the game's clock from the system clock plus one stored offset, leaving the system clock
 * itself untouched. SetLocal turns a wanted local time into that offset, and NowMicros and
 * NowLocal add it back on each read, so a step of the system clock shows here as well. Format and
 * Parse convert local times to and from text without touching the offset.
 */
#include "engine/WallClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

std::int64_t SystemMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month indexes the table, so it must be 1 to 12; Valid tests the month before it calls this.
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return (m == 2 && IsLeap(y)) ? 29 : kDays[m - 1];
}

bool Valid(const LocalTime& t) {
  return t.year >= 1970 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
         t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

}  // namespace

std::int64_t WallClock::NowMicros() const { return SystemMicros() + offsetMicros_; }

LocalTime WallClock::NowLocal() const {
  const std::int64_t micros = NowMicros();
  std::int64_t secs = micros / 1000000;
  std::int64_t sub = micros % 1000000;
  // Division rounds toward zero, so a moment before 1970 leaves a negative remainder. Borrowing
  // one second fixes that: -1 microsecond becomes second -1 with 999999 microseconds.
  if (sub < 0) {
    sub += 1000000;
    --secs;
  }
  const std::time_t tt = static_cast<std::time_t>(secs);
  std::tm local{};
  localtime_r(&tt, &local);
  LocalTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
  t.microsecond = static_cast<int>(sub);
  return t;
}

bool WallClock::SetLocal(const LocalTime& t) {
  if (!Valid(t)) return false;
  std::tm want{};
  want.tm_year = t.year - 1900;
  want.tm_mon = t.month - 1;
  want.tm_mday = t.day;
  want.tm_hour = t.hour;
  want.tm_min = t.minute;
  want.tm_sec = t.second;
  want.tm_isdst = -1;  // let the time zone decide
  const std::time_t target = std::mktime(&want);
  if (target == static_cast<std::time_t>(-1)) return false;
  // Only whole seconds of the request count; t.microsecond is ignored. A target of 1000 s while
  // the system reads 400 s stores an offset of 600 s.
  offsetMicros_ = static_cast<std::int64_t>(target) * 1000000 - SystemMicros();
  return true;
}

std::string WallClock::Format(const LocalTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buf;
}

// The length test comes first because the fixed positions are indexed after it. Fields are
// gathered in a local value, so out stays unchanged on failure, and on success its microsecond is
// 0.
bool WallClock::Parse(const std::string& text, LocalTime& out) {
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return false;
  auto digits = [&](std::size_t from, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      value = value * 10 + (text[i] - '0');
    }
    return true;
  };
  LocalTime t;
  if (!digits(0, 4, t.year) || !digits(5, 2, t.month) || !digits(8, 2, t.day) || !digits(11, 2, t.hour) ||
      !digits(14, 2, t.minute) || !digits(17, 2, t.second) || !Valid(t))
    return false;
  out = t;
  return true;
}

}  // namespace engine
