/*
 * Runs a block game by turning bus messages into calls on the score store, the offered slots, the
 * windows and the guide. InitMgr must come before OnStart, which dereferences data_. After a
 * placement, ElsAddScore books the points and RefashButtom refills the slots; the Refash1010Group
 * that follows lays out the shapes and tests for the end. Over1010 leads through the continue
 * offer, the no-move window and an interstitial to the new-score or game-over window. Callbacks
 * that may outlive the module hold a weak reference to life_ and test it before touching members.
 */
#include "blockpuzzle/module/ElsGameCore.h"

#include <utility>

#include "blockpuzzle/ElsData.h"
#include "blockpuzzle/ElsGroupBase.h"
#include "blockpuzzle/ElsHint.h"
#include "blockpuzzle/ElsOfferSlots.h"
#include "blockpuzzle/ElsTask.h"
#include "blockpuzzle/module/ElsGuide.h"
#include "blockpuzzle/ui/ElsBoard.h"
#include "blockpuzzle/ui/ElsGameWnd.h"
#include "blockpuzzle/windows/ElsContinueWnd.h"
#include "blockpuzzle/windows/ElsGameOverWnd.h"
#include "blockpuzzle/windows/NewScoreWnd.h"
#include "blockpuzzle/windows/NoMoveWnd.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/RecordAs.h"
#include "framework/config/Settings.h"
#include "framework/ui/WndMgr.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"

namespace pl {
namespace {

constexpr float kExitLabelHold = 3;

IMsgResult* Empty() { return MsgRstInt::Create(0); }

}  // namespace

ElsGameCore::ElsGameCore(ElsGuideHand hand) : hand_(std::move(hand)) {
  // The idle hint counts boards since the app started.
  ElsHint::ResetBoardsStarted();
}

// Defined here, where the window and data types are complete; the header only forward-declares
// what its unique_ptr members must delete.
ElsGameCore::~ElsGameCore() = default;

std::string ElsGameCore::LeaderboardId() const { return Settings::Current().GetString("leaderboardEls"); }

bool ElsGameCore::GuideActive() const { return guide_ && guide_->IsActive(); }

void ElsGameCore::InitMgr() {
  RegisterHandlers();
  data_ = std::make_unique<ElsData>(LeaderboardId());
  GameCore::InitMgr();
}

void ElsGameCore::RegisterHandlers() {
  Register(MsgId::Refash1010Group, [this](IMsg*) -> IMsgResult* {
    if (gameWnd_) LayOutAndTest();
    return Empty();
  });
  Register(MsgId::Start1010AddOne, [this](IMsg* m) -> IMsgResult* {
    OnStart(m);
    return nullptr;
  });
  Register(MsgId::ElsAddScore, [this](IMsg* m) -> IMsgResult* {
    auto* r = RecordAs<MsgInt3>(m);
    if (!r || !data_) return nullptr;
    // Both parts count toward the score, and they are added before the bar is updated so that it
    // shows the new total.
    data_->AddScore(r->_Value1 + r->_Value2);
    if (gameWnd_) {
      gameWnd_->UpdateScoreBar(data_->Score(), data_->Best(), r->_Value1, r->_Value2);
      gameWnd_->SaveBoard();
      gameWnd_->Praise(r->_Value3);
    }
    return Empty();
  });
  Register(MsgId::RefashButtom, [this](IMsg* m) -> IMsgResult* {
    auto* r = RecordAs<MsgInt>(m);
    if (!r || !slots_) return nullptr;
    // Frees the slot just used and draws three new shapes only if that emptied the last of slots 0
    // to 2.
    slots_->Refill(r->_Value);
    // The hand stops before the guide moves on, since setting up a guide board shows it again.
    if (GuideActive()) hand_.Stop();
    if (guide_) guide_->NextStep();
    if (gameWnd_) gameWnd_->AfterPlacement();
    return Empty();
  });
  Register(MsgId::Restart1010, [this](IMsg* m) -> IMsgResult* {
    OnRestart(m);
    return nullptr;
  });
  Register(MsgId::Close1010, [this](IMsg* m) -> IMsgResult* { return OnClose(m); });
  Register(MsgId::Over1010, [this](IMsg*) -> IMsgResult* {
    EndOfPlay();
    return nullptr;
  });
  Register(MsgId::Open1010OverWnd, [this](IMsg* m) -> IMsgResult* {
    OnOver(m);
    return nullptr;
  });
  Register(MsgId::ElsMaxScore, [this](IMsg*) -> IMsgResult* { return MsgRstInt::Create(data_ ? data_->Best() : 0); });
  Register(MsgId::ElsScore, [this](IMsg*) -> IMsgResult* { return MsgRstInt::Create(data_ ? data_->Score() : 0); });
  Register(MsgId::ElsBest, [this](IMsg* m) -> IMsgResult* {
    MsgInt* r = nullptr;
    if (!RecordOrNil(m, r)) return nullptr;
    // Value 1 runs the end-of-game check; another value or a nil message only shows the window,
    // with no game-over step after it.
    if (r && r->_Value == 1)
      BestCheck();
    else
      OpenNewScore(false);
    return nullptr;
  });
  Register(MsgId::ElsGuide1, [this](IMsg*) -> IMsgResult* {
    // The kinds are catalogue rows for slots 0 to 2; the middle one, 8 (Zfx2x2), is the shape the
    // hint is for.
    GuideBoard(1, {11, 8, 12}, "将块移动到提示位置！");
    if (gameWnd_) gameWnd_->SetPauseVisible(false);
    return nullptr;
  });
  Register(MsgId::ElsUnGuide1, [this](IMsg* m) -> IMsgResult* {
    MsgInt* r = nullptr;
    if (!RecordOrNil(m, r)) return nullptr;
    const float seconds = static_cast<float>(r ? r->_Value : ElsGuide::PauseSeconds);
    if (gameWnd_) gameWnd_->HideGuideLabel(0);
    ui::GRoot* root = ui::GRoot::Current();
    if (!root) return nullptr;
    // Touch stays off during the pause so the player cannot act before the next guide step.
    root->SetTouchable(false);
    std::weak_ptr<int> life = life_;
    root->Tweens().DelayedCall(seconds).SetLife(life).OnComplete([this, life](ui::GTweener&) {
      if (ui::GRoot* rt = ui::GRoot::Current()) rt->SetTouchable(true);
      // The life test comes first because guide_ is a member and must not be read once the module
      // is gone.
      if (!life.expired() && guide_) guide_->NextStep();
    });
    return nullptr;
  });
  Register(MsgId::ElsGuide2_2, [this](IMsg*) -> IMsgResult* {
    GuideBoard(2, {8, 9, 12}, "好！{0}点击旋转方块！");
    if (gameWnd_) {
      gameWnd_->StopGuideHand();
      gameWnd_->ShowGuideHand();
      gameWnd_->ShowGuideLabel("好！{0}请将块移动到提示位置！");
    }
    return nullptr;
  });
  Register(MsgId::ElsGuide3, [this](IMsg*) -> IMsgResult* {
    GuideBoard(3, {4, 13, 5}, "完美！{0}请将方块移动到提示位置！");
    return nullptr;
  });
  Register(MsgId::ElsExitGuide, [this](IMsg*) -> IMsgResult* {
    if (!gameWnd_ || !slots_) return nullptr;
    gameWnd_->NewBoard(false, ElsGameWnd::ShapeSlots);
    // Refill(-1) draws only when slots 0 to 2 are empty, so the guide's shapes must be released
    // first.
    for (int i = 0; i < ElsOfferSlots::OfferedSlots; ++i) slots_->Release(i);
    slots_->Refill(-1);
    gameWnd_->ShowGuideLabel("移动方块到棋盘上,{0}追求更高的分数!");
    gameWnd_->HideGuideLabel(kExitLabelHold);
    gameWnd_->SetPauseVisible(true);
    return nullptr;
  });
}

void ElsGameCore::LayOutAndTest() {
  if (!gameWnd_ || !slots_) return;
  gameWnd_->LayOut(slots_->Slots());
  gameWnd_->GameOverTest();
}

// Sets up one guide step: a new board, the three given shapes, then the prepared cells for that
// board number. It does nothing until the game window, its board and the slots exist.
void ElsGameCore::GuideBoard(int board, std::array<int, 3> kinds, const char* label) {
  if (!gameWnd_ || !slots_ || !gameWnd_->Board()) return;
  gameWnd_->NewBoard(true, ElsGameWnd::ShapeSlots);
  slots_->SetGuideShapes(kinds);
  ElsBoard& b = *gameWnd_->Board();
  if (board == 1) b.SetupGuide1();
  if (board == 2) b.SetupGuide2();
  if (board == 3) b.SetupGuide3();
  // The hint marks the middle shape's place, so the views are laid out first.
  LayOutAndTest();
  gameWnd_->TickHint(true);
  gameWnd_->ShowGuideHand();
  gameWnd_->ShowGuideLabel(label);
}

// Serves a first start, a restart and a resume alike, so it makes only what is missing and reuses
// the rest.
void ElsGameCore::OnStart(IMsg* msg) {
  if (!guide_) {
    guide_ = std::make_unique<ElsGuide>();
    // Tied to the creation of guide_, so restarts and resumes do not pay the gift coins again.
    if (guide_->IsActive()) MsgBus::PostInt(MsgId::InCome, GiftCoins);
  }
  playing_ = true;
  if (!slots_) slots_ = std::make_unique<ElsOfferSlots>(*data_, random_);
  if (!gameWnd_) gameWnd_ = std::make_unique<ElsGameWnd>(random_, hand_);
  gameWnd_->Open();
  // Must be set before shapes are drawn: with a null board nothing fits, and a refill would use up
  // its redraws in vain. It is repeated at each start because OnClose clears it.
  slots_->SetBoard(gameWnd_->Board() ? &gameWnd_->Board()->Model() : nullptr);
  gameWnd_->UpdateScoreBar(data_->Score(), data_->Best(), 0, 0);
  if (guide_->IsActive())
    guide_->NextStep();
  else
    slots_->Restore();
  MsgBus::PlayClipSound("1010-开始", 1);
  GameCore::OnStart(msg);
}

bool ElsGameCore::OnUpdate(float) {
  if (!playing_ || !slots_) return true;
  // Does nothing while one of slots 0 to 2 still holds a shape, so it can run on each update.
  slots_->Refill(-1);
  if (gameWnd_) gameWnd_->TickHint(false);
  return true;
}

// Mode 1 skips EndOfGame on the score data; the rest of the reset is the same for each mode.
// Clearing continueUsed_ gives the next game its own continue offer.
void ElsGameCore::ResetGame(int mode) {
  if (mode != 1 && data_) data_->EndOfGame();
  if (gameWnd_) {
    gameWnd_->Close();
    gameWnd_->NewBoard(false, ElsGameWnd::ShapeSlots);
  }
  if (slots_)
    for (int i = 0; i < ElsOfferSlots::SlotCount; ++i) slots_->Release(i);
  playing_ = false;
  continueUsed_ = false;
}

void ElsGameCore::OnRestart(IMsg* msg) {
  MsgInt* r = nullptr;
  RecordOrNil(msg, r);
  // A message without a record counts as mode 0, the value the game-over window also sends.
  ResetGame(r ? r->_Value : 0);
  OnStart(msg);
  GameCore::OnRestart(msg);
}

// Reopens a game in progress whose window is not showing. It refuses while the guide is active or
// another window is on top, and returns true only if it started the game.
bool ElsGameCore::ResumeGame() {
  // The board and the offered shapes are in the store; the tutorial's boards are not.
  if (!playing_ || !data_ || (gameWnd_ && gameWnd_->IsShowing())) return false;
  if (guide_ && guide_->IsActive()) return false;
  if (WndMgr* mgr = WndMgr::Instance(); mgr && mgr->TopShowing()) return false;
  OnStart(nullptr);
  return true;
}

IMsgResult* ElsGameCore::OnClose(IMsg* msg) {
  MsgBus::PostNil(MsgId::OpenMain);
  if (gameWnd_) gameWnd_->Close();
  if (slots_) {
    for (int i = 0; i < ElsOfferSlots::SlotCount; ++i) slots_->Release(i);
    // The slots outlive the window, so their pointer to the board model is cleared before the
    // window is destroyed.
    slots_->SetBoard(nullptr);
  }
  gameWnd_.reset();
  playing_ = false;
  return GameCore::OnClose(msg);
}

void ElsGameCore::EndOfPlay() {
  // After a continue the game ends like a declined offer: a new best is celebrated either way.
  if (continueUsed_) {
    ShowNoMove(true);
    return;
  }
  // Set when the offer is made, not when it is accepted, so a game gets one offer at most.
  continueUsed_ = true;
  if (!continueWnd_) continueWnd_ = std::make_unique<ElsContinueWnd>();
  std::weak_ptr<int> life = life_;
  continueWnd_->SetOutcomes(
      [this, life] {
        if (life.expired() || !slots_) return;
        // A single block fits any free cell, so play can go on while the board has one. The slots
        // are filled first because the window then draws from them.
        slots_->FillSingles();
        if (gameWnd_) gameWnd_->ShowContinueSingles(slots_->Slots());
        MsgBus::PostTaskType(MsgId::CompleteTask, ElsTask::LJ_Continue, 1, 1);
        MsgBus::PlayClipSound("1010-复活", 1);
      },
      [this, life] {
        if (!life.expired()) ShowNoMove(true);
      });
  continueWnd_->Open();
}

void ElsGameCore::ShowNoMove(bool bestCheck) {
  if (!noMoveWnd_) noMoveWnd_ = std::make_unique<NoMoveWnd>();
  std::weak_ptr<int> life = life_;
  noMoveWnd_->Setup(
      NoMoveTitle,
      [this, life, bestCheck] {
        // The flag passed to the callback is ignored: the game ends the same way whatever the
        // interstitial reports. Life is tested inside, as the module may go away in the meantime.
        MsgBus::ShowInterstitial([this, life, bestCheck](bool) {
          if (life.expired()) return;
          if (bestCheck)
            BestCheck();
          else
            OnOver(nullptr);
        });
      },
      1);
  noMoveWnd_->Open();
}

void ElsGameCore::BestCheck() {
  if (!data_) return;
  // Equal counts as a new best: 500 against a best of 500 opens the new-score window first, while
  // 480 against 500 goes straight to game over.
  if (data_->Score() != data_->Best())
    OnOver(nullptr);
  else
    OpenNewScore(true);
}

void ElsGameCore::OpenNewScore(bool thenOver) {
  if (!newScoreWnd_) newScoreWnd_ = std::make_unique<NewScoreWnd>();
  if (thenOver)
    newScoreWnd_->Show([] { MsgBus::PostNil(MsgId::Open1010OverWnd); });
  else
    newScoreWnd_->Show({});
}

// Restart goes through the bus and ends in OnRestart, while leaving resets the game and then
// closes it. EndOfGame runs only in those outcomes, so the scores shown are still those of the
// finished game.
void ElsGameCore::OnOver(IMsg*) {
  if (!data_) return;
  if (!overWnd_) overWnd_ = std::make_unique<ElsGameOverWnd>();
  std::weak_ptr<int> life = life_;
  overWnd_->SetOutcomes([] { MsgBus::PostInt(MsgId::Restart1010, 0); },
                        [this, life] {
                          if (life.expired()) return;
                          ResetGame(0);
                          OnClose(nullptr);
                        });
  overWnd_->Open();
  overWnd_->SetScore(data_->Score(), data_->Best(), data_->BestAtStart());
}

}  // namespace pl
