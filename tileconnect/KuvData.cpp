/*
 * Reads and changes the game's stored counters through PlayerPrefsMgr and reports prop use and
 * piggy breaking as completed tasks on the message bus. Stocks are read afresh from the store for
 * each operation, so no copy here can go stale. Spending a prop runs through Use, which takes the
 * unit by way of Grant.
 */
#include "tileconnect/KuvData.h"

#include <algorithm>
#include <string>

#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgId.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/KuvLevelData.h"

namespace pl {
namespace {

struct StockKey {
  std::string_view key;
  int defaultValue;
};

// Tip leaves the switch and shares the final return, so the function has a result for every value.
StockKey KeyOf(PropKind kind) {
  switch (kind) {
    case PropKind::Pass:
      return {PrefKeys::Pass_Num, 1};
    case PropKind::Refash:
      return {PrefKeys::Refash_Num, 3};
    case PropKind::Bom:
      return {PrefKeys::Bom_Num, 3};
    case PropKind::Tip:
      break;
  }
  return {PrefKeys::Tip_Num, 3};
}

void Complete(int task) { MsgBus::PostTaskType(MsgId::CompleteTask, task, 1, 1); }

}  // namespace

void KuvData::Init() {
  for (PropKind k : {PropKind::Pass, PropKind::Refash, PropKind::Bom, PropKind::Tip}) Stock(k);
  KuvLevelData::Load();
  KuvJigsawData::Load();
}

int KuvData::Stock(PropKind kind) {
  const StockKey k = KeyOf(kind);
  return PlayerPrefsMgr::GetIntInRange(std::string(k.key), k.defaultValue, 0, MaxStock);
}

void KuvData::StoreStocks(int pass, int refash, int bom, int tip) {
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::Pass_Num), pass);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::Refash_Num), refash);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::Bom_Num), bom);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::Tip_Num), tip);
}

bool KuvData::Use(PropKind kind, bool free) {
  if (free) return true;
  if (Stock(kind) < 1) return false;
  // The unit is taken before the tasks are posted, so whatever reacts to them already sees the
  // reduced stock.
  Grant(kind, -1);
  switch (kind) {
    case PropKind::Tip:
      Complete(KuvTask::UseTips);
      Complete(KuvTask::Daily_Tools);
      break;
    case PropKind::Refash:
      Complete(KuvTask::UseRefash);
      Complete(KuvTask::Daily_Tools);
      break;
    case PropKind::Bom:
      Complete(KuvTask::Daily_Tools);
      Complete(KuvTask::LJ_Bom);
      break;
    case PropKind::Pass:
      Complete(KuvTask::Daily_Tools);
      break;
  }
  return true;
}

void KuvData::Grant(PropKind kind, int n) {
  // The array order must match the PropKind values 0 to 3, because kind is the index below.
  int s[4] = {Stock(PropKind::Pass), Stock(PropKind::Refash), Stock(PropKind::Bom), Stock(PropKind::Tip)};
  s[static_cast<int>(kind)] += n;
  // All four are written, so a stock that was read as its default is now stored as that number.
  StoreStocks(s[0], s[1], s[2], s[3]);
}

bool KuvData::Pay(int n) {
  if (MsgBus::GetCoin() < n) return false;
  MsgBus::UseCoin(n);
  return true;
}

// A page of the board window's "_Light" controller.
int KuvData::LightMode() { return PlayerPrefsMgr::GetIntInRange(std::string(PrefKeys::LightKey), 0, 0, 1); }

void KuvData::SetLightMode(int mode) { PlayerPrefsMgr::SetInt(std::string(PrefKeys::LightKey), mode); }

int KuvData::PigCoins() {
  return PlayerPrefsMgr::GetIntInRange(std::string(PrefKeys::MokaiPigParams), 0, 0, PigCapacity);
}

void KuvData::AddPig(int amount) {
  const int current = PigCoins();
  if (current > PigCapacity) return;
  // At 1999 coins, adding 2 stores 2000, not 2001.
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::MokaiPigParams), std::min(current + amount, PigCapacity));
}

int KuvData::PigAmountForRemoval(IRandomSource& random) {
  // The counter is tested before it drops. After a large amount sets it to 10, the next ten
  // removals see 10 down to 1 and give 2 without drawing; the eleventh sees 0 and may win again,
  // with ten chances in a hundred.
  const int noted = pigCooldown_--;
  if (noted <= 0 && random.Range(0, 100) <= 9) {
    pigCooldown_ = 10;
    return random.Range(40, 60);
  }
  return 2;
}

void KuvData::BreakPig(int amount, const std::string& reason) {
  MsgBus::PlayClipSound("通用-小金猪合成", 1);
  MsgBus::InCome(amount, reason);
  // The piggy is emptied whatever amount was paid out.
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::MokaiPigParams), 0);
  Complete(KuvTask::OpenPig);
}

}  // namespace pl
