// A headless app for the challenge windows: the UI stage on the real "Game" package, the window
// manager, the coin-flight module and the challenge module in their slots (phase 2 has run),
// and a probe that records what the windows post, answers the block-puzzle scores and the
// rewarded video as told. Touches go to the UI root as a finger's would.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/core/MainScript.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/ui/BaseWnd.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/framework/core/WorldSetup.h"
#include "tileconnect/challenge/ChallengeModule.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/ObjectPath.h"

namespace pl::test {

// Records "<MsgIdName> <ints> <text>" for the ids the windows post.
class ChallengeProbe : public GameModule {
public:
  void InitMgr() override {
    for (MsgId id : {MsgId::Start1010AddOne, MsgId::HideMain, MsgId::OpenMain, MsgId::OpenChallengeWnd,
                     MsgId::OpenKUV, MsgId::InCome, MsgId::UmengLog, MsgId::OpenShop, MsgId::OpenTaskWnd})
      Register(id, [this, id](IMsg* m) -> IMsgResult* {
        std::string line(MsgIdName(id));
        if (auto* i = dynamic_cast<MsgInt*>(m)) line += " " + std::to_string(i->_Value);
        if (auto* s = dynamic_cast<MsgString2*>(m)) line += " " + s->_Text1 + " " + s->_Text2;
        posts.push_back(line);
        return nullptr;
      });
    Register(MsgId::ElsScore, [this](IMsg*) -> IMsgResult* { return MsgRstInt::Create(score); });
    Register(MsgId::ElsMaxScore, [this](IMsg*) -> IMsgResult* { return MsgRstInt::Create(best); });
    Register(MsgId::ShowVideo, [this](IMsg* m) -> IMsgResult* {
      ++videos;
      if (auto* c = dynamic_cast<MsgCallBackBool*>(m); c && c->_Cb) c->_Cb(videoOk);
      return nullptr;
    });
  }
  std::vector<std::string> Named(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& p : posts)
      if (p.rfind(prefix, 0) == 0) out.push_back(p);
    return out;
  }

  std::vector<std::string> posts;
  int score = 0;
  int best = 0;
  bool videoOk = true;
  int videos = 0;
};

class ChallengeWorld {
public:
  static constexpr double kFps = 30.0;

  ChallengeWorld() : t(1.0 / kFps) {
    stage = &AddShippedStage(t);
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    SetProbe(boot, probe);
    boot.modules.Set<ChallengeModule>(ModuleSlot::Challenge);
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    main = &t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    t.Frames(1);
    MsgBus::PostNil(MsgId::InitMgrCtrl);
    t.Frames(1);
    module = main->Hub()->Find<ChallengeModule>();
  }

  void Frames(int n) { t.Frames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s * kFps + 0.5)); }
  ui::GRoot& Root() { return stage->Root(); }
  // A press and release on the centre of `obj`.
  void Tap(const ui::GObject& obj) {
    const ui::Vec2 p = obj.LocalToGlobal({obj.Width() / 2, obj.Height() / 2});
    Root().HandleTouch({engine::TouchPhase::Began, p.x, p.y});
    Root().HandleTouch({engine::TouchPhase::Ended, p.x, p.y});
  }
  // The view's object at `path` (nullptr when the window is closed).
  static ui::GObject* Child(const BaseWnd* wnd, const std::string& path) {
    ui::GComponent* view = wnd ? wnd->GetView() : nullptr;
    return view ? ui::FindByPath(*view, path) : nullptr;
  }
  // Taps the object at `path` of `wnd`; false when it is not there.
  bool TapChild(const BaseWnd* wnd, const std::string& path) {
    ui::GObject* obj = Child(wnd, path);
    if (!obj) return false;
    Tap(*obj);
    return true;
  }

  TestApp t;
  UiStage* stage = nullptr;
  MainScript* main = nullptr;
  ChallengeProbe* probe = nullptr;
  ChallengeModule* module = nullptr;
};

}  // namespace pl::test
