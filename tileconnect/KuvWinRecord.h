// The settlement of a won level, kept in the store from the moment the win window opens until
// the level is raised: stars counted, coins paid, level raised and a jigsaw piece granted happen
// exactly once, even when the app ends on the win window (the next start settles the rest).
// Every step is flushed together with the record, so a kill leaves either both or neither.
//
//   KuvWinRecord::Begin(level, stars, coins);   // the win window opens
//   KuvWinRecord::CountStars();                 // it shows the stars
//   KuvWinRecord::PayCoins();                   // the coins land
//   KuvWinRecord::Settle();                     // it closes
#pragma once

namespace pl {

class KuvWinRecord {
public:
  // A new record for the current level; a record of an earlier win is settled first.
  static void Begin(int level, int stars, int coins);
  // The stars of the record join the total, once.
  static void CountStars();
  // The coins of the record are paid, once. False when nothing took them (they stay due).
  static bool PayCoins();
  // Whatever is still due, then the level is raised, a piece granted and the record dropped.
  // Without a record (already settled) nothing happens; coins nobody took keep the record.
  static void Settle();
  // At start: settles a record an ended app left behind; true when there was one.
  static bool SettleInterrupted();
  static bool IsDue();
};

}  // namespace pl
