// Engine log: levelled messages to stderr/file (spdlog) and to subscribers.
// The remote error log subscribes; tests subscribe to assert on texts.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
  using Subscriber = std::function<void(LogLevel, std::string_view text)>;

  static void Write(LogLevel level, std::string_view text);
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Returns a handle for Unsubscribe. Subscribers run on the writing thread, in subscription order.
  static int Subscribe(Subscriber subscriber);
  static void Unsubscribe(int handle);

  // Also append every line to this file (the data folder's log); empty path = stderr only.
  static void SetFile(const std::string& path);
  // Lines below this level are not printed (subscribers still get them).
  static void SetPrintLevel(LogLevel level);
  // Nothing printed at all (fuzzers feed millions of bad inputs); subscribers and the file still
  // get every line.
  static void SetPrintEnabled(bool enabled);
};

}  // namespace engine
