// A headless app for the task tests: the real "Game" package and "Task" table, the window
// manager, coins, flights, the task and achievement modules, a recording game-services
// stand-in and a probe that records what the tasks post and answers ShowVideo and
// MoreGameCanOpen as told. The day of the year is the world's `day`, moved by the test.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "economy/AchievementModule.h"
#include "economy/CoinMgr.h"
#include "economy/TaskData.h"
#include "economy/TaskModule.h"
#include "economy/TaskType.h"
#include "economy/TaskWnd.h"
#include "engine/App.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/MsgVecRecords.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/tables/TaskTableMgr.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "services/ads/RXUtilsAds.h"
#include "services/gameservices/UserSDK.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/framework/core/WorldSetup.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"

namespace pl::test {

class RecordingGameServices : public UserSDK {
public:
  void SetAchievement(const std::string& title, double progress) override {
    calls.push_back("set " + title + " " + std::to_string(static_cast<int>(progress)));
  }
  void SetAchievementStep(const std::string& title, int step) override {
    calls.push_back("step " + title + " " + std::to_string(step));
  }
  std::vector<std::string> calls;
};

class TaskProbe : public GameModule {
public:
  void InitMgr() override {
    Register(MsgId::CompleteTask, [this](IMsg* m) -> IMsgResult* {
      if (auto* t = dynamic_cast<MsgTaskType*>(m)) reports.push_back(t->_TaskType);
      return nullptr;
    });
    Register(MsgId::ChengjiuTip, [this](IMsg* m) -> IMsgResult* {
      if (auto* t = dynamic_cast<MsgTaskData*>(m); t && t->_Value) tips.push_back(t->_Value->_TaskID);
      return nullptr;
    });
    Register(MsgId::TaskRed, [this](IMsg* m) -> IMsgResult* {
      if (auto* i = dynamic_cast<MsgInt*>(m)) red.push_back(i->_Value);
      return nullptr;
    });
    for (MsgId id : {MsgId::OpenMain, MsgId::OnShare, MsgId::OnYoutube, MsgId::OpenCj, MsgId::MoreGameOpen})
      Register(id, [this, id](IMsg*) -> IMsgResult* {
        posted.push_back(std::string(MsgIdName(id)));
        return nullptr;
      });
    Register(MsgId::MoreGameCanOpen, [this](IMsg*) { return MsgRstBool::Create(moreGames); });
    Register(MsgId::ShowVideo, [this](IMsg* m) -> IMsgResult* {
      posted.push_back("ShowVideo");
      if (auto* c = dynamic_cast<MsgCallBackBool*>(m); c && c->_Cb) c->_Cb(true);
      return nullptr;
    });
  }
  int Count(int kind) const { return static_cast<int>(std::count(reports.begin(), reports.end(), kind)); }
  std::vector<int> reports;
  std::vector<int> tips;
  std::vector<int> red;
  std::vector<std::string> posted;
  bool moreGames = false;
};

class TaskWorld {
public:
  static constexpr double kFps = 20.0;

  // `prefsFile`: ":memory:" or a path shared by several worlds (runs) in turn.
  explicit TaskWorld(std::string prefsFile = ":memory:", int startDay = 100)
      : day(startDay), t(1.0 / kFps, std::move(prefsFile)) {
    RXUtilsAds::ResetStatics();
    stage = &AddShippedStage(t);
    sdk = &t.app->CreateObject("GameServices").AddComponent<RecordingGameServices>();
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    SetProbe(boot, probe);
    boot.modules.Set(ModuleSlot::Task, [this]() -> std::unique_ptr<IModule> {
      auto m = std::make_unique<TaskModule>([this] { return day; });
      tasks = m.get();
      return m;
    });
    boot.modules.Set<CoinMgr>(ModuleSlot::Coin);
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    boot.modules.Set<AchievementModule>(ModuleSlot::Achievement);
    main = &t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    t.Frames(1);
    MsgBus::PostNil(MsgId::InitMgrCtrl);
    coins = main->Hub()->Find<CoinMgr>();
  }
  ~TaskWorld() { RXUtilsAds::ResetStatics(); }

  void Frames(int n) { t.Frames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s * kFps + 0.5)); }
  ui::GRoot& Root() { return stage->Root(); }
  void TapCentre(const ui::GObject& obj) {
    const ui::Vec2 p = obj.LocalToGlobal({obj.Width() / 2, obj.Height() / 2});
    Root().HandleTouch({engine::TouchPhase::Began, p.x, p.y});
    Root().HandleTouch({engine::TouchPhase::Ended, p.x, p.y});
  }

  TaskDataMgr& Data() { return *tasks->Data(); }
  void Report(TaskType kind, int value = 1, bool add = true) {
    MsgBus::PostTaskType(MsgId::CompleteTask, static_cast<int>(kind), value, add ? 1 : 0);
  }
  // The task of `kind` at tier `lv`, or null.
  TaskData* Tier(TaskType kind, int lv) {
    for (TaskData& d : Data().List())
      if (d.Row().bType == static_cast<int>(kind) && d.Row().lv == lv) return &d;
    return nullptr;
  }
  std::vector<int> ShownIds(int isDaily = -1) {
    std::vector<int> ids;
    for (TaskData* d : Data().GetShowData(isDaily, probe->moreGames)) ids.push_back(d->_TaskID);
    return ids;
  }

  int day;
  TestApp t;
  UiStage* stage = nullptr;
  RecordingGameServices* sdk = nullptr;
  MainScript* main = nullptr;
  TaskProbe* probe = nullptr;
  TaskModule* tasks = nullptr;
  CoinMgr* coins = nullptr;
};

}  // namespace pl::test
