// The receiver of every task report (CompleteTask), owner of the TaskDataMgr store and of
// the task window. Counts running minutes toward LJ_Time, saves the store at most once a
// second when it changed, and posts TaskRed with the number of claimable tasks each second.
//
//   MsgBus::PostTaskType(MsgId::CompleteTask, static_cast<int>(TaskType::Daily_Share), 1, 1);
#pragma once
#include <memory>

#include "economy/TaskDataMgr.h"
#include "framework/core/GameModule.h"
#include "framework/core/ITickable.h"

namespace pl {

class TaskWnd;

class TaskModule : public GameModule, public ITickable {
public:
  // The day of the year: DateUtil's by default; tests move it.
  explicit TaskModule(TaskDataMgr::DayClock today = {});
  ~TaskModule() override;

  void InitMgr() override;
  bool OnUpdate(float elapsedMs) override;

  TaskDataMgr* Data() const { return data_.get(); }
  TaskWnd* Window() const { return wnd_.get(); }

private:
  IMsgResult* OnCompleteTask(IMsg* msg);
  IMsgResult* OnOpenTaskWnd(IMsg* msg);
  void Save();

  TaskDataMgr::DayClock today_;
  std::unique_ptr<TaskDataMgr> data_;
  std::unique_ptr<TaskWnd> wnd_;
  float playMs_ = 0;
  // Starts full, so the first tick saves and posts the red count.
  float saveMs_ = 1000;
};

}  // namespace pl
