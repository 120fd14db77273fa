// Properties every store page must keep under the version scan, shared by the fuzz target
// and the test that replays its corpus: "" when the page behaves, else the broken property.
#pragma once
#include <string>
#include <string_view>

namespace pl::fuzz {

std::string CheckStorePage(std::string_view page, bool* found = nullptr);

}  // namespace pl::fuzz
