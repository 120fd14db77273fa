// Runs one tile-connect game: starts a level, holds the live tiles (their order is the order
// of every scan), runs the clock, matches pairs, counts stars, shifts after removals, and
// leads to win, time-out or bomb with the continue and result windows. The board window is
// reached through IKuvBoardView, the module through IKuvPlayHost, the rest through the bus.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Vec2.h"
#include "tileconnect/BoardDeal.h"
#include "tileconnect/KuvLevelRules.h"
#include "tileconnect/LevelModel.h"
#include "tileconnect/LiveGrid.h"
#include "tileconnect/MoveTest.h"
#include "tileconnect/PathGrid.h"
#include "tileconnect/RandomSource.h"
#include "tileconnect/StarMeter.h"
#include "tileconnect/TilePool.h"

namespace pl {

class IKuvBoardView;
class IKuvPlayHost;

enum class PlayState : std::uint8_t { None = 0, Start = 1, Pause = 2, End = 3 };

class KuvPlayCtrl {
public:
  KuvPlayCtrl(IKuvPlayHost& host, IRandomSource& random);
  KuvPlayCtrl(const KuvPlayCtrl&) = delete;
  KuvPlayCtrl& operator=(const KuvPlayCtrl&) = delete;

  // Starts a game on `model` at level number Lv (100..199 in a challenge). `restart` keeps the
  // current picture set.
  void Init(LevelModel model, IKuvBoardView* wnd, int Lv, bool restart, bool isChallenge);
  // One module tick of e ms.
  void Tick(int elapsedMs);
  // The link search for a and b over the live tiles; with `remove` a found pair leaves the
  // board and its path cells go on the meter.
  bool Match(LLLBox& a, LLLBox& b, CellPath& path, bool unrestricted, bool remove);
  bool AnyMove(CellPath& path, MoveTest::Result* result = nullptr);
  // Deals pictures and marks (nothing for `keep` or the tutorial), then rebuilds the board.
  void RandomPos(bool keep, bool reshuffle);
  // Hammer or bomb prop: every live tile of one random picture leaves the board.
  void RemovePicture(bool byHammer, Vec2 hammerPosition);
  void UfoSweep();
  // After a player's pair: the level's shift while enough tiles remain.
  void AfterRemoval();
  // A removed tile bursts: 4 stars.
  void BomStar();
  void Pause() { state_ = PlayState::Pause; }
  void Save();

  // Continue windows call these with the gave-up flag.
  void OnTimeContinue(bool gaveUp);
  void OnBombContinue(bool gaveUp);

  PlayState State() const { return state_; }
  void SetState(PlayState state) { state_ = state; }
  int StarCount() const { return meter_.StarCount(); }
  int MeterCount() const { return meter_.Count(); }
  bool IsFull() const { return meter_.IsFull(); }
  StarMeter& Meter() { return meter_; }
  int LiveCount() const { return static_cast<int>(tiles_.size()); }
  const std::vector<LLLBox*>& Tiles() const { return tiles_; }
  // Whoever changes the list or moves tiles through this, the next match marks the board anew.
  std::vector<LLLBox*>& MutableTiles() {
    live_.Invalidate();
    return tiles_;
  }
  int Level() const { return level_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int SizeModeValue() const { return sizeMode_; }
  int LevelTime() const { return levelTime_; }
  int RemainingTime() const { return remaining_; }
  void SetRemainingTime(int ms) { remaining_ = ms; }
  KuvLevelRules& Rules() { return rules_; }
  // The window hands tiles back here when their buttons are gone.
  void ReleaseTile(LLLBox* tile) { pool_.Release(tile); }

  static const std::string& CurrentSet() { return currentSet_; }
  static void SetCurrentSet(std::string name) { currentSet_ = std::move(name); }

private:
  void Win();
  void OnResult(bool);
  void GiveUp();
  std::vector<LLLBox*> TakePicture();

  IKuvPlayHost& host_;
  IRandomSource& random_;
  IKuvBoardView* wnd_ = nullptr;
  std::uint8_t sizeMode_ = 0;
  std::uint8_t width_ = 0;
  std::uint8_t height_ = 0;
  PlayState state_ = PlayState::None;
  int levelTime_ = 0;
  int remaining_ = 0;
  int level_ = 0;
  bool challenge_ = false;
  std::vector<LLLBox*> tiles_;
  TilePool pool_;
  // The deal and the move test mark their own scratch grid; `live_` stays in step with tiles_.
  PathGrid grid_;
  LiveGrid live_;
  MoveTest moves_;
  BoardDeal deal_;
  KuvLevelRules rules_;
  StarMeter meter_;
  CellPath scratchPath_;
  std::function<void(bool)> resultCb_;
  static inline std::string currentSet_;
};

}  // namespace pl
