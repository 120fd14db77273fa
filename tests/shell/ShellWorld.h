// A headless app for the shell tests: the UI stage on the real packages, the window manager,
// the native bridge (desktop implementation, whose calls are recorded), the settings, review,
// share, pause, main-flow, stop and auto-open modules, the idle dimming, and a probe that
// answers the sound / vibration states and the ads queries and records what the shell posts.
// Phase 2 has run.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Device.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/config/Settings.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/core/ScreenInfo.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "services/bridge/DesktopUtils.h"
#include "services/bridge/SDKUtils.h"
#include "shell/AutoBrightness.h"
#include "shell/AutoOpenModule.h"
#include "shell/MainFlowModule.h"
#include "shell/PauseModule.h"
#include "shell/ReviewModule.h"
#include "shell/SettingsModule.h"
#include "shell/ShareModule.h"
#include "shell/StopModule.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/framework/core/WorldSetup.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl::test {

struct Posted {
  MsgId id;
  std::vector<int> ints;
  std::vector<std::string> texts;
};

class ShellProbe : public GameModule {
public:
  void InitMgr() override {
    Register(MsgId::GetSoundStatus, [this](IMsg*) { return MsgRstInt::Create(sound); });
    Register(MsgId::GetBgSoundStatus, [this](IMsg*) { return MsgRstInt::Create(music); });
    Register(MsgId::VibratorStatus, [this](IMsg*) { return MsgRstInt::Create(vibrate); });
    Register(MsgId::GetTaskRed, [this](IMsg*) { return MsgRstInt::Create(taskRed); });
    Register(MsgId::HasInterstitialVideo, [this](IMsg*) { return MsgRstBool::Create(interVideoReady); });
    // The ad shortcuts: recorded, and the callback answered at once with `adAnswer`.
    for (MsgId id : {MsgId::ShowInterstitial, MsgId::ShowIntersVideo})
      Register(id, [this, id](IMsg* m) -> IMsgResult* {
        auto* cb = dynamic_cast<MsgCallBackBool*>(m);
        posted.push_back({id, {cb && cb->_Cb ? 1 : 0}, {}});
        if (cb && cb->_Cb) cb->_Cb(adAnswer);
        return nullptr;
      });
    for (MsgId id : {MsgId::SwitchSoundStatus, MsgId::SwitchBgSoundStatus, MsgId::OpenVibrator, MsgId::ChangeLge,
                     MsgId::OpenGuide, MsgId::CompleteTask, MsgId::UmengLog, MsgId::OpenKUV, MsgId::OpenSignWnd,
                     MsgId::AdsPos, MsgId::OpenStopWnd})
      Register(id, [this, id](IMsg* m) -> IMsgResult* {
        Posted p{id, {}, {}};
        if (auto* i = dynamic_cast<MsgInt*>(m)) p.ints = {i->_Value};
        if (auto* i2 = dynamic_cast<MsgInt2*>(m)) p.ints = {i2->_Value1, i2->_Value2};
        if (auto* t = dynamic_cast<MsgTaskType*>(m)) p.ints = {t->_TaskType, t->_Value, t->_Flag};
        if (auto* s = dynamic_cast<MsgString2*>(m)) p.texts = {s->_Text1, s->_Text2};
        posted.push_back(p);
        return nullptr;
      });
  }
  std::vector<Posted> Of(MsgId id) const {
    std::vector<Posted> out;
    for (const Posted& p : posted)
      if (p.id == id) out.push_back(p);
    return out;
  }
  int sound = 1;
  int music = 0;
  int vibrate = 1;
  int taskRed = 0;
  bool interVideoReady = false;
  bool adAnswer = false;
  std::vector<Posted> posted;
};

class ShellWorld {
public:
  static constexpr double kFps = 20.0;

  explicit ShellWorld(std::string prefsFile = ":memory:", MainFlowModule::WndFactory mainWnd = {})
      : t(1.0 / kFps, std::move(prefsFile)), mainWndFactory(std::move(mainWnd)) {
    Settings& s = Settings::Current();
    s.Set("privacyUrl", "https://example.org/privacy");
    s.Set("supportEmail", "help@example.org");
    s.Set("version", "1.2");
    stage = &AddShippedStage(t);
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    SetProbe(boot, probe);
    boot.modules.Set<SettingsModule>(ModuleSlot::Settings);
    boot.modules.Set<ReviewModule>(ModuleSlot::Review);
    boot.modules.Set<ShareModule>(ModuleSlot::Share);
    boot.modules.Set<PauseModule>(ModuleSlot::Pause);
    boot.modules.Set(ModuleSlot::MainFlow, [this]() -> std::unique_ptr<IModule> {
      auto m = std::make_unique<MainFlowModule>();
      if (mainWndFactory) m->SetMainWndFactory(mainWndFactory);
      return m;
    });
    boot.modules.Set<StopModule>(ModuleSlot::Stop);
    boot.modules.Set<AutoOpenModule>(ModuleSlot::AutoOpen);
    boot.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<SDKUtils>(); });
    boot.serviceComponents.push_back([this](engine::GameObject& o) { brightness = &o.AddComponent<AutoBrightness>(); });
    main = &t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    t.Frames(1);
    MsgBus::PostNil(MsgId::InitMgrCtrl);
    t.Frames(1);
    stage->Root().Packages().AddPackage("UI/Game");
  }

  ~ShellWorld() { Settings::Current().Reset(); }

  template <class M>
  M& Module() {
    return *main->Hub()->Find<M>();
  }
  DesktopUtils& Bridge() { return *dynamic_cast<DesktopUtils*>(SDKUtils::_inst); }
  engine::FakeDevice& Device() { return dynamic_cast<engine::FakeDevice&>(t.app->device()); }
  // The bridge calls of one method, oldest first.
  std::vector<NativeCall> Calls(const std::string& method) {
    std::vector<NativeCall> out;
    for (const NativeCall& c : Bridge().Calls())
      if (c.method == method) out.push_back(c);
    return out;
  }
  void Frames(int n) { t.Frames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s * kFps + 0.5)); }
  ui::GRoot& Root() { return stage->Root(); }
  void TapCentre(const ui::GObject& obj) {
    const ui::Vec2 p = obj.LocalToGlobal({obj.Width() / 2, obj.Height() / 2});
    Root().HandleTouch({engine::TouchPhase::Began, p.x, p.y});
    Root().HandleTouch({engine::TouchPhase::Ended, p.x, p.y});
  }

  TestApp t;
  MainFlowModule::WndFactory mainWndFactory;
  AutoBrightness* brightness = nullptr;
  UiStage* stage = nullptr;
  MainScript* main = nullptr;
  ShellProbe* probe = nullptr;
};

}  // namespace pl::test
