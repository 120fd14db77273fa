// Shared by the engine tests: a temporary folder removed at the end of a test, and a
// log capture that records every engine log line while it lives.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine::test {

// Owns a freshly made folder and deletes it with all its contents when destroyed. Copying is off
// because two owners would both delete the same folder.
class TempDir {
public:
  TempDir() {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and pattern
    // holds the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "pairlink-engine-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempDir() {
    // The error_code overload reports failure without throwing, which matters inside a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

private:
  std::string path_;
};

// Subscribes for its own lifetime and stores each line with its level. The callback holds this, so
// the object must not be copied and has to unsubscribe before it goes away.
class LogCapture {
public:
  LogCapture() {
    handle_ = Log::Subscribe([this](LogLevel level, std::string_view text) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(level, std::string(text));
    });
  }
  ~LogCapture() { Log::Unsubscribe(handle_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(LogLevel level, const std::string& part) const {
    std::lock_guard lock(mutex_);
    for (const auto& [l, text] : lines_)
      if (l == level && text.find(part) != std::string::npos) return true;
    return false;
  }
  std::size_t Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& line : lines_) n += line.first == level ? 1 : 0;
    return n;
  }
  std::vector<std::pair<LogLevel, std::string>> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

private:
  // Lines may arrive from other threads while a test reads; mutable lets the const readers lock
  // it.
  mutable std::mutex mutex_;
  std::vector<std::pair<LogLevel, std::string>> lines_;
  int handle_ = 0;
};

}  // namespace engine::test
