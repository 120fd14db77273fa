/*
 * Shows the result of a game and leads out of it by a fixed chain. SetScore needs the open view
 * for its labels and also sets the coins that Leave pays. Leave locks the window, records the
 * choice and starts the coin flight; when that reports back, the coins are paid and the window
 * closes. OnClose then releases the firework and runs the chosen outcome after the interstitial
 * answers.
 */
#include "blockpuzzle/windows/ElsGameOverWnd.h"

#include <utility>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/Firework.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GProgressBar.h"
#include "ui/GRoot.h"
#include "ui/GTextField.h"
#include "ui/GTween.h"

namespace pl {
namespace {

constexpr float kFlightScale = 1.6f;
constexpr int kFlightIcons = 8;  // nine icons
constexpr int kFlightSpread = 150;

}  // namespace

ElsGameOverWnd::ElsGameOverWnd() = default;

ElsGameOverWnd::~ElsGameOverWnd() { StopFirework(); }

// Each bound belongs to the higher step: 399 gives 10, 400 gives 30 and 1200 gives 50.
int ElsGameOverWnd::CoinsFor(int score) { return score < 400 ? 10 : score < 1200 ? 30 : 50; }

void ElsGameOverWnd::SetOutcomes(std::function<void()> restart, std::function<void()> home) {
  onRestart_ = std::move(restart);
  onHome_ = std::move(home);
}

void ElsGameOverWnd::OnOpen() {
  BaseWnd::OnOpen();
  choice_ = ClooseStatus::Restart;
  leaving_ = false;
  ui::GComponent* view = GetView();
  std::weak_ptr<int> life = life_;
  // A missing button is logged and skipped, so the others still work. The actions may capture
  // this, hence the life check before each call.
  auto bind = [&](const char* name, std::function<void()> action) {
    auto* b = view->GetChildAs<ui::GButton>(name);
    if (!b) {
      engine::Log::Error(std::string("1010GameOverWnd 缺少子对象：") + name);
      return;
    }
    if (auto* t = b->GetChildAs<ui::GTextField>("title")) t->SetAutoSize(ui::AutoSize::Shrink);
    b->OnClick([life, action = std::move(action)](ui::EventContext&) {
      if (!life.expired()) action();
    });
  };
  bind("_RestatBtn", [this] { Leave(ClooseStatus::Restart); });
  bind("_HomeBtn", [this] { Leave(ClooseStatus::HOME); });
  bind("_StarBtn", [] { MsgBus::PostNil(MsgId::SendGood); });
  if (ui::GObject* star = view->GetChild("_StarBtn")) {
    star->SetVisible(ScreenInfo::HasStorePage());
    // Alone on its row, the share button takes the middle of the two places.
    if (ui::GObject* share = view->GetChild("_ShareBtn"); share && !star->Visible())
      share->SetX((star->X() + share->X()) / 2);
  }
  bind("_ShareBtn", [] { MsgBus::PostNil(MsgId::OnShare); });
  // The pointer doubles as the flag that a firework is running, so a second one is not started
  // over it.
  if (!firework_) {
    firework_ = Firework::Play();
    MsgBus::PlayClipSound(FireworkSound, 1);
  }
}

void ElsGameOverWnd::SetScore(int score, int best, int bestAtStart) {
  (void)bestAtStart;  // the window shows the best as it stands now
  // Set before the view is checked, so the payment does not depend on the labels being there.
  coins_ = CoinsFor(score);
  ui::GComponent* view = GetView();
  if (!view) return;
  if (ui::GObject* bestLab = view->GetChild("_BestLab")) bestLab->SetText(std::to_string(best));
  if (ui::GObject* coins = view->GetChild("_CoinLab")) {
    std::string text = "+";
    text += std::to_string(coins_);
    coins->SetText(text);
  }
  auto* tip = view->GetChildAs<ui::GComponent>("_TipCom");
  auto* bar = tip ? tip->GetChildAs<ui::GProgressBar>("_ScoreLab") : nullptr;
  ui::GRoot* root = ui::GRoot::Current();
  if (!bar || !root) {
    engine::Log::Error("1010GameOverWnd 缺少子对象：_TipCom/_ScoreLab");
    return;
  }
  bar->SetMax(static_cast<float>(score));
  bar->SetValue(0);
  std::weak_ptr<void> barLife = bar->LifeToken();
  const float to = static_cast<float>(score);
  // The count starts after 0.65 s and ends at 1.15 s. The callback holds a plain pointer to the
  // bar, so barLife ties both the delay and the tween to the bar's lifetime.
  root->Tweens().DelayedCall(ScoreDelay).SetLife(barLife).OnComplete([bar, to, barLife](ui::GTweener&) {
    bar->TweenValue(to, ScoreTween).SetLife(barLife).OnStart([](ui::GTweener&) {
      MsgBus::PlayClipSound(ScoreSound, 1);
    });
  });
}

void ElsGameOverWnd::Leave(ClooseStatus choice) {
  // The first choice wins: a second tap during the coin flight would otherwise pay again.
  if (leaving_ || !IsCreated()) return;
  leaving_ = true;
  choice_ = choice;
  BlockTouch();
  std::weak_ptr<int> life = life_;
  const int coins = coins_;
  auto paid = [this, life, coins] {
    // Paid before the life check and from a copy of the amount, so the coins arrive even if the
    // window has gone during the flight.
    MsgBus::InCome(coins, "1010结算面板" + std::to_string(coins));
    if (!life.expired() && IsCreated()) Close();
  };
  // When the post returns false, paid is called directly; otherwise the blocked window would
  // neither pay nor close.
  if (!MsgBus::PostCbVec2Img(MsgId::PlayLoopBeizer, ScreenInfo::CenterPos(), CoinIconPos, paid, CoinIcon(),
                             kFlightScale, "", kFlightIcons, kFlightSpread))
    paid();
}

void ElsGameOverWnd::StopFirework() {
  if (!firework_) return;
  firework_->Release();
  firework_ = nullptr;
}

void ElsGameOverWnd::OnClose() {
  BaseWnd::OnClose();
  StopFirework();
  // A close that did not come from Leave shows no interstitial and runs no outcome.
  if (!leaving_) return;
  leaving_ = false;
  std::function<void()> outcome = choice_ == ClooseStatus::HOME ? onHome_ : onRestart_;
  // The callback owns a copy of the outcome and does not touch the window, which may be gone by
  // then. Its argument is ignored, so the outcome runs whatever the answer.
  MsgBus::ShowInterstitial([outcome](bool) {
    if (outcome) outcome();
  });
}

}  // namespace pl
