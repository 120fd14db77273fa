// Line and cell splitting shared by the table and language-file readers: designer files come
// with either line-end style, blank lines anywhere and sometimes a UTF-8 byte-order mark.
#pragma once
#include <string_view>
#include <vector>

namespace pl {

// Splits at every CR and LF; empty lines are dropped.
std::vector<std::string_view> SplitLines(std::string_view text);
// Splits at every tab, keeping empty cells ("a\t\tb" gives three cells).
std::vector<std::string_view> SplitTabs(std::string_view line);
// The text without a leading UTF-8 byte-order mark.
std::string_view StripBom(std::string_view text);

}  // namespace pl
