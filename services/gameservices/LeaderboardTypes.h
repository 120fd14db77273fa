// Shapes of game-services leaderboard data: where a page starts, its time span, one entry,
// a loaded page with its paging tokens, and a player profile.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pl {

enum class LeaderboardStart { TopScores = 1, PlayerCentered = 2 };
enum class LeaderboardTimeSpan { Daily = 1, Weekly = 2, AllTime = 3 };

struct LeaderboardEntry {
  std::string userId;
  std::int64_t value = 0;
  int rank = 0;  // 1 = best
};

struct LeaderboardPage {
  std::string id;
  std::vector<LeaderboardEntry> scores;  // best first
  std::optional<LeaderboardEntry> player;
  std::string prevPageToken;  // better ranks; "" at the top
  std::string nextPageToken;  // worse ranks; "" at the end
};

struct UserProfile {
  std::string id;
  std::string name;
  std::string image;
};

// nullopt when the platform had no answer.
using ScoresCallback = std::function<void(const std::optional<LeaderboardPage>& page)>;
using UsersCallback = std::function<void(const std::vector<UserProfile>& users)>;

}  // namespace pl
