/*
 * Pays out a won stage. Setup fixes the stage and its coins, OnOpen clears the per-opening flags,
 * and a claim goes through Close, which flies the coins, books them and only then closes the
 * window. The doubled claim takes the same path after a successful video. flying_ bars a second
 * payout from the start of the flight until OnClose, where the callback given to Setup runs.
 */
#include "tileconnect/challenge/ChallengeWinWnd.h"

#include <algorithm>
#include <string>

#include "economy/RewardFlight.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"

namespace pl {

ChallengeWinWnd::ChallengeWinWnd() = default;
ChallengeWinWnd::~ChallengeWinWnd() = default;

void ChallengeWinWnd::Setup(int stage, std::function<void()> onClosed) {
  // An index out of range is clamped and then logged: stage 7 becomes 4 and pays 70 coins.
  stage_ = std::clamp(stage, 0, static_cast<int>(StageCoins.size()) - 1);
  if (stage_ != stage) engine::Log::Error("每日挑战没有这一关：" + std::to_string(stage));
  coins_ = StageCoins[static_cast<std::size_t>(stage_)];
  onClosed_ = std::move(onClosed);
}

// Doubled, 40 coins pay 100 because 80 is below the minimum, while 55 pay 110.
int ChallengeWinWnd::Payout() const { return doubled_ ? std::max(DoubledAtLeast, 2 * coins_) : coins_; }

void ChallengeWinWnd::OnOpen() {
  BaseWnd::OnOpen();
  doubled_ = false;
  videoAsked_ = false;
  flying_ = false;
  ui::GComponent* view = GetView();
  SetTitle("胜利！");
  if (ui::GObject* desc = view->GetChild("_DescLab"))
    desc->SetTextKeyFormat("STAGE{0}", {"-" + std::to_string(stage_ + 1)});
  if (ui::GObject* coins = view->GetChild("_CoinLab")) coins->SetText("x" + std::to_string(coins_));
  std::weak_ptr<int> life = life_;
  if (auto* claim = view->GetChildAs<ui::GButton>("_RewardClaimBtn")) {
    claim->SetTextKey("领取");
    claim->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) Close();
    });
  } else {
    engine::Log::Error("ChallengeWinWnd 缺少子对象：_RewardClaimBtn");
  }
  if (auto* twice = view->GetChildAs<ui::GButton>("_RewardClaimBtnx2")) {
    twice->SetTextKeyFormat("领取 x{0}", {"2"});
    twice->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnClaimDouble();
    });
  } else {
    engine::Log::Error("ChallengeWinWnd 缺少子对象：_RewardClaimBtnx2");
  }
}

void ChallengeWinWnd::OnClaimDouble() {
  // One video per win: a second press while it plays or the coins fly would ask again.
  if (videoAsked_ || flying_) return;
  videoAsked_ = true;
  std::weak_ptr<int> life = life_;
  MsgBus::ShowVideo([this, life](bool ok) {
    // The answer may come after the window has closed or a plain claim has begun; doubling would
    // then come too late.
    if (life.expired() || !IsCreated() || flying_) return;
    // A failed video lets the player ask again.
    videoAsked_ = false;
    if (!ok) return;
    doubled_ = true;
    Close();
  });
}

void ChallengeWinWnd::Close(std::function<void()> onClosed) {
  if (!IsCreated() || flying_) return;
  flying_ = true;
  BlockTouch();
  std::weak_ptr<int> life = life_;
  // Copied now, so the landing callback can pay without reading members of a window that may be
  // gone.
  const int amount = Payout();
  const int stage = stage_;
  RewardFlight::Play(ScreenInfo::CenterPos(), CoinIconPos, CoinIcon(), "", RewardFlight::CoinIcons,
                     [this, life, amount, stage, onClosed = std::move(onClosed)]() mutable {
                       // The coins are the player's even when the window went meanwhile.
                       MsgBus::InCome(amount, "挑战胜利：" + std::to_string(stage));
                       if (life.expired()) return;
                       BaseWnd::Close(std::move(onClosed));
                     });
}

void ChallengeWinWnd::OnClose() {
  const bool wasOpen = IsCreated();
  BaseWnd::OnClose();
  flying_ = false;
  if (!wasOpen) return;
  // Once per opening: the callback may open windows, even this one again.
  std::function<void()> action = std::move(onClosed_);
  // A moved-from std::function has no specified content, so it is emptied explicitly.
  onClosed_ = nullptr;
  if (action) action();
}

}  // namespace pl
