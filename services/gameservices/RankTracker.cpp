/*
 * Follows one all-time board around the local player. Begin asks for a page, OnScoresLoaded stores
 * it and places nextIndex_, and Compare moves that index towards the top as the running score
 * passes rows. scores_ is best first, so a smaller index is a better rank; at -1 Refresh may fetch
 * the page above.
 */
#include "services/gameservices/RankTracker.h"

#include <algorithm>

#include "framework/bus/MsgBus.h"
#include "services/ads/AdTime.h"
#include "services/gameservices/UserSDK.h"

namespace pl {

void RankTracker::Begin(const std::string& id) {
  // A board already loaded with a player entry is kept as it is; one without a player entry is
  // loaded again.
  if (id == leaderboardId_ && player_) return;
  scores_.clear();
  player_.reset();
  prevPageToken_.clear();
  nextIndex_ = -1;
  currentScore_ = 0;
  leaderboardId_ = id;
  if (UserSDK* sdk = UserSDK::Current())
    sdk->LoadScores(id, LeaderboardStart::PlayerCentered, LeaderboardTimeSpan::AllTime,
                    [this, alive = std::weak_ptr<int>(alive_)](const std::optional<LeaderboardPage>& page) {
                      // The answer can arrive after this tracker is gone, so the weak_ptr must be
                      // tested before any member is touched.
                      if (!alive.expired()) OnScoresLoaded(page);
                    });
}

void RankTracker::OnScoresLoaded(const std::optional<LeaderboardPage>& page) {
  // No answer leaves the scores, the player and the index as they were.
  if (!page) return;
  prevPageToken_ = page->prevPageToken;
  scores_ = page->scores;
  player_ = page->player;
  std::int64_t reference = currentScore_;
  if (player_) {
    reference = std::max(reference, player_->value);
    if (UserSDK* sdk = UserSDK::Current())
      sdk->LoadUsers({player_->userId}, [this, alive = std::weak_ptr<int>(alive_)](const std::vector<UserProfile>& users) {
        if (alive.expired() || users.empty()) return;
        playerImage_ = users.front().image;
        playerName_ = users.front().name;
      });
  }
  // Searches from the worst row upwards for the first value that reaches the reference: with 900,
  // 700, 500 and a reference of 600, nextIndex_ becomes 1.
  for (int i = static_cast<int>(scores_.size()) - 1; i >= 0; --i) {
    if (scores_[static_cast<std::size_t>(i)].value >= reference) {
      nextIndex_ = i;
      break;
    }
  }
}

void RankTracker::Compare(std::int64_t score) {
  currentScore_ = score;
  for (int i = 0; i <= nextIndex_ && Valid(i); ++i) {
    const LeaderboardEntry& entry = scores_[static_cast<std::size_t>(i)];
    // An equal score does not pass a row. With 900, 700, 500 and nextIndex_ 2, a score of 750
    // stops at row 1, sets nextIndex_ to 0 and reports row 1's rank, so passing two rows gives one
    // tip.
    if (entry.value >= score) continue;
    nextIndex_ = i - 1;
    const float now = AdTime::GameSeconds();
    // The index has already moved, so a tip held back by the interval is not sent later.
    if (now - lastTipTime > ScoreTipInterval) {
      lastTipTime = now;
      MsgBus::PostInt(MsgId::ShowScoreTip, entry.rank);
    }
    return;
  }
}

void RankTracker::Refresh() {
  if (nextIndex_ != -1 || !player_ || player_->rank == 1) return;
  if (UserSDK* sdk = UserSDK::Current())
    sdk->LoadMore(prevPageToken_, MoreRows, [this, alive = std::weak_ptr<int>(alive_)](const std::optional<LeaderboardPage>& page) {
      if (!alive.expired()) OnScoresLoaded(page);
    });
}

std::int64_t RankTracker::Rank() const {
  if (Valid(nextIndex_)) return scores_[static_cast<std::size_t>(nextIndex_)].rank + 1;
  return player_ ? player_->rank : 0;
}

std::int64_t RankTracker::MyRank() const { return player_ ? player_->rank : 0; }

std::int64_t RankTracker::PreScore() const {
  // 0 also stands for no loaded row above, not just for a score of 0.
  return Valid(nextIndex_) ? scores_[static_cast<std::size_t>(nextIndex_)].value : 0;
}

}  // namespace pl
