/*
 * Decides which language the game runs in and keeps that decision in current_. Current settles it
 * once, trying the stored choice, then the device, then the fallback; ChangeLanguage replaces it.
 * Other code refers to a language by its name or by its index in the table.
 */
#include "framework/locale/LocaleMgr.h"

#include <array>

#include "engine/App.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/store/PlayerPrefsMgr.h"

namespace pl {
namespace {

// The names are what the preferences store and what the device's language is compared with, so
// renaming one makes saved choices unknown. Each index ties a name to its file code and display
// name.
constexpr std::array<LanguageInfo, 13> kLanguages = {{
    {"English", "en", "English"},
    {"ChineseSimplified", "zh-CHS", "简体中文"},
    {"ChineseTraditional", "zh-TW", "繁體中文"},
    {"Russian", "ru", "русский"},
    {"French", "fr", "Le français"},
    {"Spanish", "es", "Espanol"},
    {"Japanese", "ja", "日本語"},
    {"Arabic", "ar", "عربي"},
    {"Korean", "ko", "한국어"},
    {"Portuguese", "pt", "Português"},
    {"German", "de", "Deutsche"},
    {"Indonesian", "id", "bahasa Indonesia"},
    {"Vietnamese", "vi", "Tiếng Việt"},
}};

}  // namespace

LocaleMgr& LocaleMgr::Instance() {
  static LocaleMgr instance;
  return instance;
}

std::span<const LanguageInfo> LocaleMgr::Languages() { return kLanguages; }

std::optional<int> LocaleMgr::IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < kLanguages.size(); ++i)
    if (kLanguages[i].name == name) return static_cast<int>(i);
  return std::nullopt;
}

const std::string& LocaleMgr::Current() {
  if (!current_.empty()) return current_;
  std::string name = PlayerPrefsMgr::GetString(std::string(kPrefKey));
  // A stored name outside the list (an old or damaged save) would leave no language file.
  if (!name.empty() && !IndexOf(name)) {
    engine::Log::Warning("未知语言：" + name);
    name.clear();
  }
  if (name.empty() && engine::App::Exists()) name = engine::App::Current().device().SystemLanguage();
  // The device may report a language that is not in the table, or there may be no app to ask; both
  // end at the fallback, so the result is in the table.
  current_ = IndexOf(name) ? name : std::string(kFallback);
  return current_;
}

void LocaleMgr::ChangeLanguage(const std::string& name) {
  if (!IndexOf(name)) {
    engine::Log::Error("未知语言：" + name);
    return;
  }
  current_ = name;
  PlayerPrefsMgr::SetString(std::string(kPrefKey), name);
  // Posted last, so a handler that asks for Current gets the new language.
  MsgBus::PostNil(MsgId::ChangeLge);
}

int LocaleMgr::CurrentIndex() { return IndexOf(Current()).value_or(0); }

std::string_view LocaleMgr::CurrentDisplayName() { return kLanguages[CurrentIndex()].displayName; }

}  // namespace pl
