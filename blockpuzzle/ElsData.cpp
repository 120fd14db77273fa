/*
 * Keeps the current score and the best in step with the preference store and the message bus.
 * Score changes go through SetScore, which raises the best when it is passed but does not store
 * the current score; AddScore does that.
 */
#include "blockpuzzle/ElsData.h"

#include <utility>

#include "blockpuzzle/ElsStats.h"
#include "blockpuzzle/ElsTask.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgId.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"

namespace pl {

ElsData::ElsData(std::string leaderboardId, Clock clock)
    : leaderboardId_(std::move(leaderboardId)), clock_(std::move(clock)) {
  best_ = PlayerPrefsMgr::GetInt(std::string(PrefKeys::MaxEls1010Score), 0);
  // The best must be loaded first: SetScore compares with it, and against 0 a saved positive score
  // would be reported as a new best.
  SetScore(PlayerPrefsMgr::GetInt(std::string(PrefKeys::Els1010Score), 0));
  periods_.Init(Now());
  ElsStats::Load();
}

void ElsData::SetScore(int value) {
  const int oldScore = score_;
  const int oldBest = best_;
  score_ = value;
  if (oldBest >= value) return;
  // True only on the crossing step: with best 100, going from 90 to 120 posts, and going on to 130
  // does not, as score and best are then equal.
  if (oldScore < oldBest) MsgBus::PostInt(MsgId::ElsBest, 0);
  best_ = value;
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::MaxEls1010Score), best_);
  MsgBus::PostStringLong(MsgId::ReportScore, leaderboardId_, best_);
  periods_.Offer(best_, Now());
  MsgBus::PostInt(MsgId::CompareScore, best_);
  MsgBus::PostTaskType(MsgId::CompleteTask, ElsTask::Els1010Score, best_, 0);
}

void ElsData::AddScore(int amount) {
  SetScore(score_ + amount);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::Els1010Score), score_);
}

void ElsData::EndOfGame() {
  ElsStats::RecordGame(score_);
  SetScore(0);
  bestAtStart_ = best_;
  // SetScore(0) left the stored score alone; adding zero writes the 0.
  AddScore(0);
}

}  // namespace pl
