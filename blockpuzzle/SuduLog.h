// Best block score per calendar period: year, month, week and day of the device's local date,
// each under its own key ("SuduLog Year" + DateUtil year, "SuduLog Month" + month key, …).
// A setter keeps the value only when it is higher, then writes its key.
#pragma once
#include <string>

#include "framework/time/DateUtil.h"

namespace pl {

class SuduLog {
public:
  // Reads the four keys of `now` (default 0).
  void Init() { Init(DateUtil::Now()); }
  void Init(const LocalDateTime& now);

  // Offers `value` to the four period bests of `now` (day, month, week, year).
  void Offer(int value) { Offer(value, DateUtil::Now()); }
  void Offer(int value, const LocalDateTime& now);

  int _BestYear() const { return year_.best; }
  int _BestMonth() const { return month_.best; }
  int _BestWeek() const { return week_.best; }
  int _BestDay() const { return day_.best; }

  static std::string _SuduYearKey(const LocalDateTime& t);
  static std::string _SuduMonthKey(const LocalDateTime& t);
  static std::string _SuduWeekKey(const LocalDateTime& t);
  static std::string _SuduDayKey(const LocalDateTime& t);

private:
  struct Period {
    std::string key;
    int best = 0;
  };
  // Reads the field again when the period moved on since it was read.
  static void Follow(Period& p, std::string key);
  static void SetBest(Period& p, int value);

  Period year_;
  Period month_;
  Period week_;
  Period day_;
};

}  // namespace pl
