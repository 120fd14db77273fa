// The shell tests' world: the window manager, the native bridge (desktop implementation,
// whose calls are recorded), the settings, review, share, pause, main-flow, stop and auto-open
// modules and the idle dimming over the shared game world; the probe answers the sound /
// vibration states and the ads queries from the world's fields and records what the shell
// posts. Phase 2 has run.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "framework/bus/MsgResults.h"
#include "framework/config/Settings.h"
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
#include "tests/support/GameWorld.h"
#include "ui/Package.h"

namespace pl::test {

class ShellWorld : public GameWorld {
public:
  static constexpr double kFps = 20.0;

  explicit ShellWorld(std::string prefsFile = ":memory:", MainFlowModule::WndFactory mainWnd = {})
      : GameWorld(kFps, std::move(prefsFile)), mainWndFactory(std::move(mainWnd)) {
    Settings& s = Settings::Current();
    s.Set("privacyUrl", "https://example.org/privacy");
    s.Set("supportEmail", "help@example.org");
    s.Set("version", "1.2");
    probe->Reply(MsgId::GetSoundStatus, [this] { return MsgRstInt::Create(sound); });
    probe->Reply(MsgId::GetBgSoundStatus, [this] { return MsgRstInt::Create(music); });
    probe->Reply(MsgId::VibratorStatus, [this] { return MsgRstInt::Create(vibrate); });
    probe->Reply(MsgId::GetTaskRed, [this] { return MsgRstInt::Create(taskRed); });
    probe->Reply(MsgId::HasInterstitialVideo, [this] { return MsgRstBool::Create(interVideoReady); });
    // The ad shortcuts: recorded (1 with a callback), and the callback answered at once.
    probe->answerAtOnce = false;
    probe->KeepCallbacks({MsgId::ShowInterstitial, MsgId::ShowIntersVideo});
    probe->Record<MsgInt>({MsgId::SwitchSoundStatus, MsgId::SwitchBgSoundStatus, MsgId::OpenVibrator,
                           MsgId::ChangeLge, MsgId::OpenKUV, MsgId::OpenSignWnd, MsgId::AdsPos, MsgId::OpenStopWnd});
    probe->Record<MsgInt2>({MsgId::OpenGuide});
    probe->Record<MsgTaskType>({MsgId::CompleteTask});
    probe->Record<MsgString2>({MsgId::UmengLog});
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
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
    Boot(std::move(boot));
    Frames(1);
    stage->Root().Packages().AddPackage("UI/Game");
  }

  ~ShellWorld() { Settings::Current().Reset(); }

  template <class M>
  M& Module() {
    return *Find<M>();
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
  MainFlowModule::WndFactory mainWndFactory;
  AutoBrightness* brightness = nullptr;
  int sound = 1;
  int music = 0;
  int vibrate = 1;
  int taskRed = 0;
  bool interVideoReady = false;
};

}  // namespace pl::test
