// Follows the player's live rank on one leaderboard during a game: loads the page around the
// player, and when the current score overtakes an entry posts ShowScoreTip with its rank (at
// most one tip per 20 s of game time). RankTrackerBase, used before the first follow,
// answers 0 and ignores requests.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/gameservices/LeaderboardTypes.h"

namespace pl {

class RankTrackerBase {
public:
  virtual ~RankTrackerBase() = default;
  virtual void Begin(const std::string& /*id*/) {}
  virtual void Compare(std::int64_t /*score*/) {}
  virtual void Refresh() {}
  virtual std::int64_t Rank() const { return 0; }
  virtual std::int64_t MyRank() const { return 0; }
  virtual std::int64_t PreScore() const { return 0; }
};

class RankTracker : public RankTrackerBase {
public:
  static constexpr float ScoreTipInterval = 20.0f;  // seconds of game time
  static constexpr int MoreRows = 25;

  void Begin(const std::string& id) override;
  void Compare(std::int64_t score) override;
  void Refresh() override;
  std::int64_t Rank() const override;
  std::int64_t MyRank() const override;
  std::int64_t PreScore() const override;

  // The platform's answer to a page request.
  void OnScoresLoaded(const std::optional<LeaderboardPage>& page);

  const std::string& LeaderboardId() const { return leaderboardId_; }
  int NextIndex() const { return nextIndex_; }
  const std::string& PlayerName() const { return playerName_; }
  float lastTipTime = 0.0f;

private:
  bool Valid(int index) const { return index >= 0 && static_cast<std::size_t>(index) < scores_.size(); }

  std::string leaderboardId_;
  std::vector<LeaderboardEntry> scores_;
  std::optional<LeaderboardEntry> player_;
  std::string prevPageToken_;
  int nextIndex_ = -1;
  std::int64_t currentScore_ = 0;
  std::string playerName_;
  std::string playerImage_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pl
