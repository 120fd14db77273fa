/*
 * Turns error logs and uncaught exceptions into reports sent to the configured host by HTTP GET.
 * Messages logged on the main thread are handled at once; those from other threads wait in a queue
 * that Update empties. Both reach HandleMessage, which filters by version, repetition and type and
 * leaves the text in tempLog for Send. Start has to run on the main thread, since it records that
 * thread's id and subscribes to the log.
 */
#include "services/analytics/LogCollect.h"

#include <charconv>

#include "engine/App.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "framework/config/Settings.h"
#include "framework/locale/TextFormat.h"
#include "services/analytics/StoreVersionScan.h"
#include "services/bridge/ISDKUtils.h"
#include "services/bridge/SDKUtils.h"

namespace pl {
namespace {

LogCollect* g_instance = nullptr;

// Levels other than error and warning become Log. HandleMessage reports neither those nor
// warnings.
LogType TypeOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Error: return LogType::Error;
    case engine::LogLevel::Warning: return LogType::Warning;
    default: return LogType::Log;
  }
}

}  // namespace

LogCollect* LogCollect::Instance() { return g_instance; }

void LogCollect::ReportException(const std::string& message, const std::string& stackTrace) {
  if (g_instance) g_instance->HandleMessage(message, stackTrace, LogType::Exception);
}

// The whole text must be one number: "1.25" gives 1.25, but "1.2.3" stops at the second dot and
// gives 0, as does an empty text. A current version of 0 makes any positive store version count as
// newer, which stops the reports.
float LogCollect::ParseVersion(const std::string& text) {
  float value = 0.0f;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  return (ec == std::errc() && ptr == last) ? value : 0.0f;
}

LogCollect::~LogCollect() {
  // The log callback uses this object, so it is removed before the members go.
  if (subscription_ != 0) engine::Log::Unsubscribe(subscription_);
  if (g_instance == this) {
    g_instance = nullptr;
    if (engine::App::Exists()) engine::App::Current().SetExceptionHook({});
  }
}

void LogCollect::Start() {
  g_instance = this;
  mainThread_ = std::this_thread::get_id();
  _CurrentVersion = ParseVersion(Settings::Current().GetString("version"));
  // The version saved by an earlier run decides about reports until the store page answers, and
  // stays in force when it does not.
  _LastVersion = engine::App::Current().prefs().GetFloat(_Key, 0.0f);
  engine::App::Current().SetExceptionHook([](const std::string& what) { ReportException(what, ""); });
  GetLastVersion();
  Initialize(true);
  // The last run died of a fatal signal. Taken off disk whether or not it goes out: sending
  // is fire-and-forget, and a report kept until it is sent would come back with every start
  // of a build that does not send (gate, no host) and, sent late, tell of an older build.
  if (auto crash = engine::App::Current().TakeCrashReport()) ReportException(*crash, "");
}

void LogCollect::GetLastVersion() {
  const std::string base = Settings::Current().GetString("storePageUrl");
  if (base.empty()) return;
  const std::string pkg = SDKUtils::_inst ? SDKUtils::_inst->GetPkgName() : Settings::Current().GetString("packageName");
  const std::string url =
      base + "/store/apps/details?id=" + engine::HttpClient::Escape(pkg) + "&hl=" + engine::HttpClient::Escape("zh_HK");
  engine::App::Current().http().Get(url, [this, alive = std::weak_ptr<int>(alive_)](const engine::HttpResponse& r) {
    // The alive check stands first because the answer may come after this object is gone. A failed
    // request or a page without a version keeps the saved number.
    if (alive.expired() || !r.ok) return;
    const std::optional<float> version = ScanStoreVersion(r.BodyText());
    if (!version) return;
    _LastVersion = *version;
    auto& prefs = engine::App::Current().prefs();
    prefs.SetFloat(_Key, _LastVersion);
    prefs.Save();
  });
}

void LogCollect::Initialize(bool bIsShowStackTrace) {
  mIsCollcetLog = true;
  mIsShowStackTrace = bIsShowStackTrace;
  // A repeated call only updates the flags; a second subscription would deliver each message
  // twice.
  if (subscription_ != 0) return;
  subscription_ = engine::Log::Subscribe(
      [this](engine::LogLevel level, std::string_view text) { OnLog(TypeOf(level), std::string(text)); });
}

void LogCollect::OnLog(LogType type, std::string text) {
  if (std::this_thread::get_id() == mainThread_) {
    // While Send starts a request, lines logged on this thread are ignored; otherwise an error
    // logged by the request itself would lead straight into another report.
    if (!sending_) HandleMessage(text, {}, type);
    return;
  }
  std::lock_guard lock(queueMutex_);
  // A full queue drops the newest message, which bounds memory when Update does not run for a
  // while.
  if (queue_.size() < MaxQueued) queue_.push_back({std::move(text), type});
}

void LogCollect::Update() {
  std::vector<Queued> batch;
  {
    // The lock covers only the swap, so other threads can go on logging while the reports are
    // built.
    std::lock_guard lock(queueMutex_);
    batch.swap(queue_);
  }
  for (auto& q : batch) HandleMessage(q.text, {}, q.type);
}

std::string LogCollect::DeviceBlock() const {
  auto& device = engine::App::Current().device();
  return FillPlaceholders("deviceName: {0}\ndeviceModel: {1}\noperatingSystem:{2}\ngraphicsDeviceName: {3}\n",
                          std::vector<std::string>{device.Model(), device.Model(), device.OperatingSystem(), "SDL2"});
}

void LogCollect::HandleMessage(const std::string& logString, const std::string& logStackTrace, LogType logType) {
  // With 1.3 in the store, a 1.2 build reports nothing; equal versions pass.
  if (_LastVersion > _CurrentVersion || !mIsCollcetLog) return;
  if (logString.empty() && logStackTrace.empty()) return;
  const int type = static_cast<int>(logType);
  // Only the message just before is compared, so the errors A, A, B, A give three reports. It is
  // remembered before the type filter, so a plain log line between two equal errors also lets the
  // second one through.
  if (logString == lastLogString && logStackTrace == lastLogStackTrace && type == lastLogType) return;
  lastLogString = logString;
  lastLogStackTrace = logStackTrace;
  lastLogType = type;

  const std::string stack = mIsShowStackTrace ? logStackTrace : std::string();
  if (logType == LogType::Exception) {
    tempLog = FillPlaceholders("device: {0}\nException: {1}\nstack trace: {2}",
                               std::vector<std::string>{DeviceBlock(), logString, stack});
  } else if (logType == LogType::Error) {
    if (logString.find("EGL_BAD_ALLOC") != std::string::npos ||
        logString.find("EGL_BAD_NATIVE_WINDOW") != std::string::npos)
      return;
    tempLog = FillPlaceholders("{0}\n Error:{1}\nstack trace: {2}", std::vector<std::string>{DeviceBlock(), logString, stack});
  } else {
    return;
  }
  // A whole bad preference or page must not make an unsendable address; cut on a character.
  if (tempLog.size() > MaxReportChars) {
    // UTF-8 continuation bytes have the top bits 10. The cut moves back over them to the first
    // byte of a character, so one that straddles the limit is left out whole.
    std::size_t cut = MaxReportChars;
    while (cut > 0 && (static_cast<unsigned char>(tempLog[cut]) & 0xC0) == 0x80) --cut;
    tempLog.resize(cut);
  }
  Send();
}

void LogCollect::Send() {
  const Settings& s = Settings::Current();
  const std::string host = s.GetString("logHost");
  // Without a host the report ends here, after it was built and remembered as the last message.
  if (host.empty()) return;
  // A hanging host must not collect a connection per distinct error.
  if (inFlight_ >= MaxInFlight) return;
  const std::string apkName = s.GetString("appTag") + "/" + s.GetString("version");
  const std::string url = host + "/index.php/index/Logs?log=" + engine::HttpClient::Escape(tempLog) +
                          "&apkName=" + engine::HttpClient::Escape(apkName);
  sending_ = true;
  // Counted before Get, so the callback finds the request included even if it runs inside that
  // call. Requests over the limit are dropped, not queued.
  ++inFlight_;
  engine::App::Current().http().Get(url, [this, alive = std::weak_ptr<int>(alive_)](const engine::HttpResponse&) {
    if (!alive.expired()) --inFlight_;
  });
  sending_ = false;
  // Counts requests started, whether or not the host answers.
  ++reportsSent_;
}

}  // namespace pl
