// Level progress (current level, total stars) and the picture sets: names in table order,
// unlock levels, bought and in-rotation flags, prices, availability and the choice of the
// set of a new board. Static: one progress per player; values live in PlayerPrefsMgr.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "tileconnect/RandomSource.h"

namespace pl {

class KuvLevelData {
public:
  static constexpr int SetSlots = 23;
  static constexpr std::array<int, SetSlots> UnlockLevels = {0,   0,   0,   10,  15,  20,  30,  40,
                                                             50,  75,  100, 150, 200, 250, 325, 400,
                                                             500, 600, 750, 900, 1100, 1300, 1500};

  // Stored progress outside these reads as the default (a damaged or edited save).
  static constexpr int MaxLevel = 100000;
  static constexpr int MaxStars = 3 * MaxLevel;

  static int CurrentLevel();
  // Posts UmengLvSuccess with the current level, then stores level + 1.
  static void RaiseLevel();
  static int TotalStars();
  static void AddStars(int n);

  // Set names from the Images table (sort 1, 2, ...) and the stored flag lists.
  static void Load();
  // The stored bought and in-rotation lists (defaults when absent or unreadable).
  static void LoadLists();
  // For tools and tests: the names without the table.
  static void SetNames(std::vector<std::string> names);
  static int SetCount();
  static const std::string& SetName(int i);
  static int UnlockLevel(int i);
  static int Bought(int i);
  static int InRotation(int i);
  static void ToggleRotation(int i);
  // Unlocked early with coins: bought, LOCK_THEME completed, both lists stored.
  static void Buy(int i);
  // Coins to unlock set i now: (unlock - (level - 1) div 2) x 80 - 80.
  static int Price(int i);
  static int PriceFor(int unlockLevel, int currentLevel) { return (unlockLevel - (currentLevel - 1) / 2) * 80 - 80; }
  static bool Available(int i);
  static int AvailableCount();
  // The set unlocked exactly at the current level, or -1.
  static int SetUnlockedAtCurrentLevel();
  // The set of a new board: the one whose unlock level + 1 is the current level, else a
  // uniformly drawn available set. -1 when there are no sets.
  static int ChooseSet(IRandomSource& random);

  static void StoreLists();

private:
  static bool Valid(int i) { return i >= 0 && i < SetCount(); }
  static inline std::vector<std::string> names_;
  static inline std::array<int, SetSlots> bought_ = {};
  static inline std::array<int, SetSlots> rotation_ = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                       1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

}  // namespace pl
