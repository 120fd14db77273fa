// One spdlog logger with three sinks: the console (filtered by the print level), an
// optional file in the data folder, and a callback sink that hands every line to the
// subscribers (the remote error log, tests) whatever the print level.
#include "engine/Log.h"

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The return after the switch covers a LogLevel value outside the enum's names.
spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

// Levels that LogLevel lacks go to the nearest one: trace becomes Debug, critical becomes Error.
LogLevel FromSpd(spdlog::level::level_enum level) {
  switch (level) {
    case spdlog::level::trace:
    case spdlog::level::debug: return LogLevel::Debug;
    case spdlog::level::info: return LogLevel::Info;
    case spdlog::level::warn: return LogLevel::Warning;
    default: return LogLevel::Error;
  }
}

// Subscribers run on a copy of the list, outside any lock, so one may log or
// (un)subscribe from inside its callback.
class SubscriberSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
  // Handles count up from 1 and are not reused, so a stale handle cannot remove a later
  // subscriber.
  int Add(Log::Subscriber s) {
    std::lock_guard lock(mutex_);
    const int handle = ++lastHandle_;
    subscribers_.emplace_back(handle, std::make_shared<Log::Subscriber>(std::move(s)));
    return handle;
  }
  void Remove(int handle) {
    std::lock_guard lock(mutex_);
    std::erase_if(subscribers_, [handle](const auto& p) { return p.first == handle; });
  }

protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    std::vector<std::pair<int, std::shared_ptr<Log::Subscriber>>> subs;
    {
      std::lock_guard lock(mutex_);
      // Copies shared pointers, not the functions, so a subscriber removed during this pass stays
      // alive and still gets this line.
      subs = subscribers_;
    }
    // A view of the bare message, without time or level, into spdlog's buffer: a subscriber that
    // keeps the text must copy it.
    const std::string_view text(msg.payload.data(), msg.payload.size());
    for (auto& entry : subs) (*entry.second)(FromSpd(msg.level), text);
  }
  void flush_() override {}

private:
  // The base class is given a null mutex, so this is the sink's one real lock, and it covers the
  // list, not the callbacks.
  std::mutex mutex_;
  std::vector<std::pair<int, std::shared_ptr<Log::Subscriber>>> subscribers_;
  int lastHandle_ = 0;
};

class LogState {
public:
  // Built on first use; C++ makes the initialisation of a local static thread-safe.
  static LogState& Get() {
    static LogState state;
    return state;
  }

  // Passed as an argument to "{}", so braces inside the text are not taken for format fields.
  void Write(LogLevel level, std::string_view text) { logger_->log(ToSpd(level), "{}", text); }
  int Subscribe(Log::Subscriber s) { return subscribers_->Add(std::move(s)); }
  void Unsubscribe(int handle) { subscribers_->Remove(handle); }

  void SetFile(const std::string& path) {
    if (path.empty()) {
      file_->set_sinks({});
      return;
    }
    try {
      // false appends to an existing file instead of truncating it.
      auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
      sink->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
      file_->set_sinks({sink});
    } catch (const spdlog::spdlog_ex& e) {
      // Detaches any earlier file before the error is logged, so the report goes to the console
      // and the subscribers.
      file_->set_sinks({});
      logger_->error("log file {} not opened: {}", path, e.what());
    }
  }

  void SetPrintLevel(LogLevel level) {
    printLevel_ = ToSpd(level);
    // While printing is off the level is just remembered: after SetPrintEnabled(false) and
    // SetPrintLevel(Error), SetPrintEnabled(true) resumes at Error.
    if (printEnabled_) console_->set_level(printLevel_);
  }
  void SetPrintEnabled(bool enabled) {
    printEnabled_ = enabled;
    console_->set_level(enabled ? printLevel_ : spdlog::level::off);
  }

private:
  LogState()
      : console_(std::make_shared<spdlog::sinks::stderr_color_sink_mt>()),
        file_(std::make_shared<spdlog::sinks::dist_sink_mt>()),
        subscribers_(std::make_shared<SubscriberSink>()) {
    console_->set_level(spdlog::level::info);
    console_->set_pattern("%H:%M:%S.%e %^%L%$ %v");
    // Kept out of spdlog's registry: no global logger outliving this one.
    logger_ = std::make_unique<spdlog::logger>(
        "engine", spdlog::sinks_init_list{console_, file_, subscribers_});
    // Everything passes the logger itself, leaving the level filter to the console sink; a higher
    // level here would starve the file and the subscribers.
    logger_->set_level(spdlog::level::trace);
    // Warnings and errors reach the file at once; lower levels may sit in its buffer for a while.
    logger_->flush_on(spdlog::level::warn);
  }

  std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console_;
  spdlog::level::level_enum printLevel_ = spdlog::level::info;
  bool printEnabled_ = true;
  std::shared_ptr<spdlog::sinks::dist_sink_mt> file_;
  std::shared_ptr<SubscriberSink> subscribers_;
  std::unique_ptr<spdlog::logger> logger_;
};

}  // namespace

void Log::Write(LogLevel level, std::string_view text) { LogState::Get().Write(level, text); }
int Log::Subscribe(Subscriber subscriber) { return LogState::Get().Subscribe(std::move(subscriber)); }
void Log::Unsubscribe(int handle) { LogState::Get().Unsubscribe(handle); }
void Log::SetFile(const std::string& path) { LogState::Get().SetFile(path); }
void Log::SetPrintLevel(LogLevel level) { LogState::Get().SetPrintLevel(level); }
void Log::SetPrintEnabled(bool enabled) { LogState::Get().SetPrintEnabled(enabled); }

}  // namespace engine
