// The leaderboard messages: reports through the book, the platform's screens (after an
// interactive sign-in for the leaderboard), the live rank of the board being followed and
// the scopes' data. Before the first BeginRealTimePhb the rank queries answer 0.
#pragma once
#include <memory>

#include "framework/core/GameModule.h"
#include "framework/core/ITickable.h"
#include "services/gameservices/LeaderboardBook.h"
#include "services/gameservices/RankTracker.h"

namespace pl {

class LeaderboardModule : public GameModule, public ITickable {
public:
  LeaderboardModule();
  void InitMgr() override;
  bool OnUpdate(float) override { return true; }

  RankTrackerBase& Tracker() { return *tracker_; }
  LeaderboardBook& Book() { return book_; }

private:
  LeaderboardBook book_;
  std::unique_ptr<RankTrackerBase> tracker_ = std::make_unique<RankTrackerBase>();
  bool tracking_ = false;
};

}  // namespace pl
