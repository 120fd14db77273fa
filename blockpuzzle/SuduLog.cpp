/*
 * Caches the best score of four calendar periods and writes a period's key only when its best
 * rises. Each period remembers the key it was read from, so a changed date shows up as a changed
 * key.
 */
#include "blockpuzzle/SuduLog.h"

#include <utility>

#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"

namespace pl {
namespace {

std::string KeyOf(std::string_view prefix, int n) {
  std::string key(prefix);
  key += std::to_string(n);
  return key;
}

}  // namespace

std::string SuduLog::_SuduYearKey(const LocalDateTime& t) { return KeyOf(PrefKeys::SuduLogYear, t.year); }
std::string SuduLog::_SuduMonthKey(const LocalDateTime& t) { return KeyOf(PrefKeys::SuduLogMonth, DateUtil::MonthKey(t)); }
std::string SuduLog::_SuduWeekKey(const LocalDateTime& t) { return KeyOf(PrefKeys::SuduLogWeek, DateUtil::WeekKey(t)); }
std::string SuduLog::_SuduDayKey(const LocalDateTime& t) { return KeyOf(PrefKeys::SuduLogDay, DateUtil::DayKey(t)); }

// An empty key never equals a built one, so a fresh Period is read from the store.
void SuduLog::Follow(Period& p, std::string key) {
  if (p.key == key) return;
  p.key = std::move(key);
  p.best = PlayerPrefsMgr::GetInt(p.key, 0);
}

void SuduLog::SetBest(Period& p, int value) {
  if (value <= p.best) return;
  p.best = value;
  PlayerPrefsMgr::SetInt(p.key, value);
}

// Clearing the periods first forces a new read even when the dates have not changed.
void SuduLog::Init(const LocalDateTime& now) {
  year_ = {};
  month_ = {};
  week_ = {};
  day_ = {};
  Follow(year_, _SuduYearKey(now));
  Follow(month_, _SuduMonthKey(now));
  Follow(week_, _SuduWeekKey(now));
  Follow(day_, _SuduDayKey(now));
}

// Follow must run before SetBest: after midnight, yesterday's best of 900 would otherwise reject
// today's first 300.
void SuduLog::Offer(int value, const LocalDateTime& now) {
  Follow(day_, _SuduDayKey(now));
  Follow(month_, _SuduMonthKey(now));
  Follow(week_, _SuduWeekKey(now));
  Follow(year_, _SuduYearKey(now));
  SetBest(day_, value);
  SetBest(month_, value);
  SetBest(week_, value);
  SetBest(year_, value);
}

}  // namespace pl
