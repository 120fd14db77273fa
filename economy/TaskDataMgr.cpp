/*
 * Keeps the progress of a list of task records and turns reports into completions. Construction
 * loads the stored list or rebuilds it from the table; after that, reports go through SetProgress,
 * which stamps the day and posts messages once a target is reached. Changes only raise Dirty, and
 * the owner writes ToJson out and lowers it. GetShowData and ListPointers hand out pointers into
 * list_, so they hold only until the next Load.
 */
#include "economy/TaskDataMgr.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "economy/TaskType.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/net/JsonUtil.h"
#include "framework/net/Serialization.h"

namespace pl {
namespace {

constexpr int kDownload = static_cast<int>(TaskType::Download);

// NaN (0 / 0) would break the sort's ordering: it ranks below every number.
float SortKey(const TaskData& t) {
  const float r = t.CompletionRatio();
  // A record with target 0 and no progress thus sorts behind one with 0 of 5, whose ratio is 0.
  return std::isnan(r) ? -INFINITY : r;
}

}  // namespace

// families_ reads the member table_, already filled by the move, so table_ must stay declared
// before families_.
TaskDataMgr::TaskDataMgr(std::vector<Task> table, std::string stored, DayClock today)
    : table_(std::move(table)), families_(table_), today_(std::move(today)) {
  Load(stored);
}

void TaskDataMgr::Load(const std::string& stored) {
  // Stays false for an empty store too, which is rebuilt without an error log.
  fromStore_ = false;
  if (!stored.empty()) {
    if (auto parsed = JsonUtil::fromJson<Serialization<TaskData>>(stored)) {
      bool valid = true;
      for (TaskData& t : parsed->target) {
        if (!t._Data) {
          const auto row = std::find_if(table_.begin(), table_.end(), [&](const Task& r) { return r.ID == t._TaskID; });
          if (row != table_.end()) t._Data = *row;
        }
        if (!t._Data || t._Data->ID == 0) valid = false;
      }
      if (valid) {
        list_ = std::move(parsed->target);
        fromStore_ = true;
        return;
      }
    }
    engine::Log::Error("任务存档无效，已按表重建：TaskDataMgrKey");
  }
  Rebuild();
}

void TaskDataMgr::Rebuild() {
  list_.clear();
  list_.reserve(table_.size());
  for (const Task& row : table_) {
    TaskData t;
    t._TaskID = row.ID;
    t._Data = row;
    list_.push_back(std::move(t));
  }
  Dirty = true;
}

std::string TaskDataMgr::ToJson() const { return JsonUtil::toJson(Serialization<TaskData>(list_)); }

void TaskDataMgr::Report(int kind, int value, bool add) {
  const int today = today_();
  // By index: a completion posts CompleteTask, which reports again into this same list.
  for (std::size_t i = 0; i < list_.size(); ++i) {
    TaskData& t = list_[i];
    if (t.Row().bType != kind) continue;
    // The stamp was set when the target was reached, so later reports on the same day are not
    // added.
    if (t.IsDaily() && t._Time == today) continue;
    // With progress 3 and value 2, add gives 5 and replace gives 2.
    SetProgress(t, value + (add ? t._Progress : 0));
  }
  Dirty = true;
}

void TaskDataMgr::SetProgress(TaskData& task, int value) {
  task._Progress = value;
  if (value < task.Row().IntParams) return;
  // Stamped before posting: the post leads back into Report, which must already find this daily
  // task done for today.
  task._Time = today_();
  if (task.IsDaily())
    MsgBus::PostTaskType(MsgId::CompleteTask, static_cast<int>(TaskType::LJ_CompleteDaily), 1, 1);
  if (families_.HasAchievement(task.Row().bType)) MsgBus::PostTaskData(MsgId::ChengjiuTip, &task);
}

void TaskDataMgr::CountLoginDay() {
  const int today = today_();
  for (std::size_t i = 0; i < list_.size(); ++i) {
    TaskData& t = list_[i];
    if (t.Row().bType != static_cast<int>(TaskType::LJ_Login) || t._Time == today) continue;
    SetProgress(t, t._Progress + 1);
    // SetProgress stamps only at the target. Stamping here as well limits a task at 2 of 7 to one
    // step a day, however often the game starts.
    t._Time = today;
  }
  Dirty = true;
}

int TaskDataMgr::Refresh() {
  const int today = today_();
  // Days are numbered within the year, so a stamp of 40 left in place would match day 40 of the
  // next year.
  for (TaskData& t : list_)
    if (t._Time != today) t._Time = 0;
  RedCount = CountRed();
  return RedCount;
}

int TaskDataMgr::CountRed() const {
  return static_cast<int>(std::count_if(list_.begin(), list_.end(), [](const TaskData& t) { return t.IsComplete(); }));
}

const std::vector<TaskData*>& TaskDataMgr::GetShowData(int isDaily, bool downloadsShown) {
  shown_.clear();
  std::set<int> kinds;
  for (TaskData& t : list_) {
    const Task& row = t.Row();
    if (isDaily != -1 && row.IsDaily != isDaily) continue;
    if (t._Claimed || kinds.contains(row.bType)) continue;
    if (row.bType == kDownload && !downloadsShown) continue;
    // A kind is taken only once a row passes the filters, so when tier 1 is claimed the next
    // unclaimed tier appears in its place.
    kinds.insert(row.bType);
    shown_.push_back(&t);
  }
  std::stable_sort(shown_.begin(), shown_.end(),
                   [](const TaskData* a, const TaskData* b) { return SortKey(*a) > SortKey(*b); });
  return shown_;
}

std::vector<TaskData*> TaskDataMgr::ListPointers() {
  std::vector<TaskData*> out;
  out.reserve(list_.size());
  for (TaskData& t : list_) out.push_back(&t);
  return out;
}

}  // namespace pl
