// A headless app with the UI stage, the window manager and the shared post probe in the hub,
// reading the small window packages under tests/framework/ui/data.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/core/GameModule.h"
#include "framework/core/MainScript.h"
#include "framework/core/ScreenInfo.h"
#include "framework/ui/BaseWnd.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/support/PostProbe.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl::test {

class WndWorld {
public:
  // `listen` tells the probe what to record and answer before anything runs; `more` fills
  // further slots of the module list (the probe takes the Analytics slot).
  explicit WndWorld(const std::function<void(PostProbe&)>& listen = {}, std::function<void(ModuleList&)> more = {}) {
    stage = &t.app->CreateObject(UiStage::ObjectName).AddComponent<UiStage>();
    stage->Root().Packages().SetAssetRoot(std::string(WND_TEST_DATA_DIR));
    stage->SetDrawOnlyForScreenshots(!DrawEveryFrame());
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    boot.modules.Set(ModuleSlot::Analytics, [this, listen]() -> std::unique_ptr<IModule> {
      auto p = std::make_unique<PostProbe>();
      if (listen) listen(*p);
      probe = p.get();
      return p;
    });
    if (more) more(boot.modules);
    main = &t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
  }

  ui::GRoot& Root() { return stage->Root(); }
  WndMgr& Mgr() { return *WndMgr::Instance(); }
  void Frames(int n) { t.Frames(n); }
  // Runs frames until `seconds` of engine time passed.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  // A finger down and up at a point of the root (UI units = pixels here).
  void Tap(float x, float y) {
    Root().HandleTouch({engine::TouchPhase::Began, x, y});
    Root().HandleTouch({engine::TouchPhase::Ended, x, y});
  }
  void TapCentre(const ui::GObject& obj) {
    const ui::Vec2 p = obj.LocalToGlobal({obj.Width() / 2, obj.Height() / 2});
    Tap(p.x, p.y);
  }

  TestApp t;
  UiStage* stage = nullptr;
  MainScript* main = nullptr;
  PostProbe* probe = nullptr;
};

// A window of the test package; counts its hooks.
class TestWnd : public BaseWnd {
public:
  TestWnd(std::string component, std::uint8_t ads = 4, std::string package = "WndTest")
      : component_(std::move(component)), package_(std::move(package)), ads_(ads) {}
  std::string PackageName() const override { return package_; }
  std::string ComponentName() const override { return component_; }
  std::uint8_t GetAdsPos() const override { return ads_; }
  void OnClose() override {
    ++closes;
    BaseWnd::OnClose();
  }
  void OnShown() override { ++shown; }
  // The test drives a click from code past the finger's path, and blocks as a busy window does.
  using BaseWnd::BlockTouch;
  using BaseWnd::OnCloseClick;
  using BaseWnd::UnblockTouch;
  int closes = 0;
  int shown = 0;

private:
  std::string component_;
  std::string package_;
  std::uint8_t ads_;
};

}  // namespace pl::test
