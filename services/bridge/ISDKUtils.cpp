/*
 * Turns the text messages of the native side into state and into the one message that starts the
 * game. OnMessage picks the handler by name; the notch answer goes on through GetFitHeight to
 * InitScreen, which reports the screen size once.
 */
#include "services/bridge/ISDKUtils.h"

#include <charconv>
#include <vector>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace pl {

int ISDKUtils::ParseIntOrZero(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t\r\n");
  std::size_t end = text.find_last_not_of(" \t\r\n");
  if (begin == std::string::npos) return 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  // from_chars takes no leading "+", so it is skipped here: " +30 " gives 30. "30a", a lone "+"
  // and a number too large for int all give 0.
  if (*first == '+') ++first;
  int value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  return (ec == std::errc() && ptr == last) ? value : 0;
}

// Unreadable text sets 0, which differs from the -1 of a version not yet reported.
void ISDKUtils::ResultOsVersion(const std::string& version) { _VersionNum = ParseIntOrZero(version); }

void ISDKUtils::ShareCancel(const std::string& value) { engine::Log::Info("ShareCancel=" + value); }

void ISDKUtils::ShareSuccess(const std::string& value) { engine::Log::Info("ShareSuccess=" + value); }

void ISDKUtils::GetFitHeight(const std::string& str) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = str.find('|', start);
    fields.push_back(str.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  // With fewer than three fields the height is 0, and InitScreen still runs, so a malformed answer
  // does not hold up "GameMain".
  const int height = fields.size() > 2 ? ParseIntOrZero(fields[2]) : 0;
  engine::Log::Info("高度适配:" + str);
  InitScreen(height);
}

void ISDKUtils::InitScreen(int fit) {
  if (isInitScreen) return;
  // Set before the message goes out, so a handler that leads back here cannot send it twice. A
  // later, different fit is ignored.
  isInitScreen = true;
  auto& app = engine::App::Current();
  const engine::ScreenMetrics screen = app.device().Screen();
  const std::string target = gameObject() ? gameObject()->name() : std::string("main");
  app.SendMessage(target, "GameMain",
                  "[" + std::to_string(screen.width) + "," + std::to_string(screen.height) + "," + std::to_string(fit) + "]");
}

void ISDKUtils::OnMessage(const std::string& method, const std::string& argument) {
  if (method == "GetFitHeight") GetFitHeight(argument);
  else if (method == "ResultOsVersion") ResultOsVersion(argument);
  else if (method == "LoadPkgName") LoadPkgName(argument);
  else if (method == "ShareCancel") ShareCancel(argument);
  else if (method == "ShareSuccess") ShareSuccess(argument);
}

}  // namespace pl
