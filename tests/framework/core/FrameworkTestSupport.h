// Shared by the framework core tests: a headless engine app with in-memory prefs, and a
// module that writes every message it handles into a journal.
#pragma once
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

class TestApp {
public:
  explicit TestApp(double stepSeconds = 1.0 / 60.0, std::string prefsFile = ":memory:") {
    engine::AppConfig config;
    config.assetRoot = PAIRLINK_ASSET_DIR;
    config.dataPath = dir.path();
    config.prefsFile = std::move(prefsFile);
    config.seed = 1;
    auto backend = std::make_unique<engine::HeadlessBackend>(720, 1280, stepSeconds);
    backend_ = backend.get();
    app = std::make_unique<engine::App>(config, std::move(backend), std::make_unique<engine::FakeDevice>(dir.path()));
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

  engine::test::TempDir dir;  // declared first: outlives the app
  std::unique_ptr<engine::App> app;

private:
  engine::HeadlessBackend* backend_ = nullptr;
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
