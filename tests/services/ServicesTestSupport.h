// Shared by the services tests: a headless app on a manual clock with the settings file
// loaded, the app object booted with the services under test, the shared probe recording
// what services post, and a stand-in for the ad overlay window.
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
#include "tests/support/PostProbe.h"

namespace pl::test {

// The posts of services the tests read: task reports, analytics logs and the rank tip.
inline void ListenToServices(PostProbe& probe) {
  probe.Record<MsgTaskType>({MsgId::CompleteTask});
  probe.Record<MsgString2>({MsgId::UmengLog});
  probe.Record<MsgInt>({MsgId::ShowScoreTip});
}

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
    // The services own the analytics slot; the probe stands in the task one.
    config.modules.Set(ModuleSlot::Task, [this]() -> std::unique_ptr<IModule> {
      auto p = std::make_unique<PostProbe>();
      ListenToServices(*p);
      probe = p.get();
      return p;
    });
    configure(config);
    return app.app->CreateObject("main").AddComponent<MainScript>(std::move(config));
  }
  void Phase2() { MsgBus::PostNil(MsgId::InitMgrCtrl); }
  void Frames(int n) { app.Frames(n); }
  void RunSeconds(double seconds) { app.Frames(static_cast<int>(std::ceil(seconds / step_ - 1e-9))); }
  engine::FakeDevice& Device() { return dynamic_cast<engine::FakeDevice&>(app.app->device()); }

  TestApp app;
  PostProbe* probe = nullptr;  // set by Boot, owned by the hub

private:
  double step_;
};

}  // namespace pl::test
