// Base of a playable game mode (tile-connect kind 0, block puzzle kind 2). Answers Pause,
// Play and ResumeGame, opens the pause window by kind, reports the daily play task and "Enter_Game" on a
// restart, and starts the live leaderboard when play begins. Everything outside the mode
// (sound, tasks, analytics, leaderboard) is reached through bus posts. A derived mode
// registers its own handlers before calling GameCore::InitMgr (the first registration wins).
#pragma once
#include <string>

#include "framework/core/GameCoreStatus.h"
#include "framework/core/GameModule.h"
#include "framework/core/ITickable.h"

namespace pl {

class GameCore : public GameModule, public ITickable {
public:
  // Task kind of the daily "play a game" task.
  static constexpr int TaskDailyPlayGame = 4;
  // Game names of the "Enter_Game" event, by game kind.
  static constexpr const char* GameNames[] = {"kuv", "1010", "2048"};

  // True exactly while the mode that last changed it is playing.
  static inline bool IsPlaying = false;

  GameCoreStatus Status() const { return status_; }

  virtual int GameKind() const { return 0; }
  // The tile-connect leaderboard id: "leaderboardKuv" of cfg/settings.json unless set.
  virtual std::string LeaderboardId() const;
  virtual IMsgResult* OnClose(IMsg* msg);
  void InitMgr() override;
  bool OnUpdate(float elapsedMs) override;
  virtual void OnOver(IMsg* msg);
  virtual void OnResume(IMsg* msg);
  virtual IMsgResult* OnPause(IMsg* msg);
  virtual void OnRestart(IMsg* msg);
  virtual void OnStart(IMsg* msg);
  virtual void BeginRealTime();
  // The screen went empty while this mode may still be in play: shows its game again as it
  // was and answers true, or answers false (nothing to resume).
  virtual bool ResumeGame() { return false; }

  void SetLeaderboardId(std::string id) { leaderboardId_ = std::move(id); }

protected:
  GameCoreStatus status_ = GameCoreStatus::NONE;

private:
  mutable std::string leaderboardId_;
};

}  // namespace pl
