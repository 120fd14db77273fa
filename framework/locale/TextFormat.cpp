/*
 * Turns a key and a list of values into finished text: LocaleText supplies the pattern and
 * FillPlaceholders copies it in one pass, replacing numbered placeholders. Inserted values are not
 * scanned again, so braces inside them stay as they are.
 */
#include "framework/locale/TextFormat.h"

#include <cctype>
#include <vector>

#include "engine/Log.h"
#include "framework/locale/LocaleText.h"

namespace pl {

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values) {
  std::string out;
  out.reserve(pattern.size());
  bool missing = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Checked before placeholders, so "{{0}}" comes out as "{0}" and takes no value.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out.push_back(c);
      ++i;
      continue;
    }
    if (c == '{') {
      std::size_t j = i + 1;
      std::size_t index = 0;
      bool digits = false;
      // Reads at most six digits, which keeps index from overflowing; a longer number is copied as
      // plain text.
      while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])) && j - i <= 6) {
        index = index * 10 + static_cast<std::size_t>(pattern[j] - '0');
        digits = true;
        ++j;
      }
      if (digits && j < pattern.size() && pattern[j] == '}') {
        if (index < values.size()) {
          out += values[index];
        } else {
          out.append(pattern.substr(i, j - i + 1));
          missing = true;
        }
        // Stops on the closing brace; the loop's own step then moves past it.
        i = j;
        continue;
      }
    }
    out.push_back(c);
  }
  if (missing) engine::Log::Warning("文本缺少参数：" + std::string(pattern));
  return out;
}

std::string FormatText(const std::string& key, std::span<const std::string> values) {
  const std::optional<std::string> pattern = LocaleText::Get(key);
  if (!pattern) return {};
  return FillPlaceholders(*pattern, values);
}

std::string FormatText(const std::string& key, std::initializer_list<std::string> values) {
  const std::vector<std::string> list(values);
  return FormatText(key, std::span<const std::string>(list));
}

}  // namespace pl
