/*
 * Shows the gift's coin amount and the running countdown, and turns both buttons into one payment.
 * The plain button closes at once, while the triple button first raises the multiplier through a
 * video. Close hands GiftClaim two actions, paying and really closing, and Pay calls Close again
 * when its flight lands.
 */
#include "rewards/OnlineRewardWnd.h"

#include <string>

#include "economy/RewardFlight.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/BlockEffect.h"
#include "rewards/OnlineRewardTimer.h"
#include "rewards/RewardText.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"

namespace pl {
namespace {

// Does nothing when the view, "_LockTime" or its title is absent, so it can be called on every
// tick.
void ShowCountdown(ui::GComponent* view, CountdownText& countdown, double remainingMs) {
  auto* lock = view ? view->GetChildAs<ui::GComponent>("_LockTime") : nullptr;
  ui::GObject* title = lock ? lock->GetChild("title") : nullptr;
  if (!title) return;
  countdown.Tick([title](const std::string& text) { title->SetText(text); }, static_cast<std::int64_t>(remainingMs), 0);
}

}  // namespace

void OnlineRewardWnd::OnOpen() {
  BaseWnd::OnOpen();
  SetTitle("在线礼包");
  multiplier_ = 1;
  claim_.Reset();
  MsgBus::PlayClipSound("通用-礼包奖励", 1);
  ui::GComponent* view = GetView();
  std::weak_ptr<int> life = life_;
  if (auto* claim = view->GetChildAs<ui::GButton>("_ClaimBtn")) {
    claim->SetTextKey("领取");
    claim->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) Close();
    });
  }
  if (auto* triple = view->GetChildAs<ui::GButton>("_ClaimBtnx2")) {
    // The label shows the tripled amount itself: 40 coins give "x120".
    triple->SetTitle(WithNumber("x", coins_ * Tripled));
    triple->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnClaimTriple();
    });
  }
  if (ui::GObject* label = view->GetChild("_CoinLabel")) label->SetText(WithNumber("x", coins_));
  BlockEffect::Attach(view);
  // A fresh CountdownText, filled at once, so the label is right before the first tick.
  countdown_ = CountdownText();
  ShowCountdown(view, countdown_, OnlineRewardTimer::Remaining());
}

bool OnlineRewardWnd::OnUpdate(float elapsedMs) {
  BaseWnd::OnUpdate(elapsedMs);
  if (IsCreated()) ShowCountdown(GetView(), countdown_, OnlineRewardTimer::Remaining());
  return true;
}

void OnlineRewardWnd::OnClaimTriple() {
  claim_.AskVideo(*this, [this] { multiplier_ = Tripled; });
}

void OnlineRewardWnd::Close(std::function<void()> onClosed) {
  // The second lambda holds onClosed by reference, so it is valid only while this call runs.
  claim_.Close(*this, [this] { Pay(); }, [&] { BaseWnd::Close(std::move(onClosed)); });
}

void OnlineRewardWnd::Pay() {
  BlockTouch();
  // The amount is fixed before the flight starts: 40 * 3 = 120 after a video, else 40.
  const int amount = coins_ * multiplier_;
  std::weak_ptr<int> life = life_;
  RewardFlight::Play(ScreenInfo::CenterPos(), CoinIconPos, CoinIcon(), "", RewardFlight::CoinIcons,
                     [this, life, amount] {
                       // The income is booked before the window is looked at, so the coins do not
                       // depend on the window still being there.
                       MsgBus::InCome(amount, WithNumber("在线奖励=>", amount));
                       if (!life.expired() && IsCreated()) Close();
                     });
}

}  // namespace pl
