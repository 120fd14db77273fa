/*
 * Sells one unlock for coins and offers a video that earns coins towards it. Show supplies the
 * price, the icon and the unlock callback, and needs an existing view to display them. OnBuy
 * checks the balance, takes the coins, runs the callback and closes; the video path never unlocks
 * anything itself.
 */
#include "rewards/HandleUnlockWnd2.h"

#include "economy/RewardFlight.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "services/ads/RXUtilsAds.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"

namespace pl {

HandleUnlockWnd2::HandleUnlockWnd2() = default;
HandleUnlockWnd2::~HandleUnlockWnd2() = default;

void HandleUnlockWnd2::OnOpen() {
  BaseWnd::OnOpen();
  SetTitle("元素解锁");
  ui::GComponent* view = GetView();
  std::weak_ptr<int> life = life_;
  if (auto* look = view->GetChildAs<ui::GButton>("_LookAdsBtn")) {
    look->SetTextKey("免费[大]");
    look->ClearListeners(ui::EventType::Click);
    look->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnLookAds();
    });
  }
  if (auto* buy = view->GetChildAs<ui::GButton>("_BuyBtn")) {
    // Click handlers already on the button are dropped first, so one click cannot run OnBuy twice.
    buy->ClearListeners(ui::EventType::Click);
    buy->OnClick([this, life](ui::EventContext&) {
      if (!life.expired()) OnBuy();
    });
  } else {
    engine::Log::Error("HandleUnlockWnd2 缺少子对象：_BuyBtn");
  }
}

bool HandleUnlockWnd2::OnUpdate(float elapsedMs) {
  const bool alive = BaseWnd::OnUpdate(elapsedMs);
  if (ui::GComponent* view = GetView())
    if (auto* look = view->GetChildAs<ui::GButton>("_LookAdsBtn")) look->SetEnabled(RXUtilsAds::CanLookVideo());
  return alive;
}

void HandleUnlockWnd2::Show(const std::string& icon, int coin, int, std::function<void()> cb) {
  // Price and callback are stored before the view is looked up, so they are set even when there is
  // nothing to draw on.
  price_ = coin;
  onUnlock_ = std::move(cb);
  ui::GComponent* view = GetView();
  if (!view) return;
  if (ui::GObject* i = view->GetChild("icon")) i->SetIcon(icon);
  if (ui::GObject* buy = view->GetChild("_BuyBtn")) buy->SetText(std::to_string(price_));
}

void HandleUnlockWnd2::OnBuy() {
  IMsgResult* balance = MsgBus::PostNil(MsgId::GetCoin);
  // No answer counts as too few coins. With a price of 300, a balance of 299 opens the shop and
  // spends nothing, while 300 goes on to pay.
  if (!balance || balance->AsInt() < price_) {
    MsgBus::PostInt(MsgId::OpenShop, 1);
    return;
  }
  IMsgResult* paid = MsgBus::PostInt(MsgId::UseCoin, price_);
  // An answer other than 1 means the coins were not taken, so nothing is unlocked and the window
  // stays open.
  if (!paid || paid->AsInt() != 1) return;
  if (onUnlock_) onUnlock_();
  Close();
}

void HandleUnlockWnd2::OnLookAds() {
  std::weak_ptr<int> life = life_;
  MsgBus::ShowVideo([this, life](bool ok) {
    // The window must still be open when the video ends. Once the flight has started, its callback
    // uses nothing of the window, so closing does not lose the coins.
    if (!ok || life.expired() || !IsCreated()) return;
    RewardFlight::Play(ScreenInfo::CenterPos(), CoinIconPos, CoinIcon(), "", RewardFlight::CoinIcons, [] {
      MsgBus::InCome(VideoCoins, "解锁主题 :" + std::to_string(VideoCoins));
    });
  });
}

}  // namespace pl
