// Shared by the framework core tests: a headless engine app with in-memory prefs, and a
// module that writes every message it handles into a journal.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/headless/HeadlessBackend.h"
#include "framework/bus/MsgHandler.h"
#include "framework/core/GameModule.h"
#include "framework/core/ITickable.h"
#include "tests/engine/TestSupport.h"

namespace pl::test {

// Test worlds draw only for screenshots: nobody looks at the other frames, and drawing them
// was most of the suite's time. PAIRLINK_TEST_DRAW_EVERY_FRAME=1 draws every frame, so a drawing
// fault in the middle of an animation still shows (the sanitizer run has one suite run so).
inline bool DrawEveryFrame() {
  const char* v = std::getenv("PAIRLINK_TEST_DRAW_EVERY_FRAME");
  return v != nullptr && v[0] == '1';
}

// How a test app starts when a test needs more than the frame step and the prefs file.
struct TestAppSetup {
  double stepSeconds = 1.0 / 60.0;
  std::string prefsFile = ":memory:";
  std::string dataDir;  // a folder several runs share; empty: the app's own temporary one
  unsigned seed = 1;
  std::int64_t freeDisk = -1;  // -1: the fake device's own figure
};

class TestApp {
public:
  explicit TestApp(double stepSeconds = 1.0 / 60.0, std::string prefsFile = ":memory:")
      : TestApp(Setup(stepSeconds, std::move(prefsFile))) {}
  explicit TestApp(const TestAppSetup& setup) {
    const std::string data = setup.dataDir.empty() ? dir.path() : setup.dataDir;
    engine::AppConfig config;
    config.assetRoot = PAIRLINK_ASSET_DIR;
    config.dataPath = data;
    config.prefsFile = setup.prefsFile;
    config.seed = setup.seed;
    auto backend = std::make_unique<engine::HeadlessBackend>(720, 1280, setup.stepSeconds);
    backend_ = backend.get();
    auto device = std::make_unique<engine::FakeDevice>(data);
    if (setup.freeDisk >= 0) device->freeDisk = setup.freeDisk;
    device_ = device.get();
    app = std::make_unique<engine::App>(config, std::move(backend), std::move(device));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app->Frame();
  }
  void Inject(engine::BackendEvent::Kind kind) {
    engine::BackendEvent e;
    e.kind = kind;
    backend_->Inject(e);
  }
  engine::HeadlessBackend& backend() { return *backend_; }
  engine::FakeDevice& device() { return *device_; }

  engine::test::TempDir dir;  // declared first: outlives the app
  std::unique_ptr<engine::App> app;

private:
  static TestAppSetup Setup(double stepSeconds, std::string prefsFile) {
    TestAppSetup setup;
    setup.stepSeconds = stepSeconds;
    setup.prefsFile = std::move(prefsFile);
    return setup;
  }

  engine::HeadlessBackend* backend_ = nullptr;
  engine::FakeDevice* device_ = nullptr;
};

using Journal = std::vector<std::string>;

// Handles the ids it is given; each call is journaled as "<name>:<MsgIdName>" and answered by
// `answer` (nullptr when none). Ticks are journaled as "<name>.tick" when `tickable`.
class Probe : public GameModule, public ITickable {
public:
  using Answer = std::function<IMsgResult*(IMsg*)>;

  Probe(std::string name, Journal& journal, std::vector<MsgId> ids, Answer answer = {})
      : name_(std::move(name)), journal_(journal), ids_(std::move(ids)), answer_(std::move(answer)) {}

  void InitMgr() override {
    journal_.push_back(name_ + ".init");
    for (MsgId id : ids_)
      Register(id, [this, id](IMsg* msg) -> IMsgResult* {
        journal_.push_back(name_ + ":" + std::string(MsgIdName(id)));
        return answer_ ? answer_(msg) : nullptr;
      });
  }
  void OnCreate() override {
    journal_.push_back(name_ + ".create");
    GameModule::OnCreate();
  }
  bool OnUpdate(float ms) override {
    journal_.push_back(name_ + ".tick");
    lastElapsed = ms;
    return true;
  }

  float lastElapsed = -1.0f;

private:
  std::string name_;
  Journal& journal_;
  std::vector<MsgId> ids_;
  Answer answer_;
};

}  // namespace pl::test
