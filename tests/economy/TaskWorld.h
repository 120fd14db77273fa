// The task tests' world: the real "Task" table, the window manager, coins, flights, the task
// and achievement modules over the shared game world, and a recording game-services stand-in.
// The probe records what the tasks post and answers ShowVideo and MoreGameCanOpen
// (`moreGames`). The day of the year is the world's `day`, moved by the test.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/AchievementModule.h"
#include "economy/CoinMgr.h"
#include "economy/TaskData.h"
#include "economy/TaskModule.h"
#include "economy/TaskType.h"
#include "economy/TaskWnd.h"
#include "framework/bus/MsgResults.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/tables/TaskTableMgr.h"
#include "framework/ui/WndMgr.h"
#include "services/gameservices/UserSDK.h"
#include "tests/support/GameWorld.h"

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

class TaskWorld : public GameWorld {
public:
  static constexpr double kFps = 20.0;

  // `prefsFile`: ":memory:" or a path shared by several worlds (runs) in turn.
  explicit TaskWorld(std::string prefsFile = ":memory:", int startDay = 100)
      : GameWorld(kFps, std::move(prefsFile)), day(startDay) {
    sdk = &t.app->CreateObject("GameServices").AddComponent<RecordingGameServices>();
    probe->Record<MsgTaskType>({MsgId::CompleteTask});
    probe->Record<MsgInt>({MsgId::TaskRed});
    probe->Record<MsgNil>({MsgId::OpenMain, MsgId::OnShare, MsgId::OnYoutube, MsgId::OpenCj});
    probe->Record<MsgCallBackBool>({MsgId::MoreGameOpen});
    probe->Register(MsgId::ChengjiuTip, [this](IMsg* m) -> IMsgResult* {
      if (auto* r = RecordAs<MsgTaskData>(m); r && r->_Value) tips.push_back(r->_Value->_TaskID);
      return nullptr;
    });
    probe->Reply(MsgId::MoreGameCanOpen, [this] { return MsgRstBool::Create(moreGames); });
    probe->StandInForVideos();
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    boot.modules.Set(ModuleSlot::Task, [this]() -> std::unique_ptr<IModule> {
      auto m = std::make_unique<TaskModule>([this] { return day; });
      tasks = m.get();
      return m;
    });
    boot.modules.Set<CoinMgr>(ModuleSlot::Coin);
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    boot.modules.Set<AchievementModule>(ModuleSlot::Achievement);
    Boot(std::move(boot));
    coins = Find<CoinMgr>();
  }

  TaskDataMgr& Data() { return *tasks->Data(); }
  void Report(TaskType kind, int value = 1, bool add = true) {
    MsgBus::PostTaskType(MsgId::CompleteTask, static_cast<int>(kind), value, add ? 1 : 0);
  }
  // How many reports of `kind` were posted.
  int Reports(TaskType kind) const {
    int n = 0;
    for (const Posted& p : probe->Of(MsgId::CompleteTask)) n += p.ints.at(0) == static_cast<int>(kind) ? 1 : 0;
    return n;
  }
  // What the task window sent the player to, oldest first.
  std::vector<std::string> Moves() const {
    return probe->LinesOf({MsgId::OpenMain, MsgId::OnShare, MsgId::OnYoutube, MsgId::OpenCj, MsgId::ShowVideo});
  }
  // The task of `kind` at tier `lv`, or null.
  TaskData* Tier(TaskType kind, int lv) {
    for (TaskData& d : Data().List())
      if (d.Row().bType == static_cast<int>(kind) && d.Row().lv == lv) return &d;
    return nullptr;
  }
  std::vector<int> ShownIds(int isDaily = -1) {
    std::vector<int> ids;
    for (TaskData* d : Data().GetShowData(isDaily, moreGames)) ids.push_back(d->_TaskID);
    return ids;
  }

  int day;
  bool moreGames = false;
  std::vector<int> tips;
  RecordingGameServices* sdk = nullptr;
  TaskModule* tasks = nullptr;
  CoinMgr* coins = nullptr;
};

}  // namespace pl::test
