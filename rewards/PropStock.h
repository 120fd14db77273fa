// Prop gifts of the reward windows: the stored counts of hints, bombs and shuffles that the
// tile-connect game reads ("Tip_Num", "Bom_Num", "Refash_Num", each 3 before any change).
#pragma once

namespace pl::PropStock {

void AddHints(int n);
void AddBombs(int n);
void AddShuffles(int n);

}  // namespace pl::PropStock
