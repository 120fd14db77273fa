/*
 * Links a shape's kind, rotation index and colour to the shared rules for fits, save codes and
 * weights.
 */
#include "blockpuzzle/ElsGroupBase.h"

#include "blockpuzzle/ElsBoardModel.h"
#include "blockpuzzle/ElsCodes.h"
#include "blockpuzzle/ElsKindWeight.h"

namespace pl {

const ElsRotation& ElsGroupBase::CurrentRotation() const {
  const auto rotations = GetRotations();
  const int n = static_cast<int>(rotations.size());
  // The remainder keeps the sign of the index, so negatives are shifted up: with n = 4, index 5
  // gives 1 and -1 gives 3. The rotation table must not be empty.
  const int i = _RotateIndex % n;
  return rotations[static_cast<std::size_t>(i < 0 ? i + n : i)];
}

bool ElsGroupBase::FitsAt(const ElsBoardModel& board, int column, int row) const {
  return board.FitsAt(CurrentRotation(), column, row);
}

void ElsGroupBase::RandomRotate(IElsRandom& random) {
  _RotateIndex = random.Range(0, static_cast<int>(GetRotations().size()));
}

// Kind 3 in colour 2 gives 2 * 256 + 3 + 1 = 516.
int ElsGroupBase::SaveCode() const { return ElsCodes::SaveCode(Kind(), _ColorIndex); }
int ElsGroupBase::KindWeight(int kind, int kindCount, int score) {
  return ElsKindWeight::KindWeight(kind, kindCount, score);
}
int ElsGroupBase::KindOfCode(int code) { return ElsCodes::KindOfCode(code); }
int ElsGroupBase::ColorOfCode(int code) { return ElsCodes::ColorOfCode(code); }

}  // namespace pl
