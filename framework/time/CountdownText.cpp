/*
 * Counts a remaining time down and rewrites the text only when the value has moved far enough from
 * the last one written. The caller keeps the remaining time and passes back what Tick returned.
 */
#include "framework/time/CountdownText.h"

#include <cstdio>
#include <cstdlib>

namespace pl {

std::int64_t CountdownText::Tick(const TextSetter& setText, std::int64_t remainingMs, float elapsedMs) {
  // Once set, the flag stays, so the text goes from 01:00:00 to 00:59:59 and not to 59:59.
  if (!showHours_) showHours_ = remainingMs > 3600000;
  remainingMs = static_cast<std::int64_t>(static_cast<double>(remainingMs) - static_cast<double>(elapsedMs));
  if (std::llabs(lastShown_ - remainingMs) >= 1000) {
    lastShown_ = remainingMs;
    if (setText) setText(Format(remainingMs, showHours_));
  }
  return remainingMs < 0 ? 0 : remainingMs;
}

std::string CountdownText::Format(std::int64_t ms, bool withHours) {
  if (ms <= 0) return withHours ? "00:00:00" : "00:00";
  char buf[48];
  const auto seconds = static_cast<long long>((ms / 1000) % 60);
  if (withHours) {
    const auto hours = static_cast<long long>(ms / 3600000);
    const auto minutes = static_cast<long long>((ms / 60000) % 60);
    // The literal 0 pads a one-digit hour: 35999999 ms gives 09:59:59 and 36000000 ms gives
    // 10:00:00.
    std::snprintf(buf, sizeof buf, ms <= 35999999 ? "0%lld:%02lld:%02lld" : "%lld:%02lld:%02lld", hours, minutes,
                  seconds);
  } else {
    const auto minutes = static_cast<long long>(ms / 60000);
    std::snprintf(buf, sizeof buf, ms <= 599999 ? "0%lld:%02lld" : "%lld:%02lld", minutes, seconds);
  }
  return buf;
}

}  // namespace pl
