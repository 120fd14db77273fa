/*
 * Folds the task rows into one summary per kind in a single pass, which the lookups then read. A
 * kind without rows reads as 0 or as an empty name, so callers need no check.
 */
#include "economy/TaskFamilies.h"

namespace pl {

TaskFamilies::TaskFamilies(const std::vector<Task>& rows) {
  for (const Task& row : rows) {
    auto [it, fresh] = families_.try_emplace(row.bType);
    Family& f = it->second;
    // The first row counts whatever its lv. The strict comparison keeps the earlier row on ties:
    // lv 2 with reward 50, then lv 2 with reward 80, leaves 50.
    if (fresh || row.lv > f.maxLv) {
      f.maxLv = row.lv;
      f.topReward = row.Reward;
    }
    if (f.achievement.empty()) f.achievement = row.achievement;
  }
}

TaskFamilies TaskFamilies::FromTable() {
  const std::vector<Task>* rows = TaskTableMgr::Instance().GetTasks();
  return rows ? TaskFamilies(*rows) : TaskFamilies();
}

const TaskFamilies::Family* TaskFamilies::Find(int kind) const {
  const auto it = families_.find(kind);
  return it == families_.end() ? nullptr : &it->second;
}

int TaskFamilies::MaxLv(int kind) const {
  const Family* f = Find(kind);
  return f ? f->maxLv : 0;
}

int TaskFamilies::TopReward(int kind) const {
  const Family* f = Find(kind);
  return f ? f->topReward : 0;
}

const std::string& TaskFamilies::AchievementName(int kind) const {
  static const std::string none;
  const Family* f = Find(kind);
  return f ? f->achievement : none;
}

}  // namespace pl
