/*
 * Keeps the finished-game count and the score ring in static memory and mirrors them to the
 * preferences. Load replaces both from the store, and RecordGame changes memory first, then writes
 * both keys. Without an engine App the numbers live in memory alone.
 */
#include "blockpuzzle/ElsStats.h"

#include <string>
#include <vector>

#include "blockpuzzle/ElsKindWeight.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "framework/net/JsonUtil.h"
#include "framework/store/PrefKeys.h"

namespace pl {

std::optional<ElsStats::Ring> ElsStats::ParseRing(std::string_view text) {
  if (text.empty()) return Ring{};
  const auto list = JsonUtil::fromJson<std::vector<int>>(text);
  // The JSON reader logs text it cannot read, except "null".
  if (!list && text != "null") return std::nullopt;
  if (!list || list->size() != RingSize) {
    engine::Log::Error("_ToolsScore7Day 数据有问题：" + std::string(text.substr(0, 200)));
    return std::nullopt;
  }
  Ring ring{};
  for (int i = 0; i < RingSize; ++i) ring[i] = (*list)[static_cast<std::size_t>(i)];
  return ring;
}

void ElsStats::Load() {
  finished_ = 0;
  ring_ = Ring{};
  if (!engine::App::Exists()) return;
  const engine::Prefs& prefs = engine::App::Current().prefs();
  finished_ = prefs.GetInt(std::string(PrefKeys::ToolsNum), 0);
  // A negative count would make the ring index in RecordGame negative, so it restarts from 0.
  if (finished_ < 0) {
    engine::Log::Error("_ToolsNum 数据有问题：" + std::to_string(finished_));
    finished_ = 0;
  }
  // A damaged ring becomes zeros without touching the count.
  ring_ = ParseRing(prefs.GetString(std::string(PrefKeys::ToolsScore7Day))).value_or(Ring{});
}

void ElsStats::RecordGame(int score) {
  if (score == 0) return;
  finished_ += 1;
  // The count is raised first, so game 1 goes to slot 1, game 7 to slot 0 and game 8 overwrites
  // slot 1. The ring is therefore not in order of age; the newest score is at finished_ % 7.
  ring_[static_cast<std::size_t>(finished_ % RingSize)] = score;
  if (!engine::App::Exists()) return;
  engine::Prefs& prefs = engine::App::Current().prefs();
  prefs.SetString(std::string(PrefKeys::ToolsScore7Day), JsonUtil::toJson(std::vector<int>(ring_.begin(), ring_.end())));
  prefs.SetInt(std::string(PrefKeys::ToolsNum), finished_);
}

int ElsStats::EffectiveScore(int score, int finishedGames) { return ElsKindWeight::EffectiveScore(score, finishedGames); }

}  // namespace pl
