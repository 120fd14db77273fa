#include "economy/TaskData.h"

namespace pl {

const Task& TaskData::Row() const {
  static const Task empty;
  return _Data ? *_Data : empty;
}

bool TaskData::IsComplete() const {
  if (_Claimed) return false;
  const int target = Row().IntParams;
  return target != 0 ? _Progress >= target : _Progress > 0;
}

float TaskData::CompletionRatio() const {
  const int target = Row().IntParams;
  if (target == 0 && _Progress > 0) return 1.0f;
  // 0 / 0 and negative / 0 keep the float results of the division.
  return static_cast<float>(_Progress) / static_cast<float>(target);
}

}  // namespace pl
