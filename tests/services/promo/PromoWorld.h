// The cross-promotion tests' world over the shared game world, on a data folder that can
// outlive it (a second world on the same folder is the next launch): the window manager, the
// desktop native bridge, downloads and the cross-promotion module pointed at a loopback
// PromoServer; the probe records the tasks, analytics events and windows the module posts.
// Phase 2 has run; the gate is open unless told otherwise.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Device.h"
#include "framework/config/Settings.h"
#include "framework/net/DownloadJson.h"
#include "framework/ui/PackageModule.h"
#include "framework/ui/WndMgr.h"
#include "services/bridge/DesktopUtils.h"
#include "services/bridge/SDKUtils.h"
#include "services/promo/CrossPromoModule.h"
#include "services/promo/MoreGameWnd2.h"
#include "tests/services/promo/PromoServer.h"
#include "tests/support/GameWorld.h"
#include "ui/GButton.h"
#include "ui/GList.h"
#include "ui/Package.h"

namespace pl::test {

class PromoWorld : public GameWorld {
public:
  static constexpr double kStep = 0.05;

  // `server` null: the hosts stay as the settings file has them (empty).
  PromoWorld(const std::string& dataDir, PromoServer* server, std::function<bool()> gate = [] { return true; },
             std::int64_t freeDisk = 8LL << 30)
      : GameWorld(TestAppSetup{kStep, "prefs.sqlite", dataDir, 7, freeDisk}) {
    Settings& s = Settings::Current();
    s.Reset();
    std::string error;
    EXPECT_TRUE(s.LoadFile(std::string(PAIRLINK_ASSET_DIR) + "/cfg/settings.json", error)) << error;
    if (server) {
      s.Set("promoHost", server->Url() + "/");
      s.Set("matrixEndpoint", server->Url());
    }
    probe->Record<MsgTaskType>({MsgId::CompleteTask});
    probe->Record<MsgString2>({MsgId::UmengLog});
    probe->Record<MsgInt>({MsgId::OpenTaskWnd, MsgId::OnYoutube});
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    boot.modules.Set(ModuleSlot::CrossPromo, [this, gate]() -> std::unique_ptr<IModule> {
      auto m = std::make_unique<CrossPromoModule>(gate);
      promo = m.get();
      return m;
    });
    boot.modules.Set<PackageModule>(ModuleSlot::Package);
    boot.startComponents.push_back([](engine::GameObject& o) { o.AddComponent<DownloadJson>(); });
    boot.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<SDKUtils>(); });
    Boot(std::move(boot));
    Frames(1);
    stage->Root().Packages().AddPackage("UI/Game");
  }
  ~PromoWorld() {
    t.app.reset();
    Settings::Current().Reset();
  }

  // Frames, with real pauses for the network, until `done` or about eight seconds.
  bool RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 800; ++i) {
      if (done()) return true;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }
  // Frames with real time passing, for checking that nothing happens.
  void RunFor(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  DesktopUtils& Bridge() { return *dynamic_cast<DesktopUtils*>(SDKUtils::_inst); }
  engine::FakeDevice& Device() { return t.device(); }
  std::string Stored() { return t.app->prefs().GetString(CrossPromoModule::Key); }
  int StoredNewUsers() { return t.app->prefs().GetInt(CrossPromoModule::NewUserKey, 0); }

  // Opens the window (with a callback that counts its calls) and lets it show.
  void Open() {
    MsgBus::PostCallBackBool(MsgId::MoreGameOpen, [this](bool ok) { closeCallbacks += ok ? 1 : 100; });
    Frames(10);
  }
  MoreGameWnd2* Window() { return promo->Window(); }
  ui::GList* List() { return Window()->GetView()->GetChildAs<ui::GList>("_List2"); }
  // The names shown in the list, in list order.
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    ui::GList* list = List();
    for (int i = 0; list && i < list->NumChildren(); ++i) names.push_back(list->GetChildAt(i)->Text());
    return names;
  }
  void Tap(const ui::GObject& obj) {
    TapCentre(obj);
    Frames(1);
  }
  void TapShown(const std::string& name) {
    ui::GList* list = List();
    for (int i = 0; list && i < list->NumChildren(); ++i)
      if (list->GetChildAt(i)->Text() == name) return Tap(*list->GetChildAt(i));
    ADD_FAILURE() << "not shown: " << name;
  }
  // The back key (escape), as the backend delivers it.
  void Back() {
    engine::BackendEvent e;
    e.kind = engine::BackendEvent::Kind::Back;
    t.backend().Inject(e);
    Frames(10);
  }
  void Close() {
    Tap(*Window()->CloseButton());
    Frames(10);
  }

  CrossPromoModule* promo = nullptr;
  int closeCallbacks = 0;
};

}  // namespace pl::test
