/*
 * Keeps one day's progress in a single int array shared by all callers: slots 0 to 4 hold the
 * stage flags, 5 to 7 the chest states and 8 the next reset time. Load replaces the array from
 * preferences, while resets, wins, clears and claims write it back at once. Such a change needs a
 * Load before it, or it would store over what was saved.
 */
#include "tileconnect/challenge/DailyChallengeData.h"

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "framework/net/JsonUtil.h"
#include "framework/store/PrefKeys.h"
#include "framework/time/DateUtil.h"
#include "tileconnect/KuvLevelData.h"

namespace pl {
namespace {

// The stage whose win opens each chest.
constexpr std::array<int, DailyChallengeData::Chests> kChestStage = {1, 3, 4};

// The badge waits for players past the first levels.
constexpr int kBadgeAboveLevel = 10;

bool ValidStage(int stage) { return stage >= 0 && stage < DailyChallengeData::Stages; }

}  // namespace

void DailyChallengeData::Load() {
  // Cleared first, so each early return below leaves a fresh day.
  values_ = {};
  if (!engine::App::Exists()) return;
  const std::string text = engine::App::Current().prefs().GetString(std::string(PrefKeys::DailyChallengeWndKey));
  if (text.empty()) return;
  const std::optional<std::vector<int>> stored = JsonUtil::fromJson<std::vector<int>>(text);
  if (!stored || stored->size() != values_.size()) {
    engine::Log::Error("每日挑战数据有问题：" + text);
    return;
  }
  for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = (*stored)[i];
}

void DailyChallengeData::Store() {
  if (!engine::App::Exists()) return;
  engine::Prefs& prefs = engine::App::Current().prefs();
  prefs.SetString(std::string(PrefKeys::DailyChallengeWndKey),
                  JsonUtil::toJson(std::vector<int>(values_.begin(), values_.end())));
  // A claimed chest must stay claimed even if the app is killed right after.
  prefs.Save();
}

bool DailyChallengeData::ResetIfDue(double nowSeconds, double nextMidnightSeconds) {
  // A fresh array has reset time 0, so the first call sets a real one.
  if (nowSeconds < static_cast<double>(values_[Size - 1])) return false;
  values_ = {};
  values_[Size - 1] = static_cast<int>(nextMidnightSeconds);
  Store();
  return true;
}

bool DailyChallengeData::ResetIfDue() {
  const LocalDateTime now = DateUtil::Now();
  return ResetIfDue(DateUtil::Seconds(now), DateUtil::NextMidnightSeconds(now));
}

bool DailyChallengeData::IsStageDone(int stage) {
  return ValidStage(stage) && values_[static_cast<std::size_t>(stage)] == 1;
}

int DailyChallengeData::ChestState(int chest) {
  // An unknown chest reads as locked, which also makes ClaimChest refuse it.
  if (chest < 0 || chest >= Chests) return Locked;
  return values_[static_cast<std::size_t>(Stages + chest)];
}

void DailyChallengeData::MarkStageDone(int stage) {
  if (!ValidStage(stage)) {
    engine::Log::Error("每日挑战没有这一关：" + std::to_string(stage));
    return;
  }
  values_[static_cast<std::size_t>(stage)] = 1;
  for (int chest = 0; chest < Chests; ++chest) {
    int& state = values_[static_cast<std::size_t>(Stages + chest)];
    // Only a locked chest changes, so winning a stage again never reopens a claimed one. Winning
    // stage 3 sets slot 3 and moves chest 1, slot 6, from locked to claimable.
    if (state == Locked && IsStageDone(kChestStage[static_cast<std::size_t>(chest)])) state = Claimable;
  }
  Store();
}

void DailyChallengeData::ClearStages() {
  for (int stage = 0; stage < Stages; ++stage) values_[static_cast<std::size_t>(stage)] = 0;
  Store();
}

bool DailyChallengeData::ClaimChest(int chest) {
  // A second claim fails here, so a caller can pay only on true.
  if (ChestState(chest) != Claimable) return false;
  values_[static_cast<std::size_t>(Stages + chest)] = Claimed;
  Store();
  return true;
}

// Level 11 is the first that can show the badge, and the first stored reset time ends it.
bool DailyChallengeData::IsBadgeDue() { return IsNotStarted() && KuvLevelData::CurrentLevel() > kBadgeAboveLevel; }

int DailyChallengeData::NextStage() {
  // Gaps count: with stages 0, 1 and 3 won the answer is 2.
  for (int stage = 0; stage < Stages; ++stage)
    if (!IsStageDone(stage)) return stage;
  return 0;
}

}  // namespace pl
