// Finds the newest published version in the text of the app's public store listing: the
// first "AF_initDataCallback(...)" block mentioning "包含廣告" whose text holds
// [[["<digits>.<digits>"]], gives the version. PCRE2 with match, depth and heap limits, so a
// large or hostile page costs bounded time and memory; nullopt when nothing is found or a
// limit was hit.
#pragma once
#include <optional>
#include <string_view>

namespace pl {

std::optional<float> ScanStoreVersion(std::string_view page);

}  // namespace pl
