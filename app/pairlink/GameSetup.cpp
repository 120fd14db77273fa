#include "app/pairlink/GameSetup.h"

#include <memory>

#include "app/pairlink/DesktopNativeLink.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "framework/audio/SoundMgr.h"
#include "framework/audio/VibrateMgr.h"
#include "framework/core/MainScript.h"
#include "framework/ui/ButtonFlashModule.h"
#include "framework/ui/PackageModule.h"
#include "framework/ui/SplashModule.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "ui/GRoot.h"

namespace pl {
namespace {

constexpr double kScreenFallbackSeconds = 0.1;

// Stand-in for the native bridge's screen report: "GameMain" with the window size and no
// inset, 0.1 s after start. Goes once the bridge sends the report itself.
void SendScreenMetricsLater(engine::App& app) {
  auto sent = std::make_shared<bool>(false);
  app.AddPreUpdateHook([&app, sent] {
    if (*sent || app.time().unscaledTime() < kScreenFallbackSeconds) return;
    *sent = true;
    const std::string metrics = "[" + std::to_string(app.backend().Width()) + "," +
                                std::to_string(app.backend().Height()) + ",0]";
    app.SendMessage(MainScript::ObjectName, "GameMain", metrics);
  });
}

}  // namespace

MainScript& StartGame(engine::App& app) {
  app.CreateObject(UiStage::ObjectName).AddComponent<UiStage>();

  BootConfig boot;
  boot.modules = ModuleList::Framework();
  boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
  boot.modules.Set<SplashModule>(ModuleSlot::Splash);
  boot.modules.Set<PackageModule>(ModuleSlot::Package);
  boot.modules.Set<ButtonFlashModule>(ModuleSlot::ButtonFlash);
  boot.modules.Set(ModuleSlot::Sound, [] { return std::unique_ptr<IModule>(std::make_unique<SoundMgr>()); });
  boot.modules.Set<VibrateMgr>(ModuleSlot::Vibrate);
  boot.setUpUi = [] {
    if (ui::GRoot* root = ui::GRoot::Current()) root->SetDefaultFont("PoetsenOne-Regular");
  };
  boot.startComponents.push_back([](engine::GameObject& obj) { obj.AddComponent<DesktopNativeLink>(); });

  SendScreenMetricsLater(app);
  return app.CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
}

}  // namespace pl
