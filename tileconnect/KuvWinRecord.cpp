#include "tileconnect/KuvWinRecord.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgId.h"
#include "framework/net/JsonUtil.h"
#include "framework/net/Serialization.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/KuvLevelData.h"

namespace pl {
namespace {

struct Record {
  int level = 0;
  int stars = 0;  // still to be added to the total
  int coins = 0;  // still to be paid (the window pays and logs 0 too); Paid once paid
};

constexpr int Paid = -1;

const std::string& Key() {
  static const std::string key(PrefKeys::KUVWinDue);
  return key;
}

std::optional<Record> Read() {
  const std::string text = PlayerPrefsMgr::GetString(Key());
  if (text.empty()) return std::nullopt;
  const auto list = JsonUtil::fromJson<Serialization<int>>(text);
  if (!list || list->target.size() != 3) {
    engine::Log::Error("KuvWinRecord: bad " + Key() + ": " + text);
    return std::nullopt;
  }
  const Record r{list->target[0], list->target[1], list->target[2]};
  // Only the current level's win is due: a record of another level (or out of range) is stale.
  if (r.level != KuvLevelData::CurrentLevel() || r.stars < 0 || r.stars > 3 || r.coins < Paid || r.coins > 1000) {
    engine::Log::Error("KuvWinRecord: dropped a record that is not the current level's win: " + text);
    PlayerPrefsMgr::DeleteKey(Key());
    return std::nullopt;
  }
  return r;
}

void Write(const Record& r) {
  PlayerPrefsMgr::SetString(Key(), JsonUtil::toJson(Serialization<int>(std::vector<int>{r.level, r.stars, r.coins})));
  PlayerPrefsMgr::FlushNow();
}

}  // namespace

void KuvWinRecord::Begin(int level, int stars, int coins) {
  if (IsDue()) {
    engine::Log::Warning("KuvWinRecord: a win was still due; settled before the next");
    Settle();
  }
  Write(Record{level, stars < 0 ? 0 : stars, coins < 0 ? 0 : coins});
}

void KuvWinRecord::CountStars() {
  std::optional<Record> r = Read();
  if (!r || r->stars == 0) return;
  KuvLevelData::AddStars(r->stars);
  r->stars = 0;
  Write(*r);
}

bool KuvWinRecord::PayCoins() {
  std::optional<Record> r = Read();
  if (!r || r->coins == Paid) return true;
  // Without a coin module (the app is being torn down) the coins stay due for the next start.
  if (MsgBus::PostInt(MsgId::InCome, r->coins) == nullptr) {
    engine::Log::Warning("KuvWinRecord: no coin module; the win's coins stay due");
    return false;
  }
  MsgBus::PostString2(MsgId::UmengLog, "InCome", "OverWin:" + std::to_string(r->coins));
  r->coins = Paid;
  Write(*r);
  return true;
}

void KuvWinRecord::Settle() {
  if (!Read()) return;
  CountStars();
  if (!PayCoins()) return;
  PlayerPrefsMgr::DeleteKey(Key());
  KuvLevelData::RaiseLevel();
  KuvJigsawData::GrantPiece();
  PlayerPrefsMgr::FlushNow();
}

bool KuvWinRecord::SettleInterrupted() {
  const std::optional<Record> r = Read();
  if (!r) return false;
  engine::Log::Info("KuvWinRecord: level " + std::to_string(r->level) +
                    " was won before the app ended; settled now");
  Settle();
  return true;
}

bool KuvWinRecord::IsDue() { return !PlayerPrefsMgr::GetString(Key()).empty(); }

}  // namespace pl
