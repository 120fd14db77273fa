/*
 * Compares today's day key with the stored latest paid day. The default of 0 lies below a real day
 * key, so the clock does not count as behind before the first payment.
 */
#include "framework/time/CalendarGuard.h"

#include <string>

#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/time/DateUtil.h"

namespace pl {
namespace {

const std::string kKey(PrefKeys::LastPaidDayKey);

}  // namespace

bool CalendarGuard::IsClockBehind() { return DateUtil::DayKey() < PlayerPrefsMgr::GetInt(kKey, 0); }

void CalendarGuard::MarkPaidToday() {
  const int today = DateUtil::DayKey();
  if (today > PlayerPrefsMgr::GetInt(kKey, 0)) PlayerPrefsMgr::SetInt(kKey, today, true);
}

}  // namespace pl
