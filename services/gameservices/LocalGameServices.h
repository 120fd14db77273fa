// The game-services platform kept on this machine: one local player, leaderboards (best
// score per player, with the time it was set) and achievements in a JSON file in the data
// folder (setting "gameServicesFile"), written atomically (temporary file, then rename).
// Answers come back on the next Pump, as a remote platform's would. Sign-in always succeeds
// unless the setting "gameServicesOffline" is on. A file that does not read is kept aside as
// "<file>.corrupt" and the platform starts empty.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/gameservices/LeaderboardTypes.h"

namespace pl {

class IGameServicesScreens;

class LocalGameServices {
public:
  struct Score {
    std::string userId;
    std::string name;
    std::int64_t value = 0;
    std::int64_t time = 0;  // unix seconds
  };
  struct Achievement {
    double progress = 0.0;  // percent
    int steps = 0;
  };

  explicit LocalGameServices(std::string path);

  void Activate();
  void Authenticate(bool interactive, std::function<void(bool)> done);
  bool IsAuthenticated() const { return authenticated_; }
  void SignOut() { authenticated_ = false; }
  const std::string& UserId() const { return userId_; }
  const std::string& UserName() const { return userName_; }
  void SetPopupGravityTop() { gravityTop_ = true; }
  bool PopupGravityTop() const { return gravityTop_; }

  void ReportScore(const std::string& board, std::int64_t value);
  void SetAchievementProgress(const std::string& id, double progress);
  void IncrementAchievement(const std::string& id, int steps);
  void LoadScores(const std::string& board, LeaderboardStart start, LeaderboardTimeSpan span, int rowCount,
                  ScoresCallback callback);
  void LoadMore(const std::string& token, int rowCount, ScoresCallback callback);
  void LoadUsers(const std::vector<std::string>& ids, UsersCallback callback);

  void SetScreens(IGameServicesScreens* screens) { screens_ = screens; }
  void ShowLeaderboardUI();
  void ShowAchievementsUI();

  // Runs the answers queued since the last pump.
  void Pump();
  // The clock scores are stamped with (tests set a fixed one).
  void SetClock(std::function<std::int64_t()> now) { now_ = std::move(now); }

  const std::map<std::string, std::vector<Score>>& Boards() const { return boards_; }
  const std::map<std::string, Achievement>& Achievements() const { return achievements_; }
  const std::string& Path() const { return path_; }

private:
  void Read();
  bool Write() const;
  // The board's scores within the span, best first.
  std::vector<Score> Ranked(const std::string& board, LeaderboardTimeSpan span) const;
  LeaderboardPage Page(const std::string& board, LeaderboardTimeSpan span, std::size_t begin, int rowCount) const;
  void Later(std::function<void()> answer) { pending_.push_back(std::move(answer)); }

  std::string path_;
  std::string userId_;
  std::string userName_;
  bool authenticated_ = false;
  bool gravityTop_ = false;
  std::map<std::string, std::vector<Score>> boards_;
  std::map<std::string, Achievement> achievements_;
  std::vector<std::function<void()>> pending_;
  IGameServicesScreens* screens_ = nullptr;
  std::function<std::int64_t()> now_;
};

}  // namespace pl
