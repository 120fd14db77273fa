// A headless app for the cross-promotion tests, on a data folder that can outlive it (a
// second world on the same folder is the next launch): the UI stage on the shipped packages,
// the window manager, the desktop native bridge, downloads, the cross-promotion module
// pointed at a loopback PromoServer, and a probe that records the tasks, analytics events and
// windows the module posts. Phase 2 has run; the gate is open unless told otherwise.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/App.h"
#include "engine/Device.h"
#include "engine/headless/HeadlessBackend.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/config/Settings.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/core/ScreenInfo.h"
#include "framework/net/DownloadJson.h"
#include "framework/ui/PackageModule.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "services/bridge/DesktopUtils.h"
#include "services/bridge/SDKUtils.h"
#include "services/promo/CrossPromoModule.h"
#include "services/promo/MoreGameWnd2.h"
#include "tests/services/promo/PromoServer.h"
#include "ui/GComponent.h"
#include "ui/GButton.h"
#include "ui/GList.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl::test {

class PromoProbe : public GameModule {
public:
  void InitMgr() override {
    Register(MsgId::CompleteTask, [this](IMsg* m) -> IMsgResult* {
      if (auto* t = dynamic_cast<MsgTaskType*>(m))
        posted.push_back("CompleteTask " + std::to_string(t->_TaskType) + " " + std::to_string(t->_Value));
      return nullptr;
    });
    Register(MsgId::UmengLog, [this](IMsg* m) -> IMsgResult* {
      if (auto* s = dynamic_cast<MsgString2*>(m)) posted.push_back("UmengLog " + s->_Text1 + " " + s->_Text2);
      return nullptr;
    });
    for (MsgId id : {MsgId::OpenTaskWnd, MsgId::OnYoutube})
      Register(id, [this, id](IMsg*) -> IMsgResult* {
        posted.push_back(std::string(MsgIdName(id)));
        return nullptr;
      });
  }
  int Count(const std::string& entry) const {
    int n = 0;
    for (const auto& p : posted) n += p == entry ? 1 : 0;
    return n;
  }
  std::vector<std::string> posted;
};

class PromoWorld {
public:
  static constexpr double kStep = 0.05;

  // `server` null: the hosts stay as the settings file has them (empty).
  PromoWorld(const std::string& dataDir, PromoServer* server, std::function<bool()> gate = [] { return true; },
             std::int64_t freeDisk = 8LL << 30) {
    Settings& s = Settings::Current();
    s.Reset();
    std::string error;
    EXPECT_TRUE(s.LoadFile(std::string(PAIRLINK_ASSET_DIR) + "/cfg/settings.json", error)) << error;
    if (server) {
      s.Set("promoHost", server->Url() + "/");
      s.Set("matrixEndpoint", server->Url());
    }
    engine::AppConfig config;
    config.assetRoot = PAIRLINK_ASSET_DIR;
    config.dataPath = dataDir;
    config.prefsFile = "prefs.sqlite";
    config.seed = 7;
    auto device = std::make_unique<engine::FakeDevice>(dataDir);
    device->freeDisk = freeDisk;
    device_ = device.get();
    app = std::make_unique<engine::App>(config, std::make_unique<engine::HeadlessBackend>(720, 1280, kStep),
                                        std::move(device));
    stage = &app->CreateObject(UiStage::ObjectName).AddComponent<UiStage>();
    stage->Root().Packages().SetAssetRoot(PAIRLINK_ASSET_DIR);
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    boot.modules.Set(ModuleSlot::Analytics, [this]() -> std::unique_ptr<IModule> {
      auto p = std::make_unique<PromoProbe>();
      probe = p.get();
      return p;
    });
    boot.modules.Set(ModuleSlot::CrossPromo, [this, gate]() -> std::unique_ptr<IModule> {
      auto m = std::make_unique<CrossPromoModule>(gate);
      promo = m.get();
      return m;
    });
    boot.modules.Set<PackageModule>(ModuleSlot::Package);
    boot.startComponents.push_back([](engine::GameObject& o) { o.AddComponent<DownloadJson>(); });
    boot.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<SDKUtils>(); });
    main = &app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    Frames(1);
    MsgBus::PostNil(MsgId::InitMgrCtrl);
    Frames(1);
    stage->Root().Packages().AddPackage("UI/Game");
  }
  ~PromoWorld() {
    app.reset();
    Settings::Current().Reset();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) app->Frame();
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
  engine::FakeDevice& Device() { return *device_; }
  std::string Stored() { return app->prefs().GetString(CrossPromoModule::Key); }
  int StoredNewUsers() { return app->prefs().GetInt(CrossPromoModule::NewUserKey, 0); }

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
    const ui::Vec2 p = obj.LocalToGlobal({obj.Width() / 2, obj.Height() / 2});
    stage->Root().HandleTouch({engine::TouchPhase::Began, p.x, p.y});
    stage->Root().HandleTouch({engine::TouchPhase::Ended, p.x, p.y});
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
    dynamic_cast<engine::HeadlessBackend&>(app->backend()).Inject(e);
    Frames(10);
  }
  void Close() {
    Tap(*Window()->CloseButton());
    Frames(10);
  }

  std::unique_ptr<engine::App> app;
  UiStage* stage = nullptr;
  MainScript* main = nullptr;
  PromoProbe* probe = nullptr;
  CrossPromoModule* promo = nullptr;
  int closeCallbacks = 0;

private:
  engine::FakeDevice* device_ = nullptr;
};

}  // namespace pl::test
