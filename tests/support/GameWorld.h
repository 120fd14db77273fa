// The headless app the game tests share: the UI stage on the shipped packages (drawn only for
// screenshots), the module set the world boots, one PostProbe in the analytics slot, and the
// steps every test takes: frames and seconds at the world's rate, a tap at the centre of an
// object, an object by path. A feature world derives from it and adds only its own pieces.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/bus/MsgBus.h"
#include "framework/core/BootConfig.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/core/ScreenInfo.h"
#include "framework/ui/BaseWnd.h"
#include "framework/ui/UiStage.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/support/PostProbe.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/Package.h"
#include "ui/ObjectPath.h"

namespace pl::test {

class GameWorld {
public:
  // `prefsFile`: ":memory:" or a path several worlds (runs) share in turn.
  explicit GameWorld(double framesPerSecond, std::string prefsFile = ":memory:")
      : fps(framesPerSecond), t(1.0 / framesPerSecond, std::move(prefsFile)), probeOwner_(std::make_unique<PostProbe>()) {
    probe = probeOwner_.get();
    AddStage();
  }
  // A world on a data folder, seed or disk the test chooses.
  explicit GameWorld(const TestAppSetup& setup)
      : fps(1.0 / setup.stepSeconds), t(setup), probeOwner_(std::make_unique<PostProbe>()) {
    probe = probeOwner_.get();
    AddStage();
  }
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  // Starts `boot` with the probe in the analytics slot: phase 1 and one frame, then phase 2.
  void Boot(BootConfig boot) {
    StartPhase1(std::move(boot));
    StartPhase2();
  }
  // The two halves of Boot, for a world that sets prefs the modules read at phase 2, or that
  // runs without phase 2.
  void StartPhase1(BootConfig boot) {
    boot.modules.Set(ModuleSlot::Analytics, [this]() -> std::unique_ptr<IModule> { return std::move(probeOwner_); });
    main = &t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    t.Frames(1);
  }
  static void StartPhase2() { MsgBus::PostNil(MsgId::InitMgrCtrl); }
  template <class M>
  M* Find() const {
    return main->Hub()->Find<M>();
  }

  void Frames(int n) { t.Frames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s * fps + 0.5)); }
  ui::GRoot& Root() { return stage->Root(); }
  // A press and release on the centre of `obj`, as a finger would.
  void TapCentre(const ui::GObject& obj) {
    const ui::Vec2 p = obj.LocalToGlobal({obj.Width() / 2, obj.Height() / 2});
    Root().HandleTouch({engine::TouchPhase::Began, p.x, p.y});
    Root().HandleTouch({engine::TouchPhase::Ended, p.x, p.y});
  }
  // A finger down and up at a screen point through the engine's input, a frame each (the
  // headless screen is the 720 x 1280 design).
  void FingerAt(ui::Vec2 p) {
    Touch(engine::BackendEvent::Kind::TouchBegan, p);
    Frames(1);
    Touch(engine::BackendEvent::Kind::TouchEnded, p);
    Frames(1);
  }
  void Touch(engine::BackendEvent::Kind kind, ui::Vec2 p) {
    engine::BackendEvent e;
    e.kind = kind;
    e.x = p.x;
    e.y = p.y;
    t.backend().Inject(e);
  }
  static ui::Vec2 CentreOf(const ui::GObject& obj) { return obj.LocalToRoot({obj.Width() / 2, obj.Height() / 2}); }
  void FingerOn(const ui::GObject& obj) { FingerAt(CentreOf(obj)); }
  // A finger on the object at `path` of the window's view; false when it is not there.
  bool FingerOn(const BaseWnd* wnd, const std::string& path) {
    ui::GObject* obj = At(wnd, path);
    if (obj) FingerOn(*obj);
    return obj != nullptr;
  }
  // Taps the object at `path` of the window's view; false when it is not there.
  bool TapAt(const BaseWnd* wnd, const std::string& path) {
    ui::GObject* obj = At(wnd, path);
    if (obj) TapCentre(*obj);
    return obj != nullptr;
  }
  // The descendant at a path of names ("_MainPanel/_Content/item0"), or nullptr.
  static ui::GObject* At(ui::GComponent* from, const std::string& path) {
    return from ? ui::FindByPath(*from, path) : nullptr;
  }
  // The object at `path` of the window's view (nullptr while the window has none).
  static ui::GObject* At(const BaseWnd* wnd, const std::string& path) { return At(wnd ? wnd->GetView() : nullptr, path); }

  const double fps;
  TestApp t;
  UiStage* stage = nullptr;
  MainScript* main = nullptr;
  PostProbe* probe = nullptr;  // owned by the hub once booted

private:
  void AddStage() {
    stage = &t.app->CreateObject(UiStage::ObjectName).AddComponent<UiStage>();
    stage->Root().Packages().SetAssetRoot(PAIRLINK_ASSET_DIR);
    stage->SetDrawOnlyForScreenshots(!DrawEveryFrame());
  }

  std::unique_ptr<PostProbe> probeOwner_;
};

}  // namespace pl::test
