/*
 * Cuts the address at "://" and at the first '/', '?' or '#', checks scheme, host and port in that
 * order, then joins the pieces into a new string. A failed check returns nullopt at once, so
 * output is built only from parts that passed. The character helpers decide what is refused,
 * lowered or escaped, and cast to unsigned char because the cctype functions are undefined for
 * negative values.
 */
#include "framework/net/HttpAddress.h"

#include <cctype>

namespace pl {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool IsHostChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) != 0 || c == '-' || c == '.' || c == '_';
}

// Characters kept as they are in path, query and fragment (RFC 3986 unreserved, reserved, '%').
bool IsAddressChar(char c) {
  // Unsigned, so bytes from 0x80 up land in the upper range test instead of comparing as negative.
  const auto u = static_cast<unsigned char>(c);
  if (u <= 0x20 || u >= 0x7F) return false;
  switch (c) {
    case '"': case '<': case '>': case '\\': case '^': case '`': case '{': case '|': case '}':
      return false;
    default:
      return true;
  }
}

std::string_view TrimSpace(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())) != 0) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())) != 0) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<std::string> ParseHttpAddress(std::string_view address) {
  std::string_view s = TrimSpace(address);
  const std::size_t colon = s.find("://");
  if (colon == std::string_view::npos) return std::nullopt;
  std::string scheme;
  for (char c : s.substr(0, colon)) scheme.push_back(Lower(c));
  if (scheme != "http" && scheme != "https") return std::nullopt;
  s.remove_prefix(colon + 3);

  const std::size_t authorityEnd = s.find_first_of("/?#");
  std::string_view authority = s.substr(0, authorityEnd);
  // The delimiter stays at the front of rest. Without one, substr(npos) would throw, hence the
  // explicit empty view.
  const std::string_view rest = authorityEnd == std::string_view::npos ? std::string_view() : s.substr(authorityEnd);

  // User information is not something a download address should carry.
  if (authority.find('@') != std::string_view::npos) return std::nullopt;

  std::string host;
  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {
    const std::size_t close = authority.find(']');
    // A bracket closing at index 1 is "[]", an empty host.
    if (close == std::string_view::npos || close == 1) return std::nullopt;
    for (char c : authority.substr(1, close - 1)) {
      if (!IsHex(c) && c != ':' && c != '.') return std::nullopt;
      host.push_back(Lower(c));
    }
    host = "[" + host + "]";
    // After the bracket only nothing or ":port" may follow; "[::1]x" is refused.
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      port = after.substr(1);
    }
  } else {
    const std::size_t portColon = authority.find(':');
    const std::string_view name = authority.substr(0, portColon);
    if (name.empty()) return std::nullopt;
    for (char c : name) {
      if (!IsHostChar(c)) return std::nullopt;
      host.push_back(Lower(c));
    }
    if (portColon != std::string_view::npos) port = authority.substr(portColon + 1);
  }
  if (!port.empty()) {
    // Five digits cap value at 99999, so the sum cannot overflow before the range check.
    if (port.size() > 5) return std::nullopt;
    unsigned value = 0;
    for (char c : port) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
      value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value == 0 || value > 65535) return std::nullopt;
  }

  std::string out = scheme + "://" + host;
  // An empty port, as in "a.com:", passes and loses its colon here.
  if (!port.empty()) out += ":" + std::string(port);
  if (rest.empty() || rest.front() != '/') out += '/';
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    // A complete escape such as "%20" is kept, so encoded input is not encoded twice; a stray '%'
    // is escaped, turning "100%" into "100%25".
    if (c == '%' && !(i + 2 < rest.size() && IsHex(rest[i + 1]) && IsHex(rest[i + 2]))) {
      out += "%25";
    } else if (IsAddressChar(c)) {
      out.push_back(c);
    } else {
      const auto u = static_cast<unsigned char>(c);
      out.push_back('%');
      // High nibble first: 'é' in UTF-8 (C3 A9) becomes "%C3%A9".
      out.push_back(kHex[u >> 4]);
      out.push_back(kHex[u & 15]);
    }
  }
  return out;
}

}  // namespace pl
