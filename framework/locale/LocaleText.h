// Translations of the current language: source text (the Chinese text written in code and
// UI) → translated text. The language file "cfg/locales/" + code loads at the first lookup
// after a language change.
//
// File format: one entry per line; a line is split at every "="; the first part, trimmed,
// is the key, the second part, untrimmed, the translation; later parts are ignored; lines
// without "=" are ignored; a repeated key keeps its first translation.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pl {

class LocaleText {
public:
  using Table = std::unordered_map<std::string, std::string>;

  // The translation, or nullopt after logging "没查到：" + key.
  static std::optional<std::string> Get(const std::string& key);

  // Reads language-file text into a table (the file loading uses this too).
  static Table ParseTable(std::string_view text);

  // Language whose table is loaded ("" before the first lookup).
  static const std::string& LoadedLanguage();
  // Forgets the loaded table, for a new engine App.
  static void Reset();
};

}  // namespace pl
