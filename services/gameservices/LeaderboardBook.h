// The two leaderboards of the app by id (settings "leaderboardEls" and "leaderboardKuv"),
// each with three scopes (daily, weekly, all time; start TopScores). Scores are reported
// through the board; GetPhbInfo reads a scope.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/gameservices/LeaderboardTypes.h"

namespace pl {

// Answers true to keep the callback as the scope's last accepted one.
using PhbInfoCallback = std::function<bool(LeaderboardTimeSpan span, const LeaderboardEntry* own,
                                           const std::vector<LeaderboardEntry>& entries)>;

struct LeaderboardScope {
  LeaderboardStart start = LeaderboardStart::TopScores;
  LeaderboardTimeSpan span = LeaderboardTimeSpan::AllTime;
  std::string id;
  std::optional<LeaderboardEntry> own;
  std::vector<LeaderboardEntry> entries;
  PhbInfoCallback lastCallback;
  bool busy = false;
};

class Leaderboard {
public:
  explicit Leaderboard(std::string id);
  const std::string& Id() const { return id_; }
  void ReportScore(std::int64_t score) const;
  LeaderboardScope& Scope(int index) { return scopes_[static_cast<std::size_t>(index)]; }

private:
  std::string id_;
  std::array<LeaderboardScope, 3> scopes_;
};

class LeaderboardBook {
public:
  explicit LeaderboardBook(const std::vector<std::string>& ids);
  static LeaderboardBook FromSettings();

  // nullptr for an id that is not one of the app's boards (logged).
  Leaderboard* Find(const std::string& id);
  // False (logged) for an unknown id or a scope index outside 0..2.
  bool GetInfo(const std::string& id, int scopeIndex, const PhbInfoCallback& callback);

private:
  std::map<std::string, Leaderboard> boards_;
};

}  // namespace pl
