/*
 * Shows the day gift, with amounts chosen by the stored claim count, and pays it on the way out.
 * Both closing by button and closing by code go through claim_, which is handed Pay and the real
 * window close. Pay records the day and starts the coin flight; the landing credits the coins,
 * stores the new count and calls Close again.
 */
#include "rewards/DayRewardWnd.h"

#include <string>

#include "economy/RewardFlight.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/time/CalendarGuard.h"
#include "framework/time/DateUtil.h"
#include "rewards/RewardText.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl {
namespace {

const std::string kClaimsKey(PrefKeys::DayRewardWndKey);
const std::string kDayKey(PrefKeys::DayRewardWndDayTime);
constexpr const char* kSound = "通用-礼包奖励";

// Wraps a count into 0 to 2, so 4 gives 1. The added 3 covers negative counts, whose remainder is
// negative: -1 gives (-1 + 3) % 3 = 2.
std::size_t Slot(int claims) { return static_cast<std::size_t>(((claims % 3) + 3) % 3); }

}  // namespace

int DayRewardWnd::FreeAmount(int claims) { return FreeAmounts[Slot(claims)]; }
int DayRewardWnd::VideoAmount(int claims) { return VideoAmounts[Slot(claims)]; }

void DayRewardWnd::Open() {
  if (ui::GRoot* root = ui::GRoot::Current()) root->Packages().AddPackage("UI/Game");
  BaseWnd::Open();
}

void DayRewardWnd::OnOpen() {
  BaseWnd::OnOpen();
  // The module reuses one window object, so a video watched in an earlier opening must not raise
  // this payment.
  videoWatched_ = false;
  claim_.Reset();
  claims_ = PlayerPrefsMgr::GetInt(kClaimsKey, 0);
  const std::string r = std::to_string(FreeAmount(claims_));
  const std::string v = std::to_string(VideoAmount(claims_));
  ui::GComponent* view = GetView();
  if (ui::GObject* amount = view->GetChild("_DescLabel2")) amount->SetText(r);
  if (ui::GObject* free = view->GetChild("_DescLabel3")) free->SetTextKey("免费钻石！");
  if (ui::GObject* tomorrow = view->GetChild("_DescLabel")) {
    // After slot 2 the free amount wraps from 70 back to 50; on that day the label names no
    // amount.
    if (Slot(claims_) == 2) tomorrow->SetTextKey("明天超级大奖励");
    else tomorrow->SetTextKeyFormat("明天可领{0}金币", {std::to_string(FreeAmount(claims_ + 1))});
  }
  // The handlers hold a plain pointer to the window. life_ dies with the window, so an expired
  // life means the pointer must not be used.
  std::weak_ptr<int> life = life_;
  if (auto* look = view->GetChildAs<ui::GButton>("_LookAdsBtn")) {
    look->SetTitle(v);
    look->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnLookAds();
    });
  } else {
    engine::Log::Error("DayRewardWnd 缺少子对象：_LookAdsBtn");
  }
  if (auto* claim = view->GetChildAs<ui::GButton>("_ClaimBtn")) {
    claim->SetTitle(r);
    claim->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) Close();
    });
  } else {
    engine::Log::Error("DayRewardWnd 缺少子对象：_ClaimBtn");
  }
  SetTitle("每日礼包");
  MsgBus::PlayClipSound(kSound, 1);
}

void DayRewardWnd::OnLookAds() {
  // Watching a video pays nothing by itself; it sets the flag that Pay reads when the window
  // closes.
  claim_.AskVideo(*this, [this] { videoWatched_ = true; });
}

void DayRewardWnd::Close(std::function<void()> onClosed) {
  claim_.Close(*this, [this] { Pay(); }, [&] { BaseWnd::Close(std::move(onClosed)); });
}

void DayRewardWnd::Pay() {
  BlockTouch();
  MsgBus::PlayClipSound(kSound, 1);
  // The day is taken before the coins land: a second opening today shows nothing.
  PlayerPrefsMgr::SetInt(kDayKey, DateUtil::DayOfYear(), true);
  CalendarGuard::MarkPaidToday();
  const int amount = videoWatched_ ? VideoAmount(claims_) : FreeAmount(claims_);
  // The landing works on copies, so it can credit the coins and store the count even if the window
  // is gone by then; just the closing call needs it alive.
  const int claims = claims_;
  std::weak_ptr<int> life = life_;
  RewardFlight::Play(ScreenInfo::CenterPos(), CoinIconPos, CoinIcon(), "", RewardFlight::CoinIcons,
                     [this, life, amount, claims] {
                       MsgBus::InCome(amount, WithNumber("每天奖励：", amount));
                       PlayerPrefsMgr::SetInt(kClaimsKey, claims + 1, true);
                       if (!life.expired() && IsCreated()) Close();
                     });
}

}  // namespace pl
