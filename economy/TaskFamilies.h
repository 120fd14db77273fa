// The rows of one task kind form a family of tiers: its top tier (highest `lv`, first on
// ties) gives the family's top reward, and the first non-empty `achievement` in table order
// names the family's achievement.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "framework/tables/TaskTableMgr.h"

namespace pl {

class TaskFamilies {
public:
  TaskFamilies() = default;
  explicit TaskFamilies(const std::vector<Task>& rows);
  // From the "Task" table (empty when it does not load).
  static TaskFamilies FromTable();

  int MaxLv(int kind) const;
  int TopReward(int kind) const;
  // Empty when the family has no achievement.
  const std::string& AchievementName(int kind) const;
  bool HasAchievement(int kind) const { return !AchievementName(kind).empty(); }

private:
  struct Family {
    int maxLv = 0;
    int topReward = 0;
    std::string achievement;
  };
  const Family* Find(int kind) const;
  std::map<int, Family> families_;
};

}  // namespace pl
