// Makes offered shapes from the pool: a weighted random draw by score, a single block, or a
// given kind. One per ElsOfferSlots.
#pragma once
#include "blockpuzzle/ElsKindWeight.h"
#include "blockpuzzle/ElsRandom.h"

namespace pl {

class ElsGroupBase;

class ElsGroupFactory {
public:
  explicit ElsGroupFactory(IElsRandom& random) : random_(random) {}

  // A pooled shape of a kind drawn by the weights for `score` (the effective score), with a
  // random colour and rotation.
  ElsGroupBase* DrawRandom(int score);
  // A pooled Zfx1_1 with a random colour.
  ElsGroupBase* MakeSingle();
  // A pooled shape of `kind` with a random colour; the rotation is left as the object has it
  // (0 for a new object). A kind that is not a shape is logged and gives nullptr.
  ElsGroupBase* MakeKind(int kind);
  // The pooled object alone, colour and rotation untouched; nullptr for a kind that is not a shape.
  static ElsGroupBase* Take(int kind);

  IElsRandom& Random() { return random_; }

private:
  IElsRandom& random_;
  ElsKindWeight weights_;
  int weightsScore_ = -1;  // score the running sums were laid out for
};

}  // namespace pl
