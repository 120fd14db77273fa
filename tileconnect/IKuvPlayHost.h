// What the play controller needs from its module: the tutorial state, the windows the module
// owns (continue, result), delayed calls on the game clock, the clock itself, the level-start
// report to the analytics SDK and the leaderboard id. Messages go through the bus instead.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace pl {

class IKuvPlayHost {
public:
  virtual ~IKuvPlayHost() = default;
  virtual bool IsGuideActive() const = 0;
  virtual void OpenTimeContinue(int tilesLeft, int meterBase, int levelTimeMs, std::function<void(bool)> cb) = 0;
  virtual void OpenBombContinue(std::function<void(bool)> cb) = 0;
  virtual void OpenLevelWin(int level, int meterCount, int stars, int sizeMode, bool bonus) = 0;
  virtual void OpenChallengeWin(int stage) = 0;
  virtual void OpenLevelFail() = 0;
  // A challenge given up: the board is left for the daily challenge.
  virtual void LeaveChallenge() = 0;
  // Runs `fn` once after `seconds` of game time.
  virtual void After(float seconds, std::function<void()> fn) = 0;
  // Game clock in ms (reseeds the deal).
  virtual std::uint32_t ClockMs() const = 0;
  virtual void ReportLevelStart(int level) = 0;
  virtual std::string LeaderboardId() const = 0;
};

}  // namespace pl
