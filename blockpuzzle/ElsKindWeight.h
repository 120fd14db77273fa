// The score-dependent draw weights of the shape kinds, and the draw itself: a kind picked by
// one uniform index over the weights laid end to end (kind 0's entries first), then a colour,
// then a rotation. The weights are held as running sums; the same index picks the same kind as
// a list holding each kind as many times as it weighs.
#pragma once
#include <array>

#include "blockpuzzle/ElsRandom.h"

namespace pl {

struct ElsDraw {
  int kind = 0;
  int colour = 0;
  int rotation = 0;
};

class ElsKindWeight {
public:
  static constexpr int DrawKindCount = 20;  // the count the factory passes

  // ⌊base ÷ kindCount × 1000 × factor⌋ in single precision; kinds above 19 weigh 1.
  static int KindWeight(int kind, int kindCount, int score);
  // The score the draw uses: `score`, or half of it (toward zero) when the count of finished
  // games is non-zero and a multiple of 7.
  static constexpr int EffectiveScore(int score, int finishedGames) {
    return finishedGames != 0 && finishedGames % 7 == 0 ? score / 2 : score;
  }

  // Sets the running sums for `score` (kinds 0 … 19, kind count 20).
  void SetScore(int score);
  int Total() const { return sums_[DrawKindCount - 1]; }
  // The kind at `index` of the laid-out list, 0 <= index < Total().
  int KindAt(int index) const;
  // index = Range(0, Total()), colour = Range(0, 7), rotation = Range(0, rotations of the kind).
  ElsDraw Draw(IElsRandom& random) const;

private:
  std::array<int, DrawKindCount> sums_{};
};

}  // namespace pl
