/*
 * Turns bus messages into actions on the tile-connect game. OpenKUV is the main path: it builds
 * the lasting objects if needed, shows the board window, lets the controller deal a level into it,
 * advances the tutorial and then runs the base class's restart and start steps. Closing only hides
 * the board, so the controller and window stay in memory for the next level or for ResumeGame.
 * Windows are made on first use and reused, and handlers that may run before the first OpenKUV
 * test their pointers.
 */
#include "tileconnect/module/KuvModule.h"

#include <optional>
#include <string>

#include "engine/App.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/RecordAs.h"
#include "framework/time/TimeMgr.h"
#include "framework/ui/WndMgr.h"
#include "shell/GuideHand.h"
#include "tileconnect/EngineRandomSource.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/KuvWinRecord.h"
#include "tileconnect/LevelModel.h"
#include "tileconnect/challenge/ChallengeTargetWnd.h"
#include "tileconnect/jigsaw/JigsawWnd.h"
#include "tileconnect/module/Guide.h"
#include "tileconnect/props/BuyToolsWnd.h"
#include "tileconnect/module/KuvPlayHost.h"
#include "tileconnect/results/GameOverFailWnd.h"
#include "tileconnect/results/GameOverWinWnd.h"
#include "tileconnect/ui/KuvGameWnd.h"

namespace pl {
namespace {

// The int of an optional-int request; nullopt (logged) for a record of another kind.
std::optional<int> IntOf(IMsg* msg, int fallback) {
  MsgInt* m = nullptr;
  if (!RecordOrNil(msg, m)) return std::nullopt;
  // A nil record leaves m null and takes the fallback, so OpenKUV without a number means 1.
  return m ? m->_Value : fallback;
}

}  // namespace

KuvModule::KuvModule() : host_(std::make_unique<KuvPlayHost>(*this)) {
  RegisterHandlers();
  KuvData::Init();
}

// Defined here because the unique_ptr members need complete types to be destroyed, and the header
// only declares them.
KuvModule::~KuvModule() = default;

void KuvModule::SetLevelStartReport(std::function<void(int)> report) { host_->SetLevelStartReport(std::move(report)); }

bool KuvModule::IsGuideActive() const { return guide_ && guide_->IsActive(); }

int KuvModule::GuideStep() const { return guide_ ? guide_->Step() : 0; }

ContinueWnd* KuvModule::TimeContinue() const { return host_->TimeContinue(); }

ContinueBomWnd* KuvModule::BombContinue() const { return host_->BombContinue(); }

GameOverWinWnd* KuvModule::LevelWin() const { return host_->LevelWin(); }

GameOverFailWnd* KuvModule::LevelFail() const { return host_->LevelFail(); }

ChallengeWinWnd* KuvModule::ChallengeWin() const { return host_->ChallengeWin(); }

void KuvModule::EndChallengeBoard() {
  HideBoard();
  OnOver(nullptr);
}

void KuvModule::RegisterHandlers() {
  Register(MsgId::OpenKUV, [this](IMsg* m) -> IMsgResult* {
    const std::optional<int> v = IntOf(m, 1);
    if (!v) return nullptr;
    OpenKUV(m, *v);
    return nullptr;
  });
  Register(MsgId::NextKUV, [](IMsg*) -> IMsgResult* {
    // The level must go up before the post, since OpenKUV reads the current level when it deals.
    KuvLevelData::RaiseLevel();
    MsgBus::PostInt(MsgId::OpenKUV, 1);
    return nullptr;
  });
  Register(MsgId::CloseKUV, [this](IMsg* m) -> IMsgResult* {
    MsgBus::PostNil(MsgId::OpenMain);
    HideBoard();
    return OnClose(m);
  });
  Register(MsgId::OpenMasterRoadWnd, [](IMsg*) -> IMsgResult* { return nullptr; });
  const std::pair<MsgId, TipKind> tips[] = {{MsgId::OpenTipsWnd, TipKind::Rules},
                                            {MsgId::OpenBomTipWnd, TipKind::Bom},
                                            {MsgId::OpenCuiziTipsWnd, TipKind::Cuizi},
                                            {MsgId::OpenUFOTipsWnd, TipKind::UFO}};
  for (const auto& [id, kind] : tips)
    Register(id, [this, kind = kind](IMsg*) -> IMsgResult* {
      OpenTip(kind);
      return nullptr;
    });
  Register(MsgId::OpenBuyToolsWnd, [this](IMsg* m) -> IMsgResult* {
    if (const std::optional<int> v = IntOf(m, 0)) OpenBuyTools(*v);
    return nullptr;
  });
  Register(MsgId::KUVGuide, [this](IMsg* m) -> IMsgResult* {
    const std::optional<int> v = IntOf(m, 0);
    if (!v) return nullptr;
    // The old hand is stopped even when the tutorial has ended or there is no board.
    GuideHand::StopGuide();
    if (IsGuideActive() && gameWnd_) gameWnd_->OnGuide(*v);
    return nullptr;
  });
  Register(MsgId::KUVGuideUpdate, [this](IMsg*) -> IMsgResult* {
    // Advance posts KUVGuide with the new step, which comes back through the handler above and
    // reaches the board window.
    if (guide_) guide_->Advance();
    return nullptr;
  });
  Register(MsgId::KUV_UFO3Box, [this](IMsg*) -> IMsgResult* {
    if (ctrl_) ctrl_->UfoSweep();
    return nullptr;
  });
  Register(MsgId::OpenPtGameWnd, [this](IMsg* m) -> IMsgResult* {
    const std::optional<int> v = IntOf(m, 0);
    if (!v) return nullptr;
    if (!jigsaw_) jigsaw_ = std::make_unique<JigsawWnd>();
    jigsaw_->Setup(*v);
    jigsaw_->Open();
    return nullptr;
  });
  Register(MsgId::OpenPtGameWndOnOver, [this](IMsg* m) -> IMsgResult* {
    MsgBus::PostInt(MsgId::OpenPtGameWnd, 1);
    HideBoard();
    return OnClose(m);
  });
  Register(MsgId::TaskRed, [this](IMsg* m) -> IMsgResult* {
    const std::optional<int> v = IntOf(m, 0);
    if (!v) return nullptr;
    // The dot matters only on a win window that is showing; otherwise the message is dropped.
    if (GameOverWinWnd* win = host_->LevelWin(); win && win->IsShowing()) win->SetTaskRed(*v);
    return nullptr;
  });
  Register(MsgId::Play, [this](IMsg* m) -> IMsgResult* {
    // This is also how play goes on when GiveUpWnd closes without a give-up.
    if (ctrl_) ctrl_->SetState(PlayState::Start);
    OnResume(m);
    return nullptr;
  });
}

void KuvModule::InitMgr() {
  GameCore::InitMgr();
  // After the coin module's own InitMgr (an earlier slot of the same phase): it takes the coins.
  KuvWinRecord::SettleInterrupted();
}

void KuvModule::Init() {
  // The controller marks the whole set as built. Making Guide a second time would find its stored
  // flag already set and lose the tutorial.
  if (ctrl_) return;
  guide_ = std::make_unique<Guide>([] { GuideHand::StopGuide(); });
  if (engine::App::Exists())
    random_ = std::make_unique<EngineRandomSource>(engine::App::Current().random());
  else
    random_ = std::make_unique<SeededRandom>(static_cast<std::uint32_t>(TimeMgr::MsTime));
  ctrl_ = std::make_unique<KuvPlayCtrl>(*host_, *random_);
  gameWnd_ = std::make_unique<KuvGameWnd>();
  gameWnd_->SetGuideQuery([this] { return IsGuideActive(); });
}

// The value selects the game: 0 replays the current level, 1 opens it normally, and another number
// is a challenge id. So 7 starts challenge 7, while 0 differs from 1 only in the flag passed to
// the controller's Init.
void KuvModule::OpenKUV(IMsg* msg, int v) {
  Init();
  gameWnd_->Open();
  const bool challenge = v != 0 && v != 1;
  // An ordinary level clears the challenge mark but keeps the last challenge id.
  KuvData::SetChallenge(challenge, challenge ? v : KuvData::ChallengeId());
  // A tutorial board that is dealt again starts from its first pair.
  guide_->Restart();
  if (challenge) {
    // The number drawn goes only to the controller; the player's own level is not read for a
    // challenge.
    const int level = random_->Range(ChallengeLevelMin, ChallengeLevelMax + 1);
    ctrl_->Init(ChallengeModel(v), gameWnd_.get(), level, false, true);
    if (!challengeTarget_) challengeTarget_ = std::make_unique<ChallengeTargetWnd>();
    // The time is asked for after the controller's Init, so it belongs to the challenge just
    // dealt.
    challengeTarget_->Setup(ctrl_->LevelTime());
    challengeTarget_->Open();
  } else {
    const int level = KuvLevelData::CurrentLevel();
    MsgBus::PostInt(MsgId::UmengLvEnter, level);
    ctrl_->Init(NormalModel(level), gameWnd_.get(), level, v == 0, false);
  }
  // Comes after the deal, because the step it posts is shown on the new board. After Restart an
  // active tutorial goes from 0 to step 1.
  guide_->Advance();
  OnRestart(msg);
  OnStart(msg);
}

bool KuvModule::ResumeGame() {
  // A board left or over is not taken up again; one only hidden is still whole in memory.
  if (!gameWnd_ || !ctrl_ || gameWnd_->IsShowing()) return false;
  if (status_ != GameCoreStatus::PLAYER && status_ != GameCoreStatus::STOP) return false;
  // Another window on top keeps the board from being opened over it.
  if (WndMgr* mgr = WndMgr::Instance(); mgr && mgr->TopShowing()) return false;
  gameWnd_->Open();
  OnResume(nullptr);
  return true;
}

void KuvModule::HideBoard() {
  if (gameWnd_) gameWnd_->Hide();
  // The tutorial's hand points at tiles that are no longer shown.
  if (IsGuideActive()) GuideHand::StopGuide();
}

void KuvModule::OpenTip(TipKind kind) {
  auto& slot = tips_[static_cast<std::size_t>(kind)];
  if (!slot) slot = std::make_unique<TipWnd>(kind);
  slot->Open();
}

void KuvModule::OpenBuyTools(int kind) {
  if (!buyTools_) buyTools_ = std::make_unique<BuyToolsWnd>();
  // Setup runs on each opening, as the kind may differ; the callback lets the board's prop bar
  // show what was bought.
  buyTools_->Setup(kind, [this] {
    if (gameWnd_) gameWnd_->RefreshPropBar();
  });
  buyTools_->Open();
}

bool KuvModule::OnUpdate(float elapsedMs) {
  if (status_ != GameCoreStatus::PLAYER || !ctrl_) return true;
  // The clock stands while the player is buying props.
  if (buyTools_ && buyTools_->IsShowing()) return true;
  ctrl_->Tick(static_cast<int>(elapsedMs));
  return true;
}

}  // namespace pl
