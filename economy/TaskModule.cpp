/*
 * Connects the task records and their window to the message bus and the frame tick. InitMgr
 * registers the handlers, loads the records and counts the start itself as a login; from then on
 * messages change the records and OnUpdate adds play time, saves and posts the red count. The
 * window is made on the first open and borrows the records by reference, so data_ must outlive it.
 */
#include "economy/TaskModule.h"

#include <string>

#include "economy/TaskType.h"
#include "economy/TaskWnd.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/RecordAs.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/tables/TaskTableMgr.h"
#include "framework/time/DateUtil.h"

namespace pl {
namespace {

const std::string kStoreKey(PrefKeys::TaskDataMgrKey);
constexpr float kMinuteMs = 60000;
constexpr float kSaveMs = 1000;

}  // namespace

TaskModule::TaskModule(TaskDataMgr::DayClock today)
    : today_(today ? std::move(today) : TaskDataMgr::DayClock([] { return DateUtil::DayOfYear(); })) {}

TaskModule::~TaskModule() = default;

void TaskModule::InitMgr() {
  // Handlers first: the start's own reports already complete tasks, and a completed daily
  // task reports LJ_CompleteDaily back here.
  Register(MsgId::CompleteTask, [this](IMsg* m) { return OnCompleteTask(m); });
  Register(MsgId::OpenTaskWnd, [this](IMsg* m) { return OnOpenTaskWnd(m); });
  Register(MsgId::CloseTaskWnd, [this](IMsg*) -> IMsgResult* {
    if (wnd_) wnd_->Close();
    wnd_.reset();
    return nullptr;
  });
  Register(MsgId::HideTaskWnd, [this](IMsg*) -> IMsgResult* {
    if (wnd_ && wnd_->IsShowing()) wnd_->Hide();
    return nullptr;
  });
  Register(MsgId::TaskList, [this](IMsg*) { return MsgRstListTaskData::Create(data_->ListPointers()); });
  Register(MsgId::GetTaskRed, [this](IMsg*) { return MsgRstInt::Create(data_->RedCount); });

  const std::vector<Task>* rows = TaskTableMgr::Instance().GetTasks();
  // The handlers above use data_ without a check, so it must be set before the first report below
  // can post to them.
  data_ = std::make_unique<TaskDataMgr>(rows ? *rows : std::vector<Task>{}, PlayerPrefsMgr::GetString(kStoreKey), today_);
  data_->Report(static_cast<int>(TaskType::Daily_Login), 1, true);
  data_->CountLoginDay();
  data_->Dirty = true;
}

bool TaskModule::OnUpdate(float elapsedMs) {
  if (!data_) return true;
  playMs_ += elapsedMs;
  if (playMs_ >= kMinuteMs) {
    // Whole minutes are reported and the rest is kept: 150000 ms gives 2 minutes and leaves 30000.
    const int minutes = static_cast<int>(playMs_ / kMinuteMs);
    playMs_ -= static_cast<float>(minutes) * kMinuteMs;
    data_->Report(static_cast<int>(TaskType::LJ_Time), minutes, true);
  }
  saveMs_ += elapsedMs;
  if (saveMs_ >= kSaveMs) {
    // Takes off one second per tick, so the surplus of a long frame is worked off by the following
    // ticks.
    saveMs_ -= kSaveMs;
    Save();
    MsgBus::PostInt(MsgId::TaskRed, data_->Refresh());
  }
  return true;
}

void TaskModule::Save() {
  if (!data_->Dirty) return;
  PlayerPrefsMgr::SetString(kStoreKey, data_->ToJson());
  data_->Dirty = false;
}

IMsgResult* TaskModule::OnCompleteTask(IMsg* msg) {
  auto* m = RecordAs<MsgTaskType>(msg);
  if (!m) return nullptr;
  // A nonzero _Flag adds the value to the progress; 0 replaces it.
  data_->Report(m->_TaskType, m->_Value, m->_Flag != 0);
  if (wnd_ && wnd_->IsShowing()) wnd_->Refresh();
  return MsgRstInt::Zero();
}

IMsgResult* TaskModule::OnOpenTaskWnd(IMsg* msg) {
  MsgInt* m = nullptr;
  if (!RecordOrNil(msg, m)) return nullptr;
  if (!wnd_) wnd_ = std::make_unique<TaskWnd>(*data_);
  // Set on each opening, so the mark of an earlier one does not linger. A message without a record
  // leaves m null, which allows the return to the main window.
  wnd_->SetNoReturn(m && m->_Value == 1);
  wnd_->Open();
  wnd_->Refresh();
  return MsgRstInt::One();
}

}  // namespace pl
