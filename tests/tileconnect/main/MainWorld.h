// A headless app for the home-screen tests: the UI stage on the real packages, the window
// manager and the flight module in their slots, and a probe that records what the windows
// post and answers the queries they make (videos, task red dot, cross-promotion). Touches go
// in through the engine's input like a finger's. The native link reports system version 30,
// so the button flash is drawn.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/App.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/INativeLink.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/framework/core/WorldSetup.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/main/KuvMainWnd.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl::test {

struct Posted {
  MsgId id;
  std::vector<int> ints;
  std::vector<std::string> texts;
};

class MainProbe : public GameModule {
public:
  static constexpr MsgId Recorded[] = {
      MsgId::OpenKUV,        MsgId::OpenStarWnd,  MsgId::OpenPtGameWnd,      MsgId::OpenSourcePhb,
      MsgId::OpenSettingWnd, MsgId::OpenExitWnd,  MsgId::OpenOnlineInAppWnd, MsgId::UmengLog,
      MsgId::InCome,         MsgId::CompleteTask, MsgId::PlayClipSound,      MsgId::OpenShop,
      MsgId::OpenMain};

  void InitMgr() override {
    for (MsgId id : Recorded)
      Register(id, [this, id](IMsg* m) -> IMsgResult* {
        Posted p{id, {}, {}};
        if (auto* i = dynamic_cast<MsgInt*>(m)) p.ints = {i->_Value};
        if (auto* t = dynamic_cast<MsgTaskType*>(m)) p.ints = {t->_TaskType, t->_Value, t->_Flag};
        if (auto* s = dynamic_cast<MsgString2*>(m)) p.texts = {s->_Text1, s->_Text2};
        if (auto* s = dynamic_cast<MsgStringInt*>(m)) {
          p.texts = {s->_Text};
          p.ints = {s->_Value};
        }
        posted.push_back(p);
        return nullptr;
      });
    Register(MsgId::ShowVideo, [this](IMsg* m) -> IMsgResult* {
      ++videos;
      if (auto* c = dynamic_cast<MsgCallBackBool*>(m); c && c->_Cb) c->_Cb(videoWatched);
      return nullptr;
    });
    Register(MsgId::GetTaskRed, [this](IMsg*) -> IMsgResult* {
      return answerTaskRed ? MsgRstInt::Create(taskRed) : nullptr;
    });
    Register(MsgId::MoreGameCanOpen, [this](IMsg*) -> IMsgResult* { return MsgRstBool::Create(moreGame); });
    Register(MsgId::MoreGameOpen, [this](IMsg* m) -> IMsgResult* {
      ++moreGameOpens;
      if (auto* c = dynamic_cast<MsgCallBackBool*>(m)) moreGameClosed = c->_Cb;
      return nullptr;
    });
  }
  std::vector<Posted> Of(MsgId id) const {
    std::vector<Posted> out;
    for (const Posted& p : posted)
      if (p.id == id) out.push_back(p);
    return out;
  }

  std::vector<Posted> posted;
  int videos = 0;
  bool videoWatched = true;
  bool answerTaskRed = true;
  int taskRed = 0;
  bool moreGame = false;
  int moreGameOpens = 0;
  std::function<void(bool)> moreGameClosed;
};

class VersionLink : public INativeLink {
public:
  VersionLink() { SetCurrent(this); }
  ~VersionLink() override { SetCurrent(nullptr); }
  int VersionNum() const override { return 30; }
  void SetAbOpen(bool) override {}
  std::string PackageName() const override { return "com.pairlink.test"; }
  void SetVibrator(std::int64_t, int) override {}
};

class MainWorld {
public:
  static constexpr double kFps = 20.0;

  MainWorld() : t(1.0 / kFps) {
    stage = &AddShippedStage(t);
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    SetProbe(boot, probe);
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    main = &t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    t.Frames(1);
    MsgBus::PostNil(MsgId::InitMgrCtrl);
    t.Frames(1);
    // Three pictures, the first with four pieces.
    KuvJigsawData::Set({{3, 4}, {6, 0}, {8, 0}}, {});
  }
  ~MainWorld() { KuvJigsawData::Set({}, {}); }

  static void SetLevel(int level) { PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), level); }
  static void SetPig(int coins) { PlayerPrefsMgr::SetInt(std::string(PrefKeys::MokaiPigParams), coins); }

  void Frames(int n) { t.Frames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s * kFps + 0.5)); }
  ui::GRoot& Root() { return stage->Root(); }

  void Touch(engine::BackendEvent::Kind kind, ui::Vec2 p) {
    engine::BackendEvent e;
    e.kind = kind;
    e.x = p.x;
    e.y = p.y;
    t.backend().Inject(e);
  }
  // A finger down and up on the centre of `obj` (the headless screen is the 720 x 1280 design).
  void Tap(const ui::GObject& obj) {
    const ui::Vec2 p = obj.LocalToRoot({obj.Width() / 2, obj.Height() / 2});
    Touch(engine::BackendEvent::Kind::TouchBegan, p);
    Frames(1);
    Touch(engine::BackendEvent::Kind::TouchEnded, p);
    Frames(1);
  }
  void Tap(BaseWnd& wnd, const char* child) {
    ui::GObject* obj = wnd.GetView() ? wnd.GetView()->GetChild(child) : nullptr;
    ASSERT_NE(obj, nullptr) << child;
    Tap(*obj);
  }
  static ui::GObject* Child(const BaseWnd& wnd, const char* name) {
    return wnd.GetView() ? wnd.GetView()->GetChild(name) : nullptr;
  }
  static int Model(const BaseWnd& wnd, const char* button) {
    auto* c = dynamic_cast<ui::GComponent*>(Child(wnd, button));
    ui::Controller* m = c ? c->GetController("_Model") : nullptr;
    return m ? m->SelectedIndex() : -1;
  }

  VersionLink link;
  TestApp t;
  UiStage* stage = nullptr;
  MainScript* main = nullptr;
  MainProbe* probe = nullptr;
};

}  // namespace pl::test
