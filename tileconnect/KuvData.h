// Stored settings of the tile-connect game: prop stocks (use, grant, pay), light mode,
// challenge flag and id, piggy-bank coins, and the fixed numbers other parts read.
// Static, as the whole game shares one set; the values live in PlayerPrefsMgr.
#pragma once
#include <cstdint>
#include <string>

#include "tileconnect/RandomSource.h"

namespace pl {

// Buy kinds of the prop bar, also the kinds of use and grant.
enum class PropKind : std::uint8_t { Pass = 0, Refash = 1, Bom = 2, Tip = 3 };

// Task kinds this game reports (values of the task table).
namespace KuvTask {
inline constexpr int Daily_Tools = 5;
inline constexpr int LJ_Continue = 15;
inline constexpr int LJ_Bom = 103;
inline constexpr int UseTips = 109;
inline constexpr int UseRefash = 110;
inline constexpr int OpenPig = 112;
inline constexpr int LOCK_THEME = 1014;
inline constexpr int KUV_Complete_Lv = 1703;
}  // namespace KuvTask

class KuvData {
public:
  static constexpr int ContinuePrice = 120;
  static constexpr int NoBarBonusBelowLevel = 11;
  static constexpr int PigCapacity = 2000;
  // A stored prop stock outside 0 .. MaxStock reads as the default stock.
  static constexpr int MaxStock = 99999;
  static constexpr int PigBreakThreshold = 2000;

  // Loads everything stored (stocks, picture-set lists); run once when the module starts.
  static void Init();

  static int Stock(PropKind kind);
  // Free: true, nothing changes. Else false below 1; otherwise one unit less (all four
  // stored) and the prop's tasks completed.
  static bool Use(PropKind kind, bool free);
  static void Grant(PropKind kind, int n);
  // Posts UseCoin(n) when the balance covers it.
  static bool Pay(int n);

  static int LightMode();
  static void SetLightMode(int mode);

  static bool IsChallenge() { return challenge_; }
  static int ChallengeId() { return challengeId_; }
  static void SetChallenge(bool on, int id) {
    challenge_ = on;
    challengeId_ = id;
  }

  static int PigCoins();
  // Adds to the piggy while it is not past its capacity, capped at it.
  static void AddPig(int amount);
  // The amount one removed tile adds: 2, or now and then 40..59 (cool-down of 10 removals).
  static int PigAmountForRemoval(IRandomSource& random);
  // Pays `amount` (all coins, or a tenth after a video) and empties the piggy.
  static void BreakPig(int amount, const std::string& reason);

private:
  static void StoreStocks(int pass, int refash, int bom, int tip);
  static inline bool challenge_ = false;
  static inline int challengeId_ = 0;
  static inline int pigCooldown_ = 0;
};

}  // namespace pl
