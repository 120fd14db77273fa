// Properties the cross-promotion readers keep on any text, shared by the fuzz target and the
// test that replays its corpus: "" when the text behaves, else the broken property.
#pragma once
#include <string>
#include <string_view>

namespace pl::fuzz {

// `records` (optional) is set to how many remote records the text merged into a list.
std::string CheckPromoText(std::string_view text, int* records = nullptr);

}  // namespace pl::fuzz
