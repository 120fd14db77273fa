// What the play controller asks of the tile-connect module: the tutorial state, the continue
// and result windows (made on first use and kept here, a part of the module), delayed calls as
// one-shot timers on the game clock, the clock itself, the level-start report and the
// leaderboard id.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tileconnect/IKuvPlayHost.h"

namespace pl {

class ChallengeWinWnd;
class ContinueBomWnd;
class ContinueWnd;
class GameOverFailWnd;
class GameOverWinWnd;
class KuvModule;

class KuvPlayHost : public IKuvPlayHost {
public:
  explicit KuvPlayHost(KuvModule& module);
  ~KuvPlayHost() override;
  KuvPlayHost(const KuvPlayHost&) = delete;
  KuvPlayHost& operator=(const KuvPlayHost&) = delete;

  bool IsGuideActive() const override;
  void OpenTimeContinue(int tilesLeft, int meterBase, int levelTimeMs, std::function<void(bool)> cb) override;
  void OpenBombContinue(std::function<void(bool)> cb) override;
  void OpenLevelWin(int level, int meterCount, int stars, int sizeMode, bool bonus) override;
  void OpenChallengeWin(int stage) override;
  void OpenLevelFail() override;
  void LeaveChallenge() override;
  void After(float seconds, std::function<void()> fn) override;
  std::uint32_t ClockMs() const override;
  void ReportLevelStart(int level) override;
  std::string LeaderboardId() const override;

  // The analytics SDK's level start (the app passes it; none = not reported).
  void SetLevelStartReport(std::function<void(int)> report) { levelStart_ = std::move(report); }

  // Null until first opened.
  ContinueWnd* TimeContinue() const { return timeContinue_.get(); }
  ContinueBomWnd* BombContinue() const { return bombContinue_.get(); }
  GameOverWinWnd* LevelWin() const { return levelWin_.get(); }
  GameOverFailWnd* LevelFail() const { return levelFail_.get(); }
  ChallengeWinWnd* ChallengeWin() const { return challengeWin_.get(); }

private:
  KuvModule& module_;
  std::unique_ptr<ContinueWnd> timeContinue_;
  std::unique_ptr<ContinueBomWnd> bombContinue_;
  std::unique_ptr<GameOverWinWnd> levelWin_;
  std::unique_ptr<GameOverFailWnd> levelFail_;
  std::unique_ptr<ChallengeWinWnd> challengeWin_;
  std::function<void(int)> levelStart_;
  // Timer callbacks hold this weakly: the host may go before the game clock does.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pl
