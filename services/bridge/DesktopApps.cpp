/*
 * Answers whether an app id has a desktop entry and builds its software-centre address. Both paths
 * pass the id through IsAppId first, so no slash or empty part reaches a file path or an address.
 * The folder list is rebuilt from the environment on each lookup.
 */
#include "services/bridge/DesktopApps.h"

#include <cstdlib>
#include <filesystem>

namespace pl {
namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

bool Absolute(const std::string& dir) { return !dir.empty() && dir.front() == '/'; }

}  // namespace

// The dots are counted in parts and partLength restarts after each: "org.app" ends with parts 1
// and partLength 3 and passes, while "org", "org." and "org..app" fail.
bool IsAppId(std::string_view id) {
  if (id.empty() || id.size() > 255) return false;
  int parts = 0;
  std::size_t partLength = 0;
  for (char c : id) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (word) {
      ++partLength;
    } else if (c == '.') {
      if (partLength == 0) return false;
      ++parts;
      partLength = 0;
    } else {
      return false;
    }
  }
  return partLength > 0 && parts >= 1;
}

std::vector<std::string> DesktopApplicationFolders() {
  std::vector<std::string> folders;
  std::string home = Env("XDG_DATA_HOME");
  if (!Absolute(home)) {
    const std::string user = Env("HOME");
    home = Absolute(user) ? user + "/.local/share" : std::string();
  }
  if (!home.empty()) folders.push_back(home + "/applications");
  std::string dirs = Env("XDG_DATA_DIRS");
  if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
  std::size_t start = 0;
  // With "/a:/b" start goes 0, 3, 6 and the loop ends. Empty entries, as after a trailing colon,
  // are dropped by Absolute.
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (Absolute(dir)) folders.push_back(dir + "/applications");
    start = end + 1;
  }
  return folders;
}

bool IsDesktopAppInstalled(std::string_view id) {
  if (!IsAppId(id)) return false;
  const std::string file = std::string(id) + ".desktop";
  for (const std::string& folder : DesktopApplicationFolders()) {
    // With the error code overload a missing or unreadable folder counts as "not here" instead of
    // throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::path(folder) / file, ec)) return true;
  }
  return false;
}

std::string AppPageAddress(std::string_view id) {
  return IsAppId(id) ? "appstream://" + std::string(id) : std::string();
}

}  // namespace pl
