/*
 * Keeps two linked lists in static memory: the pieces collected per jigsaw picture and the state
 * of each background. Load fills both from the saved JSON, with the table as the fallback, and
 * should run before the other calls. GrantPiece, ClaimGift and SelectBackground change the lists
 * and write what they changed straight back. A unit's _ID minus 1 is the index of its background,
 * which is how a completed picture reaches its state.
 */
#include "tileconnect/KuvJigsawData.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgId.h"
#include "framework/net/JsonUtil.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/tables/BgImagesManager.h"

namespace pl {

void KuvJigsawData::Load() {
  units_.clear();
  const std::string unitsText = PlayerPrefsMgr::GetString(std::string(PrefKeys::PtBgThemeKey));
  bool haveUnits = false;
  if (!unitsText.empty()) {
    // Any text that parses is taken, even an empty list, so a flag rather than the list's size
    // decides on the table fallback.
    if (auto stored = JsonUtil::fromJson<std::vector<PtUnit>>(unitsText)) {
      units_ = std::move(*stored);
      haveUnits = true;
    } else {
      engine::Log::Error("KuvJigsawData: bad PtBgThemeKey: " + unitsText);
    }
  }
  if (!haveUnits) units_ = BgImagesManager::instance().GetPtDatas();

  // Three layers, later ones winning: zeros, the table's unlock types, then the stored states. A
  // short stored list therefore leaves table values in the later slots.
  states_.assign(BackgroundSlots, 0);
  const std::vector<BgImages>* rows = BgImagesManager::instance().GetDatas();
  if (rows) {
    for (const BgImages& row : *rows) {
      if (row.ID >= 1 && row.ID <= BackgroundSlots) states_[static_cast<std::size_t>(row.ID - 1)] = row._UnLockType;
    }
  }
  const std::string statesText = PlayerPrefsMgr::GetString(std::string(PrefKeys::BgThemeKey));
  if (!statesText.empty()) {
    if (auto stored = JsonUtil::fromJson<std::vector<int>>(statesText)) {
      for (std::size_t i = 0; i < states_.size() && i < stored->size(); ++i) states_[i] = (*stored)[i];
    } else {
      engine::Log::Error("KuvJigsawData: bad BgThemeKey: " + statesText);
    }
  }
}

// Resizing to exactly BackgroundSlots keeps the index checks elsewhere valid; missing entries
// become 0, unlocked. Nothing is written to the store.
void KuvJigsawData::Set(std::vector<PtUnit> units, std::vector<int> states) {
  units_ = std::move(units);
  states.resize(BackgroundSlots, 0);
  states_ = std::move(states);
  gotPiece_ = false;
}

// The pointer refers into units_, so do not keep it across Load or Set, which replace the list.
const PtUnit* KuvJigsawData::UnitById(int id) {
  for (const PtUnit& u : units_)
    if (u._ID == id) return &u;
  return nullptr;
}

// A full unit stays current until the next one gets its first piece: counts (full, 0) give 0,
// while (full, 3) give 1.
int KuvJigsawData::CurrentUnitIndex() {
  const int n = static_cast<int>(units_.size());
  for (int i = 0; i < n; ++i) {
    const PtUnit& u = units_[static_cast<std::size_t>(i)];
    if (u._PtNum < PtUnit::_MaxNum) return i;
    if (i == n - 1 || units_[static_cast<std::size_t>(i + 1)]._PtNum == 0) return i;
  }
  // Reached only without units, giving -1; otherwise the loop returns at the last index at the
  // latest.
  return n - 1;
}

void KuvJigsawData::GrantPiece() {
  // Cleared first, so GotPiece reports false when every unit is already full.
  gotPiece_ = false;
  MsgBus::PlayClipSound("PT_获得拼图", 1);
  for (PtUnit& u : units_) {
    if (u._PtNum < PtUnit::_MaxNum) {
      ++u._PtNum;
      gotPiece_ = true;
      break;
    }
  }
  for (const PtUnit& u : units_) {
    if (!u._Opend() || u._ID < 1 || u._ID > BackgroundSlots) continue;
    int& state = states_[static_cast<std::size_t>(u._ID - 1)];
    // Only a locked background changes; one in use must not drop back to unlocked.
    if (state == StateLocked) state = StateUnlocked;
  }
  PlayerPrefsMgr::SetString(std::string(PrefKeys::BgThemeKey), JsonUtil::toJson(states_));
  Store();
}

bool KuvJigsawData::ClaimGift(int unitIndex) {
  if (unitIndex < 0 || unitIndex >= static_cast<int>(units_.size())) return false;
  PtUnit& u = units_[static_cast<std::size_t>(unitIndex)];
  if (u._RewardBar() < PtUnit::_MaxNum) return false;
  // The claim replaces the piece count itself, so storing the units also stores the claim.
  u._PtNum = PtUnit::kClaimed;
  Store();
  return true;
}

int KuvJigsawData::BackgroundState(int index) {
  return index >= 0 && index < BackgroundSlots ? states_[static_cast<std::size_t>(index)] : StateLocked;
}

void KuvJigsawData::SelectBackground(int index) {
  if (index < 0 || index >= BackgroundSlots) return;
  // Entries in use are released before the new one is set, so exactly one remains, even when the
  // same index is chosen again.
  for (int& s : states_)
    if (s == StateInUse) s = StateUnlocked;
  states_[static_cast<std::size_t>(index)] = StateInUse;
  PlayerPrefsMgr::SetString(std::string(PrefKeys::BgThemeKey), JsonUtil::toJson(states_));
  MsgBus::PostNil(MsgId::RefashBg);
}

void KuvJigsawData::Store() {
  PlayerPrefsMgr::SetString(std::string(PrefKeys::PtBgThemeKey), JsonUtil::toJson(units_));
}

}  // namespace pl
