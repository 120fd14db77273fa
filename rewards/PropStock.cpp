/*
 * Raises the stored prop counts through one read-add-write helper, so the three public calls
 * differ only in their key.
 */
#include "rewards/PropStock.h"

#include <string>
#include <string_view>

#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"

namespace pl::PropStock {
namespace {

constexpr int kDefaultStock = 3;

void Add(std::string_view key, int n) {
  // With nothing stored, a gift of 1 writes 3 + 1 = 4.
  const std::string k(key);
  PlayerPrefsMgr::SetInt(k, PlayerPrefsMgr::GetInt(k, kDefaultStock) + n, true);
}

}  // namespace

void AddHints(int n) { Add(PrefKeys::Tip_Num, n); }
void AddBombs(int n) { Add(PrefKeys::Bom_Num, n); }
void AddShuffles(int n) { Add(PrefKeys::Refash_Num, n); }

}  // namespace pl::PropStock
