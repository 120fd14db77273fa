// Finds the newest published version in the text of the app's public store listing: the
// first "AF_initDataCallback(...)" block mentioning "包含廣告" whose text holds
// [[["<digits>.<digits>"]], gives the version (a block ends at the first ")" on its line).
// PCRE2 with match, depth and heap limits, tried only where a block opens and never twice on
// a line that cannot close, so time stays linear in the page and memory bounded; nullopt
// when nothing is found or a limit was hit.
#pragma once
#include <optional>
#include <string_view>

namespace pl {

std::optional<float> ScanStoreVersion(std::string_view page);

}  // namespace pl
