/*
 * Works out how often each shape kind turns up at a given score, and makes the draw. RuleOf picks
 * a base and a factor, KindWeight scales them to a whole number, SetScore adds these into running
 * sums, and KindAt turns an index back into a kind. SetScore must run before Draw, because the
 * sums start at zero and would give an empty range.
 */
#include "blockpuzzle/ElsKindWeight.h"

#include <cmath>

#include "blockpuzzle/ElsCodes.h"
#include "blockpuzzle/ElsShapeTable.h"

namespace pl {
namespace {

struct Rule {
  float base = 0.0f;
  float factor = 1.0f;
};

// base 0 = weight 0.
Rule RuleOf(int kind, int s) {
  // A kind whose score threshold is not reached gets base 0: kind 6 weighs 0 at score 2999 and 4 /
  // 20 * 1000 = 200 at 3000.
  switch (kind) {
    case 0:
      return s < 2000 ? Rule{0, 1} : Rule{1, 1};
    case 1:
      return Rule{2, s > 9999 ? 2.0f : 1.0f};
    case 2:
      return Rule{4, 3};
    case 3:
      return Rule{2, s < 1200 ? 3.0f : 2.0f};
    case 4:
      return Rule{2, s < 10000 ? 3.0f : 1.0f};
    case 5:
      return s < 12000 ? Rule{0, 1} : Rule{2, 0.5f};
    case 6:
    case 7:
      return s < 3000 ? Rule{0, 1} : Rule{4, 1};
    case 8:
      return Rule{1, s < 6000 ? 3.0f : 1.0f};
    case 9:
    case 10:
      return s < 6501 ? Rule{0, 1} : Rule{4, 0.5f};
    case 11:
    case 12:
      return s < 17000 ? Rule{0, 1} : Rule{2, 1};
    case 13:
      return s < 8000 ? Rule{0, 1} : Rule{1, 0.5f};
    case 14:
      return s < 14000 ? Rule{0, 1} : Rule{4, 1};
    case 15:
      return s < 20000 ? Rule{0, 1} : Rule{4, 0.5f};
    case 16:
      return s < 25000 ? Rule{0, 1} : Rule{4, 0.5f};
    case 17:
    case 18:
      return s < 30000 ? Rule{0, 1} : Rule{4, 0.5f};
    default:
      return s < 38000 ? Rule{0, 1} : Rule{1, 0.5f};  // 19
  }
}

}  // namespace

int ElsKindWeight::KindWeight(int kind, int kindCount, int score) {
  if (kind > 19) return 1;
  if (kind < 0 || kindCount <= 0) return 0;
  const Rule r = RuleOf(kind, score);
  // Keep the order of operations and the float type: the result is floored, so a rounding
  // difference could change a weight by one.
  const float w = r.base / static_cast<float>(kindCount) * 1000.0f * r.factor;
  return static_cast<int>(std::floor(w));
}

void ElsKindWeight::SetScore(int score) {
  int sum = 0;
  for (int k = 0; k < DrawKindCount; ++k) {
    sum += KindWeight(k, DrawKindCount, score);
    sums_[k] = sum;
  }
}

// Finds the first kind whose running sum is above the index. A kind of weight 0 repeats the sum
// before it and is passed over: at score 0 the sums run 0, 100, 700, 1000, 1300, stay at 1300
// through kind 7, then reach 1450, so index 0 gives kind 1 and index 1300 gives kind 8.
int ElsKindWeight::KindAt(int index) const {
  // At most 20 sums: a linear walk beats a binary search here.
  int k = 0;
  while (k < DrawKindCount - 1 && sums_[k] <= index) ++k;
  return k;
}

ElsDraw ElsKindWeight::Draw(IElsRandom& random) const {
  ElsDraw d;
  // The kind must come before the rotation, whose range is the size of that kind's table. Changing
  // the order of the calls would change the draws a repeatable random source gives.
  d.kind = KindAt(random.Range(0, Total()));
  d.colour = random.Range(0, ElsCodes::Colours);
  d.rotation = random.Range(0, static_cast<int>(ElsShapeTable::Rotations(d.kind).size()));
  return d;
}

}  // namespace pl
