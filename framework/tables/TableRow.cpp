/*
 * Converts the text of single table cells into numbers, strings and enum values. The integer and
 * floating overloads share one template each, and the enum parser falls back on the integer one. A
 * parser writes its output only on success, so a member whose cell is rejected keeps the value it
 * had.
 */
#include "framework/tables/TableRow.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace pl {
namespace {

// Designers sometimes pad numbers with spaces; the value itself must still fill the rest.
std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A leading '+' is allowed; a second sign after it ("+-5", "++5") is not a number.
bool DropPlus(std::string_view& s) {
  if (s.empty() || s.front() != '+') return true;
  s.remove_prefix(1);
  return s.empty() || (s.front() != '-' && s.front() != '+');
}

template <typename T>
bool ParseInteger(std::string_view cell, T& out) {
  std::string_view s = TrimSpaces(cell);
  // from_chars does not accept a leading '+', so it is removed beforehand; an empty or blank cell
  // fails here.
  if (!DropPlus(s) || s.empty()) return false;
  long long wide = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), wide);
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  // The number is read as long long and then compared with the target's range, so 300 or -1 for a
  // uint8_t is refused instead of wrapping.
  if (wide < static_cast<long long>(std::numeric_limits<T>::min()) ||
      wide > static_cast<long long>(std::numeric_limits<T>::max()))
    return false;
  out = static_cast<T>(wide);
  return true;
}

template <typename T>
bool ParseFloating(std::string_view cell, T& out) {
  std::string_view s = TrimSpaces(cell);
  if (!DropPlus(s) || s.empty()) return false;
  T value{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars also reads "inf" and "nan"; the isfinite test keeps them out of the tables.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace

bool ParseCell(std::string_view cell, std::int32_t& out) { return ParseInteger(cell, out); }
bool ParseCell(std::string_view cell, std::uint16_t& out) { return ParseInteger(cell, out); }
bool ParseCell(std::string_view cell, std::uint8_t& out) { return ParseInteger(cell, out); }
bool ParseCell(std::string_view cell, float& out) { return ParseFloating(cell, out); }
bool ParseCell(std::string_view cell, double& out) { return ParseFloating(cell, out); }

bool ParseCell(std::string_view cell, std::string& out) {
  std::string text;
  text.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    text.push_back(cell[i]);
    // A doubled quote yields one quote. Together with the stripping of the outer pair below, the
    // cell "a""b" first becomes "a"b" and then a"b.
    if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
  }
  if (text.size() > 2 && text.front() == '"' && text.back() == '"')
    text = text.substr(1, text.size() - 2);
  out = std::move(text);
  return true;
}

// Names are compared exactly, spaces included, and come first. Otherwise the cell must be an
// integer, which is accepted even when no name carries that value.
bool ParseEnumCell(std::string_view cell, std::span<const EnumName> names, int& out) {
  for (const EnumName& n : names) {
    if (n.name == cell) {
      out = n.value;
      return true;
    }
  }
  std::int32_t number = 0;
  if (!ParseInteger(cell, number)) return false;
  out = number;
  return true;
}

}  // namespace pl
