// Shared by the table, language and download tests: a headless engine App over a temporary
// asset folder (files written by the test), in-memory prefs and a fake device.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"

namespace pl::test {

// A folder under the system temp folder, removed with everything in it at the end.
class TempDir {
public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pairlink-data-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string File(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

private:
  std::string path_;
};

// Every engine log line written while it lives.
class LogCapture {
public:
  LogCapture() {
    handle_ = engine::Log::Subscribe([this](engine::LogLevel level, std::string_view text) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(level, std::string(text));
    });
  }
  ~LogCapture() { engine::Log::Unsubscribe(handle_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(engine::LogLevel level, const std::string& part) const {
    std::lock_guard lock(mutex_);
    for (const auto& [l, text] : lines_)
      if (l == level && text.find(part) != std::string::npos) return true;
    return false;
  }
  std::size_t Count(engine::LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& line : lines_) n += line.first == level ? 1 : 0;
    return n;
  }
  std::vector<std::pair<engine::LogLevel, std::string>> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

private:
  mutable std::mutex mutex_;
  std::vector<std::pair<engine::LogLevel, std::string>> lines_;
  int handle_ = 0;
};

class DataApp {
public:
  explicit DataApp(const std::string& systemLanguage = "English") {
    auto device = std::make_unique<engine::FakeDevice>(dir_.File("data"));
    device->language = systemLanguage;
    device_ = device.get();
    engine::AppConfig config;
    config.assetRoot = dir_.File("assets");
    config.dataPath = dir_.File("data");
    config.prefsFile = ":memory:";
    config.seed = 1;
    std::filesystem::create_directories(config.assetRoot);
    app_ = std::make_unique<engine::App>(config, std::make_unique<engine::HeadlessBackend>(), std::move(device));
  }

  // Writes an asset file, e.g. WriteAsset("cfg/Sound.txt", "...").
  void WriteAsset(const std::string& path, const std::string& content) const {
    const std::filesystem::path file = std::filesystem::path(dir_.File("assets")) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
  }

  engine::App& app() { return *app_; }
  engine::FakeDevice& device() { return *device_; }

private:
  TempDir dir_;
  engine::FakeDevice* device_ = nullptr;
  std::unique_ptr<engine::App> app_;
};

}  // namespace pl::test
