/*
 * Keeps one resolver function for the whole process, which key lookups go through, and separately
 * fills numbered placeholders in a pattern.
 */
#include "ui/TextResolver.h"

namespace ui {

namespace {
TextResolverFn& Resolver() {
  // Built on first use, so it can be set or read during static initialisation of other code.
  static TextResolverFn resolver;
  return resolver;
}
}  // namespace

void SetTextResolver(TextResolverFn resolver) { Resolver() = std::move(resolver); }

std::optional<std::string> ResolveText(std::string_view key) {
  const TextResolverFn& r = Resolver();
  if (!r) return std::nullopt;
  return r(key);
}

std::string FormatText(std::string_view pattern, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      std::size_t j = i + 1;
      std::size_t index = 0;
      bool digits = false;
      while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i < 6) {
        index = index * 10 + static_cast<std::size_t>(pattern[j] - '0');
        digits = true;
        ++j;
      }
      // An index without a value stays as written: with values {"3", "10"}, "{0}/{1} {7}" gives
      // "3/10 {7}". Inserted values are not scanned again.
      if (digits && j < pattern.size() && pattern[j] == '}' && index < values.size()) {
        out += values[index];
        i = j;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace ui
