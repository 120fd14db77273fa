// Shared by the services tests: a headless app on a manual clock with the settings file
// loaded, the app object booted with the services under test, a module that records the
// messages services post, and a stand-in for the ad overlay window.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/config/Settings.h"
#include "framework/core/MainScript.h"
#include "services/ads/RXUtilsAds.h"
#include "services/ads/sim/AdOverlaySession.h"
#include "services/ads/sim/IAdPresenter.h"
#include "tests/framework/core/FrameworkTestSupport.h"

namespace pl::test {

// Records what services post: "CompleteTask:<kind>", "UmengLog:<key>|<value>", "ShowScoreTip:<rank>".
class Recorder : public GameModule {
public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void InitMgr() override {
    Register(MsgId::CompleteTask, [this](IMsg* m) -> IMsgResult* {
      if (auto* t = dynamic_cast<MsgTaskType*>(m)) log_.push_back("CompleteTask:" + std::to_string(t->_TaskType));
      return nullptr;
    });
    Register(MsgId::UmengLog, [this](IMsg* m) -> IMsgResult* {
      if (auto* s = dynamic_cast<MsgString2*>(m)) log_.push_back("UmengLog:" + s->_Text1 + "|" + s->_Text2);
      return nullptr;
    });
    Register(MsgId::ShowScoreTip, [this](IMsg* m) -> IMsgResult* {
      if (auto* i = dynamic_cast<MsgInt*>(m)) log_.push_back("ShowScoreTip:" + std::to_string(i->_Value));
      return nullptr;
    });
  }

private:
  std::vector<std::string>& log_;
};

// The overlay window's stand-in: accepts a show (unless told not to) and lets the test press
// the close button; the network drives the session's clock.
class FakePresenter : public IAdPresenter {
public:
  bool Show(AdOverlaySession& s) override {
    if (!accept) return false;
    session = &s;
    ++shows;
    return true;
  }
  void Close() override {
    ++closes;
    session = nullptr;
  }
  void PressClose() {
    ASSERT_NE(session, nullptr);
    session->PressClose();
  }
  bool accept = true;
  AdOverlaySession* session = nullptr;
  int shows = 0;
  int closes = 0;
};

class ServicesHarness {
public:
  explicit ServicesHarness(double stepSeconds = 0.1) : app(stepSeconds), step_(stepSeconds) {
    std::string error;
    Settings::Current().Reset();
    EXPECT_TRUE(Settings::Current().LoadFile(std::string(PAIRLINK_ASSET_DIR) + "/cfg/settings.json", error)) << error;
  }
  ~ServicesHarness() {
    app.app.reset();
    Settings::Current().Reset();
  }

  // Boots "main" with MainScript; `configure` fills the module list and the services.
  MainScript& Boot(const std::function<void(BootConfig&)>& configure) {
    BootConfig config;
    config.modules.Set(ModuleSlot::Task, [this] { return std::make_unique<Recorder>(posted); });
    configure(config);
    return app.app->CreateObject("main").AddComponent<MainScript>(std::move(config));
  }
  void Phase2() { MsgBus::PostNil(MsgId::InitMgrCtrl); }
  void Frames(int n) { app.Frames(n); }
  void RunSeconds(double seconds) { app.Frames(static_cast<int>(std::ceil(seconds / step_ - 1e-9))); }
  engine::FakeDevice& Device() { return dynamic_cast<engine::FakeDevice&>(app.app->device()); }
  bool Posted(const std::string& entry) const {
    for (const auto& e : posted)
      if (e == entry) return true;
    return false;
  }
  std::size_t CountPosted(const std::string& entry) const {
    std::size_t n = 0;
    for (const auto& e : posted) n += e == entry ? 1 : 0;
    return n;
  }

  TestApp app;
  std::vector<std::string> posted;

private:
  double step_;
};

}  // namespace pl::test
