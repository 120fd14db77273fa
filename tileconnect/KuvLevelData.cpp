/*
 * Holds the player's level and star progress and decides which picture set a new board uses. Level
 * and stars are read from the store at every call, while names and the bought and rotation flags
 * are cached by Load. All per-set data shares one index, and the number of names decides which
 * indexes are valid. Availability combines level, purchase and rotation, and ChooseSet builds on
 * it.
 */
#include "tileconnect/KuvLevelData.h"

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgId.h"
#include "framework/net/JsonUtil.h"
#include "framework/net/Serialization.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/tables/ImagesManager.h"
#include "tileconnect/KuvData.h"

namespace pl {
namespace {

// SetName returns a reference, so the result for an invalid index needs an object that outlives
// the call.
const std::string kEmpty;

// Leaves the array as it is when the text is absent or unreadable, so the caller must fill in the
// defaults first.
void ReadList(std::string_view key, std::array<int, KuvLevelData::SetSlots>& into) {
  const std::string text = PlayerPrefsMgr::GetString(std::string(key));
  if (text.empty()) return;
  const auto list = JsonUtil::fromJson<Serialization<int>>(text);
  if (!list) {
    engine::Log::Error("KuvLevelData: bad " + std::string(key) + ": " + text);
    return;
  }
  // A shorter stored list keeps the defaults of the later sets; extra entries are ignored.
  for (std::size_t i = 0; i < into.size() && i < list->target.size(); ++i) into[i] = list->target[i];
}

std::string WriteList(const std::array<int, KuvLevelData::SetSlots>& list) {
  return JsonUtil::toJson(Serialization<int>(std::vector<int>(list.begin(), list.end())));
}

}  // namespace

int KuvLevelData::CurrentLevel() {
  return PlayerPrefsMgr::GetIntInRange(std::string(PrefKeys::KUVMaxNum), 1, 1, MaxLevel);
}

void KuvLevelData::RaiseLevel() {
  const int level = CurrentLevel();
  // The level is read once before storing, so the event carries the level just finished, not the
  // next one.
  MsgBus::PostInt(MsgId::UmengLvSuccess, level);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), level + 1);
}

int KuvLevelData::TotalStars() {
  return PlayerPrefsMgr::GetIntInRange(std::string(PrefKeys::KUVMaxStar), 0, 0, MaxStars);
}

void KuvLevelData::AddStars(int n) { PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxStar), TotalStars() + n); }

void KuvLevelData::Load() {
  names_.clear();
  for (int sort = 1; sort <= SetSlots; ++sort) {
    const Images* row = ImagesManager::instance().GetDataForSort(sort);
    // Stopping at the first gap keeps index i equal to sort i + 1, in line with UnlockLevels and
    // the flag arrays.
    if (row == nullptr) break;
    names_.push_back(row->ResName);
  }
  if (names_.empty()) engine::Log::Error("KuvLevelData: no picture sets in the Images table");
  LoadLists();
}

void KuvLevelData::LoadLists() {
  bought_.fill(0);
  rotation_.fill(1);
  ReadList(PrefKeys::LvStatus, bought_);
  ReadList(PrefKeys::LvClose, rotation_);
}

void KuvLevelData::SetNames(std::vector<std::string> names) {
  // Valid checks only against the name count, so more than SetSlots names would let indexes run
  // past the fixed arrays.
  if (names.size() > SetSlots) names.resize(SetSlots);
  names_ = std::move(names);
}

int KuvLevelData::SetCount() { return static_cast<int>(names_.size()); }

const std::string& KuvLevelData::SetName(int i) { return Valid(i) ? names_[static_cast<std::size_t>(i)] : kEmpty; }

int KuvLevelData::UnlockLevel(int i) { return Valid(i) ? UnlockLevels[static_cast<std::size_t>(i)] : 0; }

int KuvLevelData::Bought(int i) { return Valid(i) ? bought_[static_cast<std::size_t>(i)] : 0; }

int KuvLevelData::InRotation(int i) { return Valid(i) ? rotation_[static_cast<std::size_t>(i)] : 0; }

// Changes memory only; the flag persists once StoreLists runs, which Buy also triggers.
void KuvLevelData::ToggleRotation(int i) {
  if (!Valid(i)) return;
  int& r = rotation_[static_cast<std::size_t>(i)];
  r = r == 1 ? 0 : 1;
}

void KuvLevelData::Buy(int i) {
  if (!Valid(i)) return;
  bought_[static_cast<std::size_t>(i)] = 1;
  MsgBus::PostTaskType(MsgId::CompleteTask, KuvTask::LOCK_THEME, 1, 1);
  StoreLists();
}

void KuvLevelData::StoreLists() {
  PlayerPrefsMgr::SetString(std::string(PrefKeys::LvStatus), WriteList(bought_));
  PlayerPrefsMgr::SetString(std::string(PrefKeys::LvClose), WriteList(rotation_));
}

// For index 4 (unlock level 15) at level 5: (15 - 4 / 2) x 80 - 80 = 960. Integer division lowers
// the price by 80 every second level.
int KuvLevelData::Price(int i) { return PriceFor(UnlockLevel(i), CurrentLevel()); }

bool KuvLevelData::Available(int i) {
  // The comparison is strict: a set with unlock level 10 opens by progress at level 11, once level
  // 10 is done.
  return Valid(i) && (UnlockLevel(i) < CurrentLevel() || Bought(i) == 1) && InRotation(i) == 1;
}

int KuvLevelData::AvailableCount() {
  int n = 0;
  for (int i = 0; i < SetCount(); ++i) n += Available(i);
  return n;
}

// Matches one level earlier than the forced choice in ChooseSet: index 3 is reported at level 10
// and dealt at level 11. Sets with unlock level 0 never match, as levels start at 1.
int KuvLevelData::SetUnlockedAtCurrentLevel() {
  const int level = CurrentLevel();
  for (int i = 0; i < SetCount(); ++i)
    if (UnlockLevel(i) == level) return i;
  return -1;
}

int KuvLevelData::ChooseSet(IRandomSource& random) {
  if (SetCount() == 0) return -1;
  const int level = CurrentLevel();
  // This first pass ignores rotation, so a newly unlocked set is shown once even if it was
  // switched off.
  for (int i = 0; i < SetCount(); ++i)
    if (UnlockLevel(i) + 1 == level) return i;
  const int n = AvailableCount();
  if (n == 0) {
    // Every set taken out of rotation: fall back to the first rather than no pictures.
    engine::Log::Warning("KuvLevelData: no picture set available, using the first");
    return 0;
  }
  int pick = random.Range(0, n);
  // Counts pick down over the available sets only: with 0, 3 and 4 available, pick 2 passes 0 and
  // 3 and returns 4.
  for (int i = 0; i < SetCount(); ++i) {
    if (!Available(i)) continue;
    if (pick-- == 0) return i;
  }
  return 0;
}

}  // namespace pl
