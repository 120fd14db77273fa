// A headless app for the economy tests: the UI stage on the real "Game" package, the window
// manager, the coin owner and the flight module in their slots, and a module that records
// what the economy posts and answers ShowVideo with a chosen outcome. Phase 2 has run.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CoinMgr.h"
#include "engine/App.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "services/ads/RXUtilsAds.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/framework/core/WorldSetup.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/ObjectPath.h"
#include "ui/Package.h"

namespace pl::test {

struct TaskReport {
  int kind = 0;
  int value = 0;
  int flag = 0;
};

class EconomyProbe : public GameModule {
public:
  void InitMgr() override {
    Register(MsgId::RefashCoin, [this](IMsg* m) -> IMsgResult* {
      if (auto* i = dynamic_cast<MsgInt*>(m)) refash.push_back(i->_Value);
      return nullptr;
    });
    Register(MsgId::CompleteTask, [this](IMsg* m) -> IMsgResult* {
      if (auto* t = dynamic_cast<MsgTaskType*>(m)) tasks.push_back({t->_TaskType, t->_Value, t->_Flag});
      return nullptr;
    });
    Register(MsgId::ShowVideo, [this](IMsg* m) -> IMsgResult* {
      ++videos;
      if (auto* c = dynamic_cast<MsgCallBackBool*>(m); c && c->_Cb) c->_Cb(videoWatched);
      return nullptr;
    });
  }
  std::vector<int> refash;
  std::vector<TaskReport> tasks;
  int videos = 0;
  bool videoWatched = true;
};

class EconomyWorld {
public:
  // Coarse frames keep the many seconds of animation and flight cheap to run.
  static constexpr double kFps = 20.0;

  // `prefsFile`: ":memory:" or an absolute path shared by several worlds in turn.
  explicit EconomyWorld(std::string prefsFile = ":memory:") : t(1.0 / kFps, std::move(prefsFile)) {
    RXUtilsAds::ResetStatics();
    stage = &AddShippedStage(t);
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    SetProbe(boot, probe);
    boot.modules.Set<CoinMgr>(ModuleSlot::Coin);
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    main = &t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    t.Frames(1);
    MsgBus::PostNil(MsgId::InitMgrCtrl);
    coins = main->Hub()->Find<CoinMgr>();
  }
  ~EconomyWorld() { RXUtilsAds::ResetStatics(); }

  void Frames(int n) { t.Frames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s * kFps + 0.5)); }
  ui::GRoot& Root() { return stage->Root(); }
  // A press and release on the centre of `obj`, as a finger would.
  void TapCentre(const ui::GObject& obj) {
    const ui::Vec2 p = obj.LocalToGlobal({obj.Width() / 2, obj.Height() / 2});
    Root().HandleTouch({engine::TouchPhase::Began, p.x, p.y});
    Root().HandleTouch({engine::TouchPhase::Ended, p.x, p.y});
  }
  // The descendant at a path of names ("_MainPanel/_Content/item0"), or nullptr.
  static ui::GObject* At(ui::GComponent* from, const std::string& path) {
    return from ? ui::FindByPath(*from, path) : nullptr;
  }

  TestApp t;
  UiStage* stage = nullptr;
  MainScript* main = nullptr;
  EconomyProbe* probe = nullptr;
  CoinMgr* coins = nullptr;
};

}  // namespace pl::test
