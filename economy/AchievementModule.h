// Reports completed tasks of achievement families to the game-services layer (ChengjiuTip):
// each task at most once a run, as steps of its tier (`lv`), or as unlocked (progress 100)
// for tier 0; the achievement sound plays with every report.
#pragma once
#include "economy/AchievementIds.h"
#include "economy/TaskFamilies.h"
#include "framework/core/GameModule.h"

namespace pl {

class TaskData;

class AchievementModule : public GameModule {
public:
  static constexpr const char* Sound = "通用-礼包奖励";

  void InitMgr() override;
  void Report(const TaskData& task);
  const AchievementIds& Ids() const { return ids_; }

private:
  AchievementIds ids_;
  TaskFamilies families_;
};

}  // namespace pl
