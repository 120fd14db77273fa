// The device's wall clock as the game reads it: the system time moved by an offset. The
// command line and the automation move it the way a player changing the phone's date would;
// it runs on from there at the real rate. Local fields follow the system's time zone.
#pragma once
#include <cstdint>
#include <string>

namespace engine {

struct LocalTime {
  int year = 1970;
  int month = 1;   // 1-12
  int day = 1;     // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;  // 0-59
  int microsecond = 0;
};

class WallClock {
public:
  // Microseconds since 1970-01-01 00:00 UTC of the moved clock.
  std::int64_t NowMicros() const;
  LocalTime NowLocal() const;

  // Moves the clock so that the local time reads `t` now. False (clock unchanged) when `t`
  // is no valid local time.
  bool SetLocal(const LocalTime& t);
  // Moves the clock on (or back, for a negative count).
  void Advance(std::int64_t seconds) { offsetMicros_ += seconds * 1000000; }
  std::int64_t OffsetSeconds() const { return offsetMicros_ / 1000000; }

  // "YYYY-MM-DDTHH:MM:SS"; Parse answers false on anything else or an impossible date.
  static std::string Format(const LocalTime& t);
  static bool Parse(const std::string& text, LocalTime& out);

private:
  std::int64_t offsetMicros_ = 0;
};

}  // namespace engine
