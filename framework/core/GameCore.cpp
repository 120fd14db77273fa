/*
 * Moves a game mode between playing, stopped and over, and tells the rest of the app through bus
 * posts. The shared IsPlaying flag changes together with the status: start and resume raise it,
 * while pause, over and close lower it. Only Pause, Play and ResumeGame are bound to messages
 * here.
 */
#include "framework/core/GameCore.h"

#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "framework/config/Settings.h"

namespace pl {

std::string GameCore::LeaderboardId() const {
  // Read on first use and then cached. An id set beforehand wins, and while the result is empty
  // each call looks again.
  if (leaderboardId_.empty()) leaderboardId_ = Settings::Current().GetString("leaderboardKuv");
  return leaderboardId_;
}

IMsgResult* GameCore::OnClose(IMsg*) {
  status_ = GameCoreStatus::OVER;
  IsPlaying = false;
  return MsgRstInt::One();
}

void GameCore::InitMgr() {
  Register(MsgId::Pause, [this](IMsg* msg) { return OnPause(msg); });
  Register(MsgId::Play, [this](IMsg* msg) -> IMsgResult* {
    OnResume(msg);
    return nullptr;
  });
  Register(MsgId::ResumeGame, [this](IMsg*) -> IMsgResult* { return ResumeGame() ? MsgRstInt::One() : nullptr; });
}

bool GameCore::OnUpdate(float) { return true; }

void GameCore::OnOver(IMsg*) {
  status_ = GameCoreStatus::OVER;
  IsPlaying = false;
}

void GameCore::OnResume(IMsg*) {
  // Only a stopped mode resumes, so Play before the start or after the end changes nothing.
  if (status_ != GameCoreStatus::STOP) return;
  status_ = GameCoreStatus::PLAYER;
  IsPlaying = true;
}

IMsgResult* GameCore::OnPause(IMsg*) {
  // A second Pause finds STOP and opens no second window, but still answers One.
  if (status_ == GameCoreStatus::PLAYER) {
    status_ = GameCoreStatus::STOP;
    IsPlaying = false;
    MsgBus::PostInt(MsgId::OpenPauseWnd, GameKind());
  }
  return MsgRstInt::One();
}

void GameCore::OnRestart(IMsg*) {
  MsgBus::PostTaskType(MsgId::CompleteTask, TaskDailyPlayGame, 1, 1);
  const int kind = GameKind();
  // The range check protects the three-entry name table; any other kind logs no event.
  if (kind >= 0 && kind <= 2) MsgBus::UmengLog("Enter_Game", GameNames[kind]);
}

void GameCore::OnStart(IMsg*) {
  status_ = GameCoreStatus::PLAYER;
  IsPlaying = true;
  MsgBus::PlayClipSound("通用-开始", 1);
  BeginRealTime();
}

void GameCore::BeginRealTime() { MsgBus::PostString(MsgId::BeginRealTimePhb, LeaderboardId()); }

}  // namespace pl
