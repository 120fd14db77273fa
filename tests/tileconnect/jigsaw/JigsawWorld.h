// A headless app for the jigsaw windows: the UI stage on the real "Game" package, the window
// manager and the coin-flight module in their slots (phase 2 has run), and a module that
// records what the windows post. Touches go to the UI root as a finger's would.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/core/MainScript.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/framework/core/WorldSetup.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/jigsaw/JigsawWnd.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl::test {

// Records "<MsgIdName> <ints>" for the ids the windows post.
class JigsawProbe : public GameModule {
public:
  void InitMgr() override {
    for (MsgId id : {MsgId::OpenKUV, MsgId::OpenMain, MsgId::OpenKUVThemeWnd, MsgId::OpenFreeCoins, MsgId::InCome})
      Register(id, [this, id](IMsg* m) -> IMsgResult* {
        std::string line(MsgIdName(id));
        if (auto* i = dynamic_cast<MsgInt*>(m)) line += " " + std::to_string(i->_Value);
        if (auto* i = dynamic_cast<MsgInt2Cb*>(m))
          line += " " + std::to_string(i->_Value1) + " " + std::to_string(i->_Value2);
        posts.push_back(line);
        return nullptr;
      });
  }
  std::vector<std::string> posts;
};

class JigsawWorld {
public:
  static constexpr double kFps = 20.0;

  JigsawWorld() : t(1.0 / kFps) {
    stage = &AddShippedStage(t);
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    SetProbe(boot, probe);
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    t.Frames(1);
    MsgBus::PostNil(MsgId::InitMgrCtrl);
  }

  void SetLevel(int level) { PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), level); }
  void Frames(int n) { t.Frames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s * kFps + 0.5)); }
  ui::GRoot& Root() { return stage->Root(); }
  // A press and release on the centre of `obj`.
  void Tap(const ui::GObject& obj) {
    const ui::Vec2 p = obj.LocalToGlobal({obj.Width() / 2, obj.Height() / 2});
    Root().HandleTouch({engine::TouchPhase::Began, p.x, p.y});
    Root().HandleTouch({engine::TouchPhase::Ended, p.x, p.y});
  }
  // The view's child at `name` (nullptr when the window is closed).
  static ui::GObject* Child(const BaseWnd& wnd, const std::string& name) {
    ui::GComponent* view = wnd.GetView();
    return view ? view->GetChild(name) : nullptr;
  }
  // Opens the window as its module does, and lets the show transition end.
  void Open(int v) {
    wnd.Setup(v);
    wnd.Open();
    Frames(1);
  }

  TestApp t;
  UiStage* stage = nullptr;
  JigsawProbe* probe = nullptr;
  JigsawWnd wnd;
};

}  // namespace pl::test
