// One task's saved state: its progress toward the row's target, the claimed marks and the
// day it last reached the target. The row travels with the record, so a save keeps its
// meaning even when the table changes later.
#pragma once
#include <optional>
#include <tuple>

#include "framework/net/JsonField.h"
#include "framework/tables/TaskTableMgr.h"

namespace pl {

class TaskData {
public:
  int _TaskID = 0;
  int _Progress = 0;
  bool _Claimed = false;
  // Day of the year the target was last reached (LJ_Login: last counted); 0 once it passed.
  int _Time = 0;
  bool _ClaimedCj = false;
  std::optional<Task> _Data;

  // The row, or an empty one for a record that has none.
  const Task& Row() const;
  bool IsDaily() const { return Row().IsDaily == 1; }
  bool IsComplete() const;
  float CompletionRatio() const;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"_TaskID", &TaskData::_TaskID},     JsonField{"_Progress", &TaskData::_Progress},
                      JsonField{"_Claimed", &TaskData::_Claimed},   JsonField{"_Time", &TaskData::_Time},
                      JsonField{"_ClaimedCj", &TaskData::_ClaimedCj}, JsonField{"_Data", &TaskData::_Data}};
  }
};

}  // namespace pl
