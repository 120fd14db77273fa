// Shared by the table, language and download tests: a headless engine App over a temporary
// asset folder (files written by the test), in-memory prefs and a fake device.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "tests/engine/TestSupport.h"

namespace pl::test {

// The temporary folder and the log capture of the engine tests serve here too.
using engine::test::LogCapture;
using engine::test::TempDir;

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
