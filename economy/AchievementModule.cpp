/*
 * Takes completed tasks from the message bus and forwards them to the game-services SDK. A task's
 * row gives its type, the family table turns the type into a name, and the id table turns the name
 * into the id to report.
 */
#include "economy/AchievementModule.h"

#include "economy/TaskData.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/MsgVecRecords.h"
#include "framework/bus/RecordAs.h"
#include "services/gameservices/UserSDK.h"

namespace pl {

void AchievementModule::InitMgr() {
  families_ = TaskFamilies::FromTable();
  Register(MsgId::OpenChengjiu, [](IMsg*) { return MsgRstInt::One(); });
  Register(MsgId::ChengjiuTip, [this](IMsg* m) -> IMsgResult* {
    // A record of another type, or one without a task, is ignored.
    if (auto* t = RecordAs<MsgTaskData>(m); t && t->_Value) Report(*t->_Value);
    return nullptr;
  });
  Register(MsgId::ShowScoreTip, [](IMsg*) -> IMsgResult* { return nullptr; });
}

void AchievementModule::Report(const TaskData& task) {
  // Marking comes first, so a repeated task returns before the lookup, the log line and the sound.
  if (!ids_.MarkReported(task._TaskID)) return;
  const std::string& name = families_.AchievementName(task.Row().bType);
  if (const auto id = AchievementIds::IdOf(name)) {
    if (UserSDK* sdk = UserSDK::Current()) {
      // For example, lv 3 reports step 3, while lv 0 reports progress 100.
      if (task.Row().lv != 0)
        sdk->SetAchievementStep(*id, task.Row().lv);
      else
        sdk->SetAchievement(*id, 100);
    }
  } else {
    engine::Log::Info("成就未配置：" + name);
  }
  MsgBus::PlayClipSound(Sound, 1);
}

}  // namespace pl
