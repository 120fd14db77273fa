#include "framework/locale/LocaleText.h"
#include "fuzz/framework/DataChecks.h"

namespace pl::fuzz {

std::string CheckLanguageText(std::string_view text, std::size_t* entries) {
  const LocaleText::Table table = LocaleText::ParseTable(text);
  if (entries != nullptr) *entries = table.size();
  // A leading byte-order mark is dropped on reading, so one is written first: a key that
  // itself begins with one survives.
  std::string written = "\xEF\xBB\xBF";
  for (const auto& [key, translation] : table) {
    if (key.find_first_of("=\r\n") != std::string::npos) return "key holds a separator: " + key;
    if (translation.find_first_of("=\r\n") != std::string::npos) return "translation holds a separator: " + key;
    written += key + "=" + translation + "\n";
  }
  if (LocaleText::ParseTable(written) != table) return "table written back reads differently";
  return {};
}

}  // namespace pl::fuzz
