// The tile-connect module tests' world: the window manager, the pause-window module making the
// tile-connect pause window and the module itself over the shared game world; the probe records
// what the game posts and answers the interstitial at once. Phase 2 has run; the tutorial is
// off unless asked.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/core/GameCore.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/WndMgr.h"
#include "shell/PauseModule.h"
#include "tests/support/GameWorld.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/module/KuvModule.h"
#include "tileconnect/module/KuvPauseWnd.h"
#include "ui/GButton.h"
#include "ui/Package.h"

namespace pl::test {

class ModuleWorld : public GameWorld {
public:
  static constexpr double kFps = 30.0;

  explicit ModuleWorld(bool tutorial = false) : GameWorld(kFps) {
    probe->Record<MsgInt>({MsgId::OpenMain, MsgId::CloseKUV, MsgId::Play, MsgId::OpenKUV, MsgId::UmengLvEnter,
                           MsgId::OpenPtGameWnd, MsgId::KUVGuide, MsgId::OpenPauseWnd, MsgId::OpenChallengeWnd,
                           MsgId::InCome});
    probe->Record<MsgInt2Cb>({MsgId::OpenKUVThemeWnd});
    probe->Record<MsgString>({MsgId::BeginRealTimePhb});
    probe->Record<MsgTaskType>({MsgId::CompleteTask});
    probe->answerAtOnce = true;
    probe->KeepCallbacks({MsgId::ShowInterstitial});
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    boot.modules.Set(ModuleSlot::Pause, []() -> std::unique_ptr<IModule> {
      auto p = std::make_unique<PauseModule>();
      p->SetKuvFactory([] { return std::make_unique<KuvPauseWnd>(); });
      return p;
    });
    boot.modules.Set(ModuleSlot::KuvGame, [this]() -> std::unique_ptr<IModule> {
      auto m = std::make_unique<KuvModule>();
      m->SetLevelStartReport([this](int level) { levelStarts.push_back(level); });
      return m;
    });
    StartPhase1(std::move(boot));
    if (!tutorial) PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUV_GUIDE), 1);
    StartPhase2();
    Frames(1);
    stage->Root().Packages().AddPackage("UI/Game");
    module = Find<KuvModule>();
    pause = Find<PauseModule>();
  }
  ~ModuleWorld() {
    KuvData::SetChallenge(false, 0);
    KuvPlayCtrl::SetCurrentSet("");
    GameCore::IsPlaying = false;
  }

  static ui::GButton* ButtonOf(const BaseWnd* wnd, const std::string& name) {
    return dynamic_cast<ui::GButton*>(At(wnd, name));
  }
  // Opens the game (v as OpenKUV's value) and lets the board's entry animation end.
  void OpenGame(int v = 1) {
    MsgBus::PostInt(MsgId::OpenKUV, v);
    Seconds(1.8);
  }
  KuvPauseWnd* PauseWindow() const { return dynamic_cast<KuvPauseWnd*>(pause->KuvWindow()); }

  KuvModule* module = nullptr;
  PauseModule* pause = nullptr;
  std::vector<int> levelStarts;
};

}  // namespace pl::test
