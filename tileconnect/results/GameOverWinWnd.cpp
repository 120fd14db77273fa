/*
 * Presents a won level and sees that its rewards are recorded, paid and settled in order. OnOpen
 * begins the win record and starts the level bar, OnShown counts the stars and plays them in,
 * OnNext flies the coins and pays them, and OnClose settles the record and moves on. Touch is
 * blocked while the bar runs and again once the player has pressed on. Delayed callbacks check
 * life_ before using the window, since it may be destroyed while they wait.
 */
#include "tileconnect/results/GameOverWinWnd.h"

#include <array>
#include <string>

#include "economy/RewardFlight.h"
#include "economy/TaskType.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/EffectObject.h"
#include "framework/effects/Firework.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/KuvWinRecord.h"
#include "tileconnect/results/AutoUnlockWnd.h"
#include "tileconnect/results/FitTitle.h"
#include "tileconnect/results/OpenStarWnd.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GProgressBar.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/Transition.h"

namespace pl {
namespace {

// Rows are the size mode, columns the star count less one.
constexpr std::array<std::array<int, 3>, 3> kCoins = {{{20, 25, 30}, {25, 30, 35}, {30, 35, 40}}};
constexpr std::array<const char*, 3> kStarNames = {"_Star1", "_Star2", "_Star3"};
constexpr std::array<const char*, 3> kStarSounds = {"KUV_结算跳星星1", "KUV_结算跳星星2", "KUV_结算跳星星3"};
// Seconds after the window is shown at which each star appears, by star index.
constexpr std::array<float, 3> kStarDelays = {0.0f, 0.3f, 0.6f};
constexpr const char* kBurst = "Effect/Smallstar_tx";
constexpr float kBurstScale = 2.0f;
constexpr float kBurstLife = 1.5f;

// A reading of a query that may go unanswered: no handler counts as 0.
int IntOrZero(IMsgResult* r) { return r ? r->AsInt() : 0; }

}  // namespace

GameOverWinWnd::GameOverWinWnd() = default;

// The firework is borrowed, so it is handed back even if the window is destroyed without closing.
GameOverWinWnd::~GameOverWinWnd() { ReleaseFirework(); }

int GameOverWinWnd::CoinsFor(int sizeMode, int stars) {
  if (sizeMode < 0 || sizeMode > 2 || stars < 1) return 0;
  // Star counts above 3 pay as 3. Size mode 1 with 2 stars reads row 1, column 1, which is 30
  // coins.
  return kCoins[static_cast<std::size_t>(sizeMode)][static_cast<std::size_t>(stars > 3 ? 3 : stars) - 1];
}

int GameOverWinWnd::BarStart(int level) {
  const int before = (level - 1) % BoxLevels;
  // Level 7 starts at 6 and level 21 at 0. For level 20 the remainder drops from 19 to 0, so the
  // bar starts at 0 and runs its whole length.
  return level % BoxLevels < before ? 0 : before;
}

int GameOverWinWnd::BarEnd(int level) {
  const int end = level % BoxLevels;
  // Multiples of twenty have remainder 0 but must show a full bar: level 40 ends at 20, level 41
  // at 1.
  return end == 0 ? BoxLevels : end;
}

void GameOverWinWnd::Setup(int level, int meterCount, int stars, int sizeMode, bool bonus) {
  level_ = level;
  meterCount_ = meterCount;
  stars_ = stars;
  sizeMode_ = sizeMode;
  bonus_ = bonus;
  // Worked out here once, so the label and the win record use the same amount.
  coins_ = CoinsFor(sizeMode, stars);
}

void GameOverWinWnd::SetTaskRed(int n) {
  ui::GComponent* view = GetView();
  auto* task = view ? view->GetChildAs<ui::GButton>("_TaskBtn") : nullptr;
  if (!task) return;
  if (ui::Controller* red = task->GetController("RedStatus")) red->SetSelectedIndex(n > 0 ? 1 : 0);
}

void GameOverWinWnd::OnOpen() {
  BaseWnd::OnOpen();
  leaving_ = false;
  resultDue_ = true;
  BlockTouch();
  // The record is begun before the view is touched, so it exists even if a child is missing below.
  // A challenge win records 0 stars but keeps its coins.
  KuvWinRecord::Begin(KuvLevelData::CurrentLevel(), KuvData::IsChallenge() ? 0 : stars_, coins_);
  MsgBus::PostTaskType(MsgId::CompleteTask, static_cast<int>(TaskType::KUV_Complete_Lv), 1, 1);
  ui::GComponent* view = GetView();
  std::weak_ptr<int> life = life_;

  if (ui::GObject* coins = view->GetChild("_CoinLab")) coins->SetText("+" + std::to_string(coins_));
  if (auto* task = view->GetChildAs<ui::GButton>("_TaskBtn")) {
    task->OnClick([](ui::EventContext&) { MsgBus::PostInt(MsgId::OpenTaskWnd, 1); });
    SetTaskRed(IntOrZero(MsgBus::PostNil(MsgId::GetTaskRed)));
  }
  if (auto* next = view->GetChildAs<ui::GButton>("_NextBtn")) {
    next->SetTextKey("继续");
    FitTitle(next);
    next->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnNext();
    });
  } else {
    engine::Log::Error("GameOverWinWnd 缺少子对象：_NextBtn");
  }
  const float inset = static_cast<float>(ScreenInfo::TopInsetUI());
  for (const char* name : kStarNames)
    if (ui::GObject* star = view->GetChild(name)) star->SetY(star->Y() + inset);

  const int level = KuvLevelData::CurrentLevel();
  auto* bar = view->GetChildAs<ui::GProgressBar>("_Bar");
  ui::GRoot* root = ui::GRoot::Current();
  if (!bar || !root) {
    engine::Log::Error("GameOverWinWnd 缺少子对象：_Bar");
    // With no bar to run, nothing later would lift the block set above, so it is lifted here and
    // "_NextBtn" can be pressed.
    UnblockTouch();
    return;
  }
  bar->SetMax(static_cast<float>(BoxLevels));
  bar->SetValue(static_cast<float>(BarStart(level)));
  const float end = static_cast<float>(BarEnd(level));
  std::weak_ptr<void> viewLife = view->LifeToken();
  // The bar waits 3 seconds and then moves for 1, so touch stays blocked for about 4 seconds. The
  // raw bar pointer is usable in these callbacks because both steps are tied to the view's life.
  root->Tweens().DelayedCall(BarWait).SetLife(viewLife).OnComplete([this, life, bar, end, viewLife](ui::GTweener&) {
    if (life.expired()) return;
    bar->TweenValue(end, BarTween).SetLife(viewLife).OnComplete([this, life, bar](ui::GTweener&) {
      if (life.expired() || !IsCreated()) return;
      UnblockTouch();
      // Only a level that is a multiple of twenty ends at 20, so only then does the star box open.
      if (bar->Value() >= static_cast<float>(BoxLevels)) OnBarFilled();
    });
  });
}

void GameOverWinWnd::OnBarFilled() {
  // The box is made once and reused; true marks it as the one opened by a full level bar.
  if (!box_) box_ = std::make_unique<OpenStarWnd>(true);
  std::weak_ptr<int> life = life_;
  box_->Setup([this, life] {
    if (!life.expired()) ShowAllStars();
  });
  box_->Open();
}

void GameOverWinWnd::ShowAllStars() {
  ui::GComponent* view = GetView();
  if (!view) return;
  // Makes all three stars visible, whatever number was earned.
  for (const char* name : kStarNames)
    if (ui::GObject* star = view->GetChild(name)) star->SetVisible(true);
}

void GameOverWinWnd::OnShown() {
  // Counted before the early return, so the stars are recorded even when there is no view to show
  // them in.
  KuvWinRecord::CountStars();
  ui::GRoot* root = ui::GRoot::Current();
  ui::GComponent* view = GetView();
  if (!root || !view) return;
  std::weak_ptr<int> life = life_;
  // Stops at three stars even if stars_ is larger. With 2 stars the first shows at once and the
  // second after 0.3 seconds.
  for (int i = 0; i < 3 && i < stars_; ++i) {
    if (i == 0) {
      ShowStar(0);
      continue;
    }
    root->Tweens().DelayedCall(kStarDelays[static_cast<std::size_t>(i)]).SetLife(view->LifeToken()).OnComplete(
        [this, life, i](ui::GTweener&) {
          if (!life.expired()) ShowStar(i);
        });
  }
  // An earlier firework is given back first, or its pointer would be overwritten and it could not
  // be released.
  ReleaseFirework();
  firework_ = Firework::Play();
}

void GameOverWinWnd::ShowStar(int index) {
  ui::GComponent* view = GetView();
  auto* star = view ? view->GetChildAs<ui::GComponent>(kStarNames[static_cast<std::size_t>(index)]) : nullptr;
  if (!star) return;
  if (auto* at = star->GetChildAs<ui::GComponent>("root")) {
    if (std::unique_ptr<EffectObject> fx = EffectObject::Load(kBurst)) {
      // AddChild takes ownership, so only a raw pointer is kept. The timer below is bound to the
      // effect's own life and does not fire on one already destroyed with its parent.
      auto* placed = static_cast<EffectObject*>(at->AddChild(std::move(fx)));
      placed->SetScale(kBurstScale, kBurstScale);
      placed->SetTouchable(false);
      placed->SetActive(true);
      if (ui::GRoot* root = ui::GRoot::Current())
        root->Tweens().DelayedCall(kBurstLife).SetLife(placed->LifeToken()).OnComplete([placed](ui::GTweener&) {
          placed->Dispose();
        });
    }
  }
  if (ui::Transition* show = star->GetTransition("show")) show->Play();
  MsgBus::PlayClipSound(kStarSounds[static_cast<std::size_t>(index)], 1);
}

void GameOverWinWnd::OnNext() {
  // A second press while the coins are flying would start another flight and another payment.
  if (leaving_ || !IsCreated()) return;
  leaving_ = true;
  BlockTouch();
  std::weak_ptr<int> life = life_;
  RewardFlight::Play(ScreenInfo::CenterPos(), CoinIconPos, CoinIcon(), "", RewardFlight::CoinIcons,
                     [this, life] {
                       // Comes before the life check, so the coins are paid even if the window is
                       // gone when the flight ends.
                       KuvWinRecord::PayCoins();
                       if (life.expired()) return;
                       ReleaseFirework();
                       if (!IsCreated()) return;
                       // Looked up before closing, because OnClose settles the win and the current
                       // level may then change. A negative result means no set was unlocked and
                       // the window closes directly.
                       const int set = KuvLevelData::SetUnlockedAtCurrentLevel();
                       if (set < 0) {
                         Close();
                         return;
                       }
                       if (!unlock_) unlock_ = std::make_unique<AutoUnlockWnd>();
                       // This window stays open beneath the announcement and closes when that one
                       // does.
                       unlock_->Setup(set, [this, life] {
                         if (!life.expired()) Close();
                       });
                       unlock_->Open();
                     });
}

void GameOverWinWnd::OnClose() {
  BaseWnd::OnClose();
  ReleaseFirework();
  // Settling and the follow-up message run once per opening; a close without an opening, or a
  // second one, stops here.
  if (!resultDue_) return;
  resultDue_ = false;
  leaving_ = false;
  // Settled before the message, so whatever opens next sees the finished win.
  KuvWinRecord::Settle();
  MsgBus::PostInt(MsgId::OpenPtGameWndOnOver, 1);
}

void GameOverWinWnd::ReleaseFirework() {
  // May be called repeatedly: the pointer is cleared after release, so the same firework is not
  // given back twice.
  if (!firework_) return;
  firework_->Release();
  firework_ = nullptr;
}

}  // namespace pl
