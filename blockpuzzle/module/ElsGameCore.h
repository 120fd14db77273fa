// The block puzzle's game module, a GameCore of kind 2: it starts, restarts and closes a game,
// scores each placement, keeps the best score, runs the continue offer and the end of a game
// and drives the first-play guide. It owns the score store, the offered shapes and the game's
// windows (each made on first use and kept; the game window is forgotten when the game is
// left through home). Handlers are registered in InitMgr.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "blockpuzzle/ElsEngineRandom.h"
#include "blockpuzzle/ui/ElsGuideHand.h"
#include "framework/core/GameCore.h"

namespace pl {

class ElsContinueWnd;
class ElsData;
class ElsGameOverWnd;
class ElsGameWnd;
class ElsGuide;
class ElsOfferSlots;
class NewScoreWnd;
class NoMoveWnd;

class ElsGameCore : public GameCore {
public:
  static constexpr int GiftCoins = 100;
  static constexpr const char* NoMoveTitle = "没有方块\u200b\u200b可以移动！";

  explicit ElsGameCore(ElsGuideHand hand = {});
  ~ElsGameCore() override;

  int GameKind() const override { return 2; }
  // "leaderboardEls" of the settings.
  std::string LeaderboardId() const override;
  void InitMgr() override;
  bool OnUpdate(float elapsedMs) override;
  bool ResumeGame() override;
  IMsgResult* OnClose(IMsg* msg) override;
  void OnOver(IMsg* msg) override;
  void OnRestart(IMsg* msg) override;
  void OnStart(IMsg* msg) override;

  // Null until first made.
  ElsGameWnd* GameWnd() const { return gameWnd_.get(); }
  ElsOfferSlots* Slots() const { return slots_.get(); }
  ElsData* Data() const { return data_.get(); }
  ElsGuide* Guide() const { return guide_.get(); }
  ElsContinueWnd* ContinueWnd() const { return continueWnd_.get(); }
  ElsGameOverWnd* GameOverWnd() const { return overWnd_.get(); }
  NoMoveWnd* NoMove() const { return noMoveWnd_.get(); }
  NewScoreWnd* NewScore() const { return newScoreWnd_.get(); }
  bool IsPlayingGame() const { return playing_; }
  bool ContinueUsed() const { return continueUsed_; }

private:
  void RegisterHandlers();
  void LayOutAndTest();
  void ResetGame(int mode);
  void EndOfPlay();
  void ShowNoMove(bool bestCheck);
  void BestCheck();
  void OpenNewScore(bool thenOver);
  void GuideBoard(int board, std::array<int, 3> kinds, const char* label);
  bool GuideActive() const;

  ElsGuideHand hand_;
  ElsEngineRandom random_;
  std::unique_ptr<ElsData> data_;
  std::unique_ptr<ElsGuide> guide_;
  std::unique_ptr<ElsOfferSlots> slots_;
  std::unique_ptr<ElsGameWnd> gameWnd_;
  std::unique_ptr<ElsContinueWnd> continueWnd_;
  std::unique_ptr<ElsGameOverWnd> overWnd_;
  std::unique_ptr<NoMoveWnd> noMoveWnd_;
  std::unique_ptr<NewScoreWnd> newScoreWnd_;
  bool playing_ = false;
  bool continueUsed_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
