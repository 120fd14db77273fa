/*
 * Searches the board for placements and marks their cells as tips. The remembered list steers the
 * work: ShowTip replaces it, TipListOff empties it, and TickHint searches only while there is
 * none.
 */
#include "blockpuzzle/ElsHint.h"

namespace pl {

ElsHint::ElsHint(ElsBoardModel& board) : board_(board), countdown_(HintDelay()) {}

void ElsHint::HideAllTips() {
  for (int i = 0; i < ElsBoardModel::CellCount; ++i) board_.SetTip(i, Tips::NONE);
}

void ElsHint::ShowTip(const ElsCellList* list) {
  HideAllTips();
  // With null the earlier list is kept, and TipListOn lights it again.
  if (list != nullptr) {
    list_ = *list;
    hasList_ = true;
  }
  TipListOn();
}

void ElsHint::TipListOff() {
  if (hasList_) {
    for (const int cell : list_) board_.SetTip(cell, Tips::NONE);
  }
  list_.Clear();
  hasList_ = false;
}

void ElsHint::TipListOn() {
  if (!hasList_) return;
  for (const int cell : list_) board_.SetTip(cell, Tips::TIPS);
}

void ElsHint::ShowTipIfSingle(const ElsRotation& rotation) {
  // The search fills work_; ShowTip copies it, so later searches do not disturb the remembered
  // list.
  if (board_.FindPlacements(rotation, work_) == 1) ShowTip(&work_);
}

void ElsHint::TickHint(std::span<const ElsRotation* const> views, bool force) {
  countdown_ -= TickStep;
  // Forgetting the list first lets a forced hint get past the hasList_ test below.
  if (force) TipListOff();
  // From 15000, 937 ticks leave 8 and the 938th gives -8, which lets the hint through.
  if (!force && countdown_ >= 0) return;
  countdown_ = HintDelay();
  if (hasList_) return;
  for (const ElsRotation* r : views) {
    if (r == nullptr) continue;
    if (board_.FindPlacements(*r, work_) > 0) {
      ShowTip(&work_);
      return;
    }
  }
}

}  // namespace pl
