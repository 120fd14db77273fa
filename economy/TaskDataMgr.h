// Owner of task progress: one TaskData per "Task" row, saved as JSON under "TaskDataMgrKey"
// ({"target":[…]}). Reports add to (or replace) the progress of every task of their kind; a
// daily task that reached its target today waits for tomorrow. Reaching a target posts
// CompleteTask(LJ_CompleteDaily) for daily tasks and ChengjiuTip for achievement families.
// The day of the year comes from the given clock, so tests can move it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "economy/TaskData.h"
#include "economy/TaskFamilies.h"

namespace pl {

class TaskDataMgr {
public:
  using DayClock = std::function<int()>;  // day of the year, 1-366

  // Reads the stored records, or builds fresh ones from `table` (see Load).
  TaskDataMgr(std::vector<Task> table, std::string stored, DayClock today);

  // The saved list when every record has a valid row (a missing row is looked up by
  // _TaskID); otherwise the list is rebuilt from the table, all progress lost.
  void Load(const std::string& stored);
  std::string ToJson() const;
  // False when the last Load had to drop an unreadable or invalid store.
  bool LoadedFromStore() const { return fromStore_; }

  void Report(int kind, int value, bool add);
  void SetProgress(TaskData& task, int value);
  // The start's login day: every LJ_Login task not yet counted today counts one more day.
  void CountLoginDay();
  // The once-a-second pass: stamps of past days cleared, RedCount recounted (and returned).
  int Refresh();
  int CountRed() const;

  // Unclaimed tasks matching `isDaily` (-1 = all), the first of each kind in list order,
  // Download tasks only while `downloadsShown`; highest completion ratio first.
  const std::vector<TaskData*>& GetShowData(int isDaily, bool downloadsShown);

  std::vector<TaskData>& List() { return list_; }
  const std::vector<TaskData>& List() const { return list_; }
  std::vector<TaskData*> ListPointers();
  const TaskFamilies& Families() const { return families_; }
  int Today() const { return today_(); }

  bool Dirty = false;
  int RedCount = 0;

private:
  void Rebuild();

  std::vector<Task> table_;
  TaskFamilies families_;
  DayClock today_;
  std::vector<TaskData> list_;
  std::vector<TaskData*> shown_;
  bool fromStore_ = false;
};

}  // namespace pl
