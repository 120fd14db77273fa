// Task kinds reported with CompleteTask (a MsgTaskType carries the kind as its int). Shared by
// every reporter of task progress; the task subsystem reads them.
#pragma once

namespace pl {

enum class TaskType : int {
  Daily_Login = 1,
  Daily_Ads = 2,
  Daily_Share = 3,
  Daily_PlayGame = 4,
  Daily_Tools = 5,
  Daily_GetCoin = 6,
  Youtube = 7,
  Download = 8,
  LJ_Login = 11,
  LJ_Time = 12,
  LJ_UseCoin = 13,
  LJ_LookAds = 14,
  LJ_Continue = 15,
  LJ_CompleteDaily = 16,
  LJ_Bom = 103,
  Bom_Block = 107,
  UseTips = 109,
  UseRefash = 110,
  OpenPig = 112,
  Els1010Score = 1011,
  LOCK_THEME = 1014,
  KUV_Complete_Lv = 1703,
};

}  // namespace pl
