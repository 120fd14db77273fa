/*
 * Scans one page twice and checks that both results agree and that a version found is finite, not
 * negative and backed by both marker texts in the page.
 */
#include "fuzz/services/StorePageChecks.h"

#include <cmath>

#include "services/analytics/StoreVersionScan.h"

namespace pl::fuzz {

std::string CheckStorePage(std::string_view page, bool* found) {
  const auto first = ScanStoreVersion(page);
  const auto second = ScanStoreVersion(page);
  if (found) *found = first.has_value();
  // A NaN would be reported here, since it never equals itself.
  if (first.has_value() != second.has_value() || (first && *first != *second)) return "scan is not repeatable";
  if (!first) return {};
  if (!std::isfinite(*first) || *first < 0.0f) return "version is not a finite non-negative number";
  if (page.find("AF_initDataCallback(") == std::string_view::npos) return "version without a data callback";
  if (page.find("包含廣告") == std::string_view::npos) return "version without the listing marker";
  return {};
}

}  // namespace pl::fuzz
