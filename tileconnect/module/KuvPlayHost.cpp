/*
 * Carries the play controller's requests to the module, to the pop-up windows and to the game
 * clock. A window opener builds its window on first use, passes in what this opening needs, then
 * opens it; later calls reuse the same object, so Setup has to come before Open each time.
 * Challenge results go back through the module, which is told to end the challenge board.
 */
#include "tileconnect/module/KuvPlayHost.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/time/TimeMgr.h"
#include "tileconnect/challenge/ChallengeWinWnd.h"
#include "tileconnect/results/GameOverFailWnd.h"
#include "tileconnect/results/GameOverWinWnd.h"
#include "tileconnect/ui/KuvGameWnd.h"
#include "tileconnect/windows/ContinueBomWnd.h"
#include "tileconnect/windows/ContinueWnd.h"
#include "tileconnect/module/KuvModule.h"

namespace pl {
KuvPlayHost::KuvPlayHost(KuvModule& module) : module_(module) {}
KuvPlayHost::~KuvPlayHost() = default;

bool KuvPlayHost::IsGuideActive() const { return module_.IsGuideActive(); }

void KuvPlayHost::OpenTimeContinue(int tilesLeft, int meterBase, int levelTimeMs, std::function<void(bool)> cb) {
  if (!timeContinue_) timeContinue_ = std::make_unique<ContinueWnd>();
  KuvGameWnd* board = module_.GameWnd();
  // With no game window there is no time bar to hand over, so Setup gets null in its place.
  timeContinue_->Setup(tilesLeft, meterBase, levelTimeMs, board ? board->DjsBar() : nullptr, std::move(cb));
  timeContinue_->Open();
}

void KuvPlayHost::OpenBombContinue(std::function<void(bool)> cb) {
  if (!bombContinue_) bombContinue_ = std::make_unique<ContinueBomWnd>();
  bombContinue_->Setup(std::move(cb));
  bombContinue_->Open();
}

void KuvPlayHost::OpenLevelWin(int level, int meterCount, int stars, int sizeMode, bool bonus) {
  if (!levelWin_) levelWin_ = std::make_unique<GameOverWinWnd>();
  levelWin_->Setup(level, meterCount, stars, sizeMode, bonus);
  levelWin_->Open();
}

void KuvPlayHost::OpenChallengeWin(int stage) {
  if (!challengeWin_) challengeWin_ = std::make_unique<ChallengeWinWnd>();
  // The stage is over: the board goes and the daily window (opened before this) shows.
  challengeWin_->Setup(stage, [this] { module_.EndChallengeBoard(); });
  challengeWin_->Open();
}

void KuvPlayHost::OpenLevelFail() {
  if (!levelFail_) levelFail_ = std::make_unique<GameOverFailWnd>();
  levelFail_->Open();
}

void KuvPlayHost::LeaveChallenge() {
  // The board is ended before the message is posted, so a handler that opens the challenge window
  // runs after that call.
  module_.EndChallengeBoard();
  MsgBus::PostNil(MsgId::OpenChallengeWnd);
}

// The callback runs once at most: the last argument to AddInterval asks for a single shot, and
// with no TimeMgr the call is logged and dropped.
void KuvPlayHost::After(float seconds, std::function<void()> fn) {
  TimeMgr* time = TimeMgr::Instance();
  if (!time) {
    engine::Log::Error("TimeMgr 未启动，延时调用丢弃");
    return;
  }
  std::weak_ptr<void> alive = alive_;
  // Seconds become the nearest whole millisecond: 1.5 gives 1500, and anything under half a
  // millisecond gives 0.
  const auto ms = static_cast<std::int32_t>(std::lround(seconds * 1000.0f));
  time->AddInterval(
      [alive, fn = std::move(fn)](int, float) {
        // Both checks are made when the timer fires, because the host may be gone by then and
        // calling an empty std::function throws.
        if (!alive.expired() && fn) fn();
      },
      ms, 1);
}

std::uint32_t KuvPlayHost::ClockMs() const { return static_cast<std::uint32_t>(TimeMgr::MsTime); }

void KuvPlayHost::ReportLevelStart(int level) {
  // Calling an empty std::function would throw, so a level start with no report set passes
  // quietly.
  if (levelStart_) levelStart_(level);
}

std::string KuvPlayHost::LeaderboardId() const { return module_.LeaderboardId(); }

}  // namespace pl
