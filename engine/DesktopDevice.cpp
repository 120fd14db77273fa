/*
 * Answers the engine's device questions from the desktop system: SDL for screen and clipboard,
 * uname for the model and system names, environment variables for the language, and a spawned
 * program for links. The SDL calls are made only once its video part is running; until then,
 * stored values stand in. Failures are logged or answered with a fallback value.
 */
#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "engine/Device.h"
#include "engine/Log.h"

extern char** environ;

namespace engine {
namespace {

// The cast matters: tolower is undefined for a negative char, which bytes above 0x7F can be.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool HasScheme(const std::string& url, const char* scheme) {
  const std::string s = scheme;
  return url.size() > s.size() && Lower(url.substr(0, s.size())) == s;
}

// Keys are lower-case language codes; "iw" and "in" are older codes for "he" and "id". Chinese is
// not here because LanguageFromLocale picks its name by region or script.
const std::unordered_map<std::string, std::string>& LanguageNames() {
  static const std::unordered_map<std::string, std::string> names = {
      {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
      {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
      {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
      {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
      {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},
      {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
      {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"no", "Norwegian"},
      {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
      {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
      {"sh", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
      {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
      {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hi", "Hindi"},
  };
  return names;
}

}  // namespace

// A folder that cannot be created is logged, not thrown, and the device still comes up with that
// path.
DesktopDevice::DesktopDevice(std::string dataPath) : dataPath_(std::move(dataPath)) {
  if (dataPath_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(dataPath_, ec);
  if (ec) Log::Error("data folder " + dataPath_ + " not created: " + ec.message());
}

// Only the refresh rate and dpi come from SDL, for display 0, and only when it reports a positive
// value. Size and top inset stay as SetScreen left them.
ScreenMetrics DesktopDevice::Screen() const {
  ScreenMetrics m = screen_;
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) m.refreshRate = mode.refresh_rate;
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) m.dpi = ddpi;
  }
  return m;
}

std::string DesktopDevice::Model() const {
  utsname u{};
  if (uname(&u) != 0) return "Desktop";
  return std::string("Desktop ") + u.machine;
}

std::string DesktopDevice::OperatingSystem() const {
  utsname u{};
  if (uname(&u) != 0) return "Unknown";
  return std::string(u.sysname) + " " + u.release;
}

// Strips the locale down to language and region: "zh_TW.UTF-8" becomes "zh_TW", then lang "zh" and
// rest "tw", giving "ChineseTraditional". A language missing from the table gives "Unknown".
std::string DesktopDevice::LanguageFromLocale(const std::string& locale) {
  // $LANGUAGE may list several ("fr:en"): the first wins.
  std::string s = locale.substr(0, locale.find(':'));
  s = s.substr(0, s.find_first_of(".@"));
  if (s.empty() || s == "C" || s == "POSIX") return "English";
  const std::size_t sep = s.find_first_of("_-");
  const std::string lang = Lower(s.substr(0, sep));
  const std::string rest = sep == std::string::npos ? "" : Lower(s.substr(sep + 1));
  if (lang == "zh") {
    if (rest.empty()) return "Chinese";
    if (rest == "cn" || rest == "sg" || rest == "hans") return "ChineseSimplified";
    if (rest == "tw" || rest == "hk" || rest == "hant") return "ChineseTraditional";
    return "Chinese";
  }
  auto it = LanguageNames().find(lang);
  return it == LanguageNames().end() ? "Unknown" : it->second;
}

// A variable that is set but empty counts as unset, and the search goes on to the next.
std::string DesktopDevice::SystemLanguage() const {
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return LanguageFromLocale(v);
  }
  return "English";
}

// True means the opener was started, not that it managed to show the link.
bool DesktopDevice::OpenURL(const std::string& url) {
  // appstream:// opens an app's page in the desktop's software centre.
  if (!HasScheme(url, "http://") && !HasScheme(url, "https://") && !HasScheme(url, "mailto:") &&
      !HasScheme(url, "appstream://")) {
    Log::Warning("OpenURL refused a link that is not http, https, mailto or appstream");
    return false;
  }
  // argv needs writable strings, so both are copied. The link travels as a single argument, so
  // characters special to a shell have no effect.
  std::string program = urlOpener_;
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so rc goes to strerror instead of errno.
  if (rc != 0) {
    Log::Error("OpenURL: " + program + " could not be started: " + std::strerror(rc));
    return false;
  }
  // Reap the opener so it leaves no zombie behind.
  std::thread([pid] {
    // waitpid blocks until the opener exits, so it runs on a thread of its own to keep the caller
    // from waiting.
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

// The text is kept in the fallback only when SDL is not running or refuses it.
void DesktopDevice::SetClipboard(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0) return;
  clipboardFallback_ = text;
}

std::string DesktopDevice::GetClipboard() const {
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
    // SDL allocates this buffer and the caller owns it, so it is copied and then released with
    // SDL_free.
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
  }
  return clipboardFallback_;
}

std::int64_t DesktopDevice::FreeDiskBytes() const {
  std::error_code ec;
  // An empty data path means the current folder is measured instead.
  const auto info = std::filesystem::space(dataPath_.empty() ? "." : dataPath_, ec);
  if (ec) {
    Log::Warning("free disk space unknown: " + ec.message());
    return -1;
  }
  // Uses available rather than free, which may include blocks reserved for privileged users.
  return static_cast<std::int64_t>(info.available);
}

}  // namespace engine
