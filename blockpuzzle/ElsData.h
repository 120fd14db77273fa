// The block game's score store: the current score, the best ever, the best when the current
// game began, and the period bests. Setting a score past the best stores and reports the new
// best; a game that overtakes an earlier best posts one ElsBest 0 at the crossing.
#pragma once
#include <functional>
#include <string>

#include "blockpuzzle/SuduLog.h"

namespace pl {

class ElsData {
public:
  static constexpr int CellPitch = 66;
  static constexpr int Colours = 7;
  static constexpr int Columns = 10;
  static constexpr int Rows = 10;

  using Clock = std::function<LocalDateTime()>;

  // Loads the best, sets the saved current score through SetScore, reads the period bests and
  // loads ElsStats. `leaderboardId` names the board the best is reported to.
  explicit ElsData(std::string leaderboardId, Clock clock = {});

  // Posts ElsBest 0 when the game overtakes an earlier best; a new best is stored, reported
  // (ReportScore, CompareScore, CompleteTask) and offered to the period bests.
  void SetScore(int value);
  // SetScore(score + amount), then stores the current score.
  void AddScore(int amount);
  // Records the game in ElsStats, score back to 0 (stored), best at start = best.
  void EndOfGame();

  int Score() const { return score_; }
  int Best() const { return best_; }
  int BestAtStart() const { return bestAtStart_; }
  const SuduLog& PeriodBests() const { return periods_; }

private:
  LocalDateTime Now() const { return clock_ ? clock_() : DateUtil::Now(); }

  std::string leaderboardId_;
  Clock clock_;
  int score_ = 0;
  int best_ = 0;
  int bestAtStart_ = 0;
  SuduLog periods_;
};

}  // namespace pl
