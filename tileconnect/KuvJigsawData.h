// The jigsaw collection and board backgrounds kept with the game's data: the units (pieces of
// each jigsaw picture), the background states (3 locked until its jigsaw is done, 0 unlocked,
// 4 in use), granting a piece, the current unit and choosing a background. Static like the
// rest of the game's stored data.
#pragma once
#include <vector>

#include "framework/tables/PtUnit.h"

namespace pl {

class KuvJigsawData {
public:
  static constexpr int BackgroundSlots = 20;
  static constexpr int StateLocked = 3;
  static constexpr int StateUnlocked = 0;
  static constexpr int StateInUse = 4;

  // Stored units and states, or fresh ones from the BgImages table.
  static void Load();
  static const std::vector<PtUnit>& Units() { return units_; }
  static const PtUnit* UnitById(int id);
  // First unit not complete, or a complete one that is last or followed by an untouched one.
  static int CurrentUnitIndex();

  // One more piece for the first incomplete unit; completed pictures unlock their background.
  static void GrantPiece();
  static bool GotPiece() { return gotPiece_; }
  // The gift of a complete picture: marks the unit claimed. False when not complete or claimed.
  static bool ClaimGift(int unitIndex);

  static int BackgroundState(int index);
  // Entry `index` (background ID - 1) in use, the previous one back to unlocked; posts RefashBg.
  static void SelectBackground(int index);

  // For tests: replaces the units and states without the table.
  static void Set(std::vector<PtUnit> units, std::vector<int> states);

private:
  static void Store();
  static inline std::vector<PtUnit> units_;
  static inline std::vector<int> states_ = std::vector<int>(BackgroundSlots, 0);
  static inline bool gotPiece_ = false;
};

}  // namespace pl
