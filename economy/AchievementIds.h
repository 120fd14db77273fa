// The game-services ids of the twelve achievements, by the achievement name the "Task" table
// uses, and the tasks already reported in this run (each is reported at most once a run).
#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace pl {

class AchievementIds {
public:
  // The id of an achievement name, or nothing for a name outside the twelve.
  static std::optional<std::string> IdOf(std::string_view name);
  // The achievement name (a text key) of an id, or nothing for an id outside the twelve.
  static std::optional<std::string> NameOf(std::string_view id);

  // True the first time a task id is marked in this run.
  bool MarkReported(int taskId) { return reported_.insert(taskId).second; }
  bool WasReported(int taskId) const { return reported_.contains(taskId); }

private:
  std::set<int> reported_;
};

}  // namespace pl
