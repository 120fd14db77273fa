// The board's hint marks: the remembered tip list, the single-placement tip on pick-up and the
// idle hint countdown. The countdown falls by 16 per TickHint call, whatever the frame time;
// when it runs out (or on a forced hint) it shows the last placement of the first offered shape
// that fits, unless a tip list is remembered. The count of boards started since the app began
// is static: the first two boards hint after 15 s, later ones after 40 s.
#pragma once
#include <span>

#include "blockpuzzle/ElsBoardModel.h"

namespace pl {

class ElsHint {
public:
  static constexpr int FirstBoardsDelay = 15000;
  static constexpr int LaterBoardsDelay = 40000;
  static constexpr int TickStep = 16;

  static int BoardsStarted() { return boardsStarted_; }
  // Counts one more board (the new-board step).
  static void CountNewBoard() { ++boardsStarted_; }
  static void ResetBoardsStarted() { boardsStarted_ = 0; }
  // 15000 while fewer than 2 boards have been started, else 40000.
  static int HintDelay() { return boardsStarted_ < 2 ? FirstBoardsDelay : LaterBoardsDelay; }

  // The countdown starts at HintDelay().
  explicit ElsHint(ElsBoardModel& board);

  // Turns every cell's tip off, remembers `list` when given and turns its cells' tips on.
  void ShowTip(const ElsCellList* list);
  // Turns the remembered cells' tips off and forgets them.
  void TipListOff();
  // Turns the remembered cells' tips on again.
  void TipListOn();
  // Every cell's tip off; the remembered list stays.
  void HideAllTips();
  // Shows the placement as the tip when the rotation fits at exactly one anchor.
  void ShowTipIfSingle(const ElsRotation& rotation);
  // After a placement: countdown back to HintDelay().
  void ResetCountdown() { countdown_ = HintDelay(); }

  // One tick of the game window. `views`: the rotation of each offered shape still waiting,
  // null for an empty or placed slot.
  void TickHint(std::span<const ElsRotation* const> views, bool force);

  int Countdown() const { return countdown_; }
  bool HasTipList() const { return hasList_; }
  const ElsCellList& TipList() const { return list_; }

private:
  static inline int boardsStarted_ = 0;

  ElsBoardModel& board_;
  int countdown_ = 0;
  bool hasList_ = false;
  ElsCellList list_;
  ElsCellList work_;
};

}  // namespace pl
