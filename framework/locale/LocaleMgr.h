// The current language: chosen by the player (prefs "lge"), else the device's system
// language when the game has it, else English. Changing it stores the choice and posts
// ChangeLge so windows refresh their texts.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pl {

struct LanguageInfo {
  std::string_view name;         // engine name of the system language
  std::string_view code;         // language file under "cfg/locales/"
  std::string_view displayName;  // shown in the language list
};

class LocaleMgr {
public:
  static constexpr std::string_view kPrefKey = "lge";
  static constexpr std::string_view kFallback = "English";

  static LocaleMgr& Instance();

  // The 13 languages by index.
  static std::span<const LanguageInfo> Languages();
  static std::optional<int> IndexOf(std::string_view name);

  // Decided at the first call; a device-derived choice is not stored.
  const std::string& Current();
  // Stores the choice and posts ChangeLge. A name outside the list is refused (logged).
  void ChangeLanguage(const std::string& name);
  std::string_view CurrentDisplayName();
  int CurrentIndex();

  // Forgets the decision, for a new engine App.
  void Reset() { current_.clear(); }

private:
  std::string current_;
};

}  // namespace pl
