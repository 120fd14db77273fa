// Fatal signals (SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL) leave a short report in a file for
// the next start, then the process dies of the same signal, so its exit status still says
// it crashed. The handler only opens, writes and closes that file: the path, the signal texts
// and the marker (what the player was looking at) sit in fixed buffers filled beforehand, and
// it runs on its own stack so a stack overflow is reported too. One guard at a time; it puts
// the earlier handlers back when it goes.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CrashGuard {
public:
  static constexpr const char* FileName = "crash-report.txt";
  static constexpr const char* Header = "pairlink crash";
  static constexpr std::size_t MaxMarkerBytes = 120;
  // A report the handler writes stays far below this; anything longer was not written by it.
  static constexpr std::size_t MaxReportBytes = 512;

  // Reports go to `reportPath` (a file, created at a crash and not before).
  explicit CrashGuard(const std::string& reportPath);
  ~CrashGuard();
  CrashGuard(const CrashGuard&) = delete;
  CrashGuard& operator=(const CrashGuard&) = delete;

  // The main thread's latest screen or window name for the report; longer names are cut.
  static void SetMarker(std::string_view where);
  // The report an earlier run left at `path`, as one line, and the file removed; nullopt when
  // there is none. A damaged or oversized file gives one log line and is removed.
  static std::optional<std::string> Take(const std::string& path);
};

}  // namespace engine
