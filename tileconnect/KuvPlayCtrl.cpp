/*
 * Drives a game from dealing the board to its result. Init builds the tiles and leaves the clock
 * waiting; the first found link or prop sets the state to Start, and Tick then counts down. An
 * empty board leads through Win to OnResult, while time-out and bomb open a continue window whose
 * callback resumes or gives up. Code that changes tiles_ must also invalidate or update live_, or
 * later link searches would use an outdated grid. The window pointer may be null, so calls on it
 * are guarded.
 */
#include "tileconnect/KuvPlayCtrl.h"

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgId.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "tileconnect/GuideBoard.h"
#include "tileconnect/IKuvBoardView.h"
#include "tileconnect/IKuvPlayHost.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvLevelData.h"

namespace pl {
namespace {

void Sound(const char* name) { MsgBus::PlayClipSound(name, 1); }

int StoredInt(std::string_view key) { return PlayerPrefsMgr::GetInt(std::string(key), 0); }

}  // namespace

KuvPlayCtrl::KuvPlayCtrl(IKuvPlayHost& host, IRandomSource& random) : host_(host), random_(random) {
  grid_.SetLog([](std::string_view line) { engine::Log::Error(line); });
  live_.SetLog([](std::string_view line) { engine::Log::Error(line); });
  scratchPath_.reserve(4 * PathGrid::MaxGridSide);
  // Captures this, which stays valid because the class cannot be copied. Win uses it both with and
  // without an interstitial.
  resultCb_ = [this](bool ok) { OnResult(ok); };
}

void KuvPlayCtrl::Init(LevelModel model, IKuvBoardView* wnd, int Lv, bool restart, bool isChallenge) {
  level_ = Lv;
  challenge_ = isChallenge;
  Sound("KUV_复活");
  state_ = PlayState::None;
  meter_.Reset();
  wnd_ = wnd;
  meter_.Refresh(wnd_);
  if (wnd_) wnd_->Bind(*this);

  sizeMode_ = model.sizeMode;
  width_ = model.width;
  height_ = model.height;
  levelTime_ = remaining_ = model.DrawTime(random_);

  const bool guide = host_.IsGuideActive();
  if (guide) {
    currentSet_ = KuvLevelData::SetName(0);
    GuideBoard::Build(currentSet_, pool_, tiles_);
    // The tutorial takes its times and stars from the stored values, replacing the time drawn
    // above.
    levelTime_ = StoredInt(PrefKeys::BoxMaxTime);
    remaining_ = StoredInt(PrefKeys::BoxCurTime);
    meter_.Add(StoredInt(PrefKeys::StarNum));
  } else {
    // A restart keeps the picture set, unless none has been chosen yet.
    if (!restart || currentSet_.empty()) {
      const int set = KuvLevelData::ChooseSet(random_);
      currentSet_ = KuvLevelData::SetName(set);
    }
    BoardDeal::Build(model, Lv, currentSet_, random_, pool_, tiles_);
  }
  // Both builders fill tiles_ directly, so the live grid has to be marked again.
  live_.Invalidate();

  // Must follow the build, because below level 6 the base is the number of tiles dealt. From level
  // 6 it is the full area: 8 by 10 gives 80, whatever the tile count.
  const int base = guide ? 10 : (Lv < 6 ? LiveCount() : width_ * height_);
  meter_.Setup(base, sizeMode_, KuvLevelData::CurrentLevel(), KuvData::NoBarBonusBelowLevel);

  // In the tutorial this only rebuilds the window, leaving the prepared board as it is.
  RandomPos(guide, false);

  if (wnd_) {
    wnd_->ShowTitle(challenge_ ? "挑战" : "Lv." + std::to_string(KuvLevelData::CurrentLevel()));
    wnd_->Tick(remaining_);
  }
  // A normal level's start already went to analytics with UmengLvEnter; a challenge has none.
  if (challenge_) host_.ReportLevelStart(level_);
}

void KuvPlayCtrl::Tick(int elapsedMs) {
  if (wnd_) wnd_->TickUfo(elapsedMs);
  if (host_.IsGuideActive()) return;
  if (wnd_) wnd_->TickOnlineButton(elapsedMs);
  // Before the first link or prop the state is None, so the player can study the board without
  // losing time.
  if (state_ != PlayState::Start) return;
  // An open shop stops the clock; a null answer counts as closed.
  if (IMsgResult* shop = MsgBus::PostNil(MsgId::OpendShop); shop && shop->AsBool()) return;
  const bool exploded = wnd_ ? wnd_->Tick(remaining_) : false;
  remaining_ -= elapsedMs;
  // Checked before the time-out, so a cleared board wins even if the clock runs out on the same
  // tick.
  if (tiles_.empty()) {
    Win();
    return;
  }
  if (remaining_ <= 0 || exploded) {
    Sound("通用-失败继续游戏");
    if (exploded) {
      host_.OpenBombContinue([this](bool gaveUp) { OnBombContinue(gaveUp); });
    } else {
      host_.OpenTimeContinue(LiveCount(), meter_.Base(), levelTime_,
                             [this](bool gaveUp) { OnTimeContinue(gaveUp); });
    }
    // End makes later ticks return early, so the continue window is not opened again while it
    // waits for an answer.
    state_ = PlayState::End;
  }
}

void KuvPlayCtrl::Win() {
  state_ = PlayState::End;
  if (wnd_) wnd_->SetTouchable(false);
  Sound("通用-good前配音");
  host_.After(1.7f, [this] {
    if (wnd_) wnd_->PlayFirework();
    Sound("通用-good");
    // One bonus per full 2000 ms left: 45500 gives 22. A clock at or below zero gives none.
    const int bonus = remaining_ >= 2000 ? remaining_ / 2000 : 0;
    if (bonus > 0) meter_.Add(bonus);
    if (wnd_) wnd_->TimeBonus(remaining_, bonus);
    MsgBus::PostStringLong(MsgId::ReportScore, host_.LeaderboardId(), KuvLevelData::CurrentLevel());
  });
  host_.After(3.5f, [] { Sound("通用-胜利1"); });
  host_.After(5.1f, [this] {
    // Up to level 5 the callback is called directly, so both branches finish in OnResult.
    if (level_ > 5) {
      MsgBus::ShowInterstitial(resultCb_);
    } else {
      resultCb_(true);
    }
  });
}

// The flag is ignored: the result window opens whatever the interstitial reports. Touch, switched
// off in Win, comes back here.
void KuvPlayCtrl::OnResult(bool) {
  if (wnd_) wnd_->SetTouchable(true);
  if (challenge_) {
    MsgBus::PostInt(MsgId::OpenChallengeWnd, KuvData::ChallengeId() % 100);
    host_.OpenChallengeWin(KuvData::ChallengeId() % 100);
  } else {
    const bool bonus = KuvLevelData::CurrentLevel() >= 11 && meter_.IsFull();
    host_.OpenLevelWin(level_, meter_.Count(), meter_.StarCount(), sizeMode_, bonus);
  }
  tiles_.clear();
  live_.Invalidate();
  Save();
}

// A found link starts the clock even when `remove` is false. Not finding one changes neither the
// tiles nor the state.
bool KuvPlayCtrl::Match(LLLBox& a, LLLBox& b, CellPath& path, bool unrestricted, bool remove) {
  const bool found = live_.Find(tiles_, a, b, width_, height_, path, unrestricted, 2, level_);
  if (!found) return false;
  state_ = PlayState::Start;
  if (remove) {
    // The pair leaves the list first, so live_ is updated against the remaining tiles. Only
    // pointers are dropped here; a and b can still be used below.
    std::erase_if(tiles_, [&](const LLLBox* t) { return t == &a || t == &b; });
    live_.Remove(tiles_, a);
    live_.Remove(tiles_, b);
    meter_.Add(static_cast<int>(path.size()));
    Save();
  }
  return true;
}

// Unlike Match, this neither removes tiles nor starts the clock.
bool KuvPlayCtrl::AnyMove(CellPath& path, MoveTest::Result* result) {
  return moves_.Find(grid_, tiles_, width_, height_, path, result, level_);
}

void KuvPlayCtrl::RandomPos(bool keep, bool reshuffle) {
  if (tiles_.empty()) return;
  if (!keep && !host_.IsGuideActive()) {
    deal_.Deal(tiles_, width_, height_, level_, sizeMode_, reshuffle, host_.ClockMs(), random_, grid_);
    // The deal changes the tiles, so the live grid is out of date even though the list has the
    // same length.
    live_.Invalidate();
    Save();
  }
  if (wnd_) wnd_->RebuildBoard(tiles_, width_, height_, reshuffle);
}

std::vector<LLLBox*> KuvPlayCtrl::TakePicture() {
  std::vector<LLLBox*> collected;
  // Using a prop also starts the clock, but only from None; a paused or ended game keeps its
  // state.
  if (state_ == PlayState::None) state_ = PlayState::Start;
  live_.Invalidate();
  if (tiles_.empty()) return collected;
  // Draws a tile, not a picture, so with an even draw a picture on 6 of 24 tiles comes up one time
  // in four.
  const int picture = tiles_[static_cast<std::size_t>(random_.Range(0, LiveCount()))]->_ImgIndex;
  // Runs backwards because erasing moves only the later tiles, which were already visited.
  for (std::size_t i = tiles_.size(); i-- > 0;) {
    if (tiles_[i]->_ImgIndex != picture) continue;
    collected.push_back(tiles_[i]);
    tiles_.erase(tiles_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return collected;
}

void KuvPlayCtrl::RemovePicture(bool byHammer, Vec2 hammerPosition) {
  // The tiles are off the list but not yet released; the window still needs them for its effect
  // and returns them through ReleaseTile.
  const auto collected = TakePicture();
  if (collected.empty()) return;
  if (wnd_) {
    if (byHammer) {
      wnd_->ClearHint();
      wnd_->OnCuizi(collected, hammerPosition);
    } else {
      wnd_->Boms(collected);
    }
  }
  Save();
}

void KuvPlayCtrl::UfoSweep() {
  if (wnd_) wnd_->ClearHint();
  const auto collected = TakePicture();
  if (collected.empty()) return;
  if (wnd_) wnd_->OnUFO(collected);
  Save();
}

void KuvPlayCtrl::BomStar() { meter_.Add(4); }

void KuvPlayCtrl::AfterRemoval() {
  bool moved = false;
  // Size modes past the end of the table use its last floor. The tile count must exceed the floor,
  // not just reach it.
  if (LiveCount() > SizeMode::ShiftFloor[static_cast<std::size_t>(sizeMode_ < SizeMode::Count ? sizeMode_ : SizeMode::Count - 1)] &&
      level_ > 5) {
    moved = rules_.Shift(level_, tiles_, width_, height_);
    live_.Invalidate();
  }
  // Called without a shift too, so the window learns that the step is over.
  if (wnd_) wnd_->ShiftDone(moved);
}

void KuvPlayCtrl::Save() {
  // The tutorial reads its times and stars from these same keys, so saving during it would
  // overwrite them.
  if (host_.IsGuideActive()) return;
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::StarNum), meter_.Count(), true);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::BoxMaxTime), levelTime_, true);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::BoxCurTime), remaining_, true);
}

// A normal level opens its fail window before the tiles are cleared; a challenge is left only
// after clearing and saving.
void KuvPlayCtrl::GiveUp() {
  if (!challenge_) host_.OpenLevelFail();
  tiles_.clear();
  live_.Invalidate();
  Save();
  if (challenge_) host_.LeaveChallenge();
}

void KuvPlayCtrl::OnTimeContinue(bool gaveUp) {
  if (gaveUp) {
    GiveUp();
    return;
  }
  state_ = PlayState::Start;
  // Sets the clock to half the level time rather than adding to it: a 180000 ms level resumes with
  // 90000.
  remaining_ = levelTime_ / 2;
}

void KuvPlayCtrl::OnBombContinue(bool gaveUp) {
  if (gaveUp) {
    GiveUp();
    return;
  }
  // The fuse goes before play resumes, because each running tick asks the window whether a bomb
  // exploded. The clock keeps its remaining time.
  if (wnd_) wnd_->DropBombFuse();
  state_ = PlayState::Start;
}

}  // namespace pl
