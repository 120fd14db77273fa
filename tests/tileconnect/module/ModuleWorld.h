// A headless app for the tile-connect module tests: the UI stage on the real "Game" package,
// the window manager, the pause-window module making the tile-connect pause window, the
// module itself in its slot, and a probe that records what the game posts (with their ints)
// and answers the interstitial at once. Phase 2 has run; the tutorial is off unless asked.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/core/GameCore.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/core/ScreenInfo.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "shell/PauseModule.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/framework/core/WorldSetup.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/module/KuvModule.h"
#include "tileconnect/module/KuvPauseWnd.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl::test {

struct Post {
  MsgId id;
  std::vector<int> ints;
};

class ModuleProbe : public GameModule {
public:
  static constexpr MsgId Watched[] = {
      MsgId::OpenMain,        MsgId::CloseKUV,        MsgId::Play,           MsgId::OpenKUV,
      MsgId::UmengLvEnter,    MsgId::OpenPtGameWnd,   MsgId::OpenKUVThemeWnd, MsgId::BeginRealTimePhb,
      MsgId::ShowInterstitial, MsgId::CompleteTask,   MsgId::KUVGuide,       MsgId::OpenPauseWnd,
      MsgId::OpenChallengeWnd, MsgId::InCome};

  void InitMgr() override {
    for (MsgId id : Watched)
      Register(id, [this, id](IMsg* m) -> IMsgResult* {
        Post p{id, {}};
        if (auto* i = dynamic_cast<MsgInt*>(m)) p.ints = {i->_Value};
        if (auto* i2 = dynamic_cast<MsgInt2Cb*>(m)) p.ints = {i2->_Value1, i2->_Value2};
        if (auto* t = dynamic_cast<MsgTaskType*>(m)) p.ints = {t->_TaskType, t->_Value, t->_Flag};
        posts.push_back(p);
        if (auto* c = dynamic_cast<MsgCallBackBool*>(m); c && c->_Cb && id == MsgId::ShowInterstitial) c->_Cb(true);
        return nullptr;
      });
  }
  std::vector<Post> Of(MsgId id) const {
    std::vector<Post> out;
    for (const Post& p : posts)
      if (p.id == id) out.push_back(p);
    return out;
  }
  std::size_t Count(MsgId id) const { return Of(id).size(); }

  std::vector<Post> posts;
};

class ModuleWorld {
public:
  static constexpr double kFps = 30.0;

  explicit ModuleWorld(bool tutorial = false) : t(1.0 / kFps) {
    stage = &AddShippedStage(t);
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    SetProbe(boot, probe);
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
    main = &t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    t.Frames(1);
    if (!tutorial) PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUV_GUIDE), 1);
    MsgBus::PostNil(MsgId::InitMgrCtrl);
    t.Frames(1);
    stage->Root().Packages().AddPackage("UI/Game");
    module = main->Hub()->Find<KuvModule>();
    pause = main->Hub()->Find<PauseModule>();
  }
  ~ModuleWorld() {
    KuvData::SetChallenge(false, 0);
    KuvPlayCtrl::SetCurrentSet("");
    GameCore::IsPlaying = false;
  }

  void Frames(int n) { t.Frames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s * kFps + 0.5)); }
  ui::GRoot& Root() { return stage->Root(); }
  void TapCentre(const ui::GObject& obj) {
    const ui::Vec2 p = obj.LocalToGlobal({obj.Width() / 2, obj.Height() / 2});
    Root().HandleTouch({engine::TouchPhase::Began, p.x, p.y});
    Root().HandleTouch({engine::TouchPhase::Ended, p.x, p.y});
  }
  static ui::GButton* ButtonOf(const BaseWnd* wnd, const std::string& name) {
    ui::GComponent* view = wnd ? wnd->GetView() : nullptr;
    return view ? view->GetChildAs<ui::GButton>(name) : nullptr;
  }
  // Opens the game (v as OpenKUV's value) and lets the board's entry animation end.
  void OpenGame(int v = 1) {
    MsgBus::PostInt(MsgId::OpenKUV, v);
    Seconds(1.8);
  }
  KuvPauseWnd* PauseWindow() const { return dynamic_cast<KuvPauseWnd*>(pause->KuvWindow()); }

  TestApp t;
  UiStage* stage = nullptr;
  MainScript* main = nullptr;
  ModuleProbe* probe = nullptr;
  KuvModule* module = nullptr;
  PauseModule* pause = nullptr;
  std::vector<int> levelStarts;
};

}  // namespace pl::test
