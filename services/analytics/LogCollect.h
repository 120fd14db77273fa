// The remote error log: listens to the engine log and sends each error and exception, with
// a device block, as a GET to the maker's log endpoint (setting "logHost" + "/index.php/index/
// Logs", query "log" and "apkName", each value percent-encoded; an empty host sends nothing).
// A message equal to the one before it is not sent again; warnings and plain lines never
// are, nor EGL_BAD_ALLOC / EGL_BAD_NATIVE_WINDOW errors. Reports go out only from builds not
// older than the newest version of the public store listing ("_LastVersion", read from the
// listing at start). Sending is fire-and-forget: failures change nothing and block nothing.
// Log lines written on other threads are handled at the next frame; lines written while a
// report is being handed to the network are not reports themselves. At start, the report a
// fatal signal left in the data folder (engine::CrashGuard) goes out once as an exception.
#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Component.h"

namespace pl {

// The engine's log types (an exception has no engine level; ReportException sends one).
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class LogCollect : public engine::Component {
public:
  static constexpr std::size_t MaxQueued = 256;
  // A report's text is cut to this many bytes; beyond MaxInFlight unanswered reports, new
  // ones are dropped.
  static constexpr std::size_t MaxReportChars = 4000;
  static constexpr int MaxInFlight = 4;

  // The started component, or nullptr.
  static LogCollect* Instance();
  // An exception caught at the top of the app: sent like the engine sends its exceptions.
  static void ReportException(const std::string& message, const std::string& stackTrace);
  // The version text as a number: "1.5" -> 1.5; 0 when it is not one number.
  static float ParseVersion(const std::string& text);

  ~LogCollect() override;
  void Start() override;
  void Update() override;

  void GetLastVersion();
  void Initialize(bool bIsShowStackTrace);
  void SetIsOpenCollcetLog(bool bIsCollcetLog) { mIsCollcetLog = bIsCollcetLog; }
  void HandleMessage(const std::string& logString, const std::string& logStackTrace, LogType logType);

  int ReportsSent() const { return reportsSent_; }

  std::string _Key = "_LastVersion";
  float _CurrentVersion = 0.0f;
  float _LastVersion = 0.0f;
  bool mIsCollcetLog = false;
  bool mIsShowStackTrace = false;
  std::string lastLogString;
  std::string lastLogStackTrace;
  int lastLogType = -1;
  std::string tempLog;

private:
  struct Queued {
    std::string text;
    LogType type = LogType::Log;
  };
  void OnLog(LogType type, std::string text);
  void Send();
  std::string DeviceBlock() const;

  int subscription_ = 0;
  bool sending_ = false;
  int reportsSent_ = 0;
  int inFlight_ = 0;
  std::thread::id mainThread_;
  std::mutex queueMutex_;
  std::vector<Queued> queue_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pl
