// The short number texts of the reward windows ("+50", "x120", "l3"): a prefix and a number.
#pragma once
#include <string>
#include <string_view>

namespace pl {

inline std::string WithNumber(std::string_view prefix, int n) {
  std::string text(prefix);
  text += std::to_string(n);
  return text;
}

}  // namespace pl
