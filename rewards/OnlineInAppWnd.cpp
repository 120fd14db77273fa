/*
 * Offers the starter pack beside a running countdown and grants it once. A press starts four
 * reward flights, whose landings credit coins, hints, bombs and shuffles separately. The coin
 * landing also marks the pack claimed and closes the window.
 */
#include "rewards/OnlineInAppWnd.h"

#include <string>

#include "economy/RewardFlight.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "rewards/OnlineInAppTimer.h"
#include "rewards/PropStock.h"
#include "rewards/RewardPoint.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"

namespace pl {
namespace {

void ShowCountdown(ui::GComponent* view, CountdownText& countdown) {
  auto* lock = view ? view->GetChildAs<ui::GComponent>("_LockTime") : nullptr;
  ui::GObject* title = lock ? lock->GetChild("title") : nullptr;
  if (!title) return;
  countdown.Tick([title](const std::string& text) { title->SetText(text); },
                 static_cast<std::int64_t>(OnlineInAppTimer::Remaining()), 0);
}

}  // namespace

void OnlineInAppWnd::OnOpen() {
  BaseWnd::OnOpen();
  SetTitle("新手礼包![大]");
  granting_ = false;
  ui::GComponent* view = GetView();
  // A fresh object keeps text state from an earlier opening out of this one, and the call below
  // fills the label before the first update.
  countdown_ = CountdownText();
  ShowCountdown(view, countdown_);
  auto* buy = view->GetChildAs<ui::GButton>("_InAppBtn");
  if (!buy) {
    engine::Log::Error("OnlineInAppWnd 缺少子对象：_InAppBtn");
    return;
  }
  buy->SetTextKey("领取");
  buy->SetEnabled(!OnlineInAppTimer::IsClaimed());
  std::weak_ptr<int> life = life_;
  buy->OnClick([this, life](ui::EventContext&) {
    if (!life.expired()) OnInApp();
  });
}

bool OnlineInAppWnd::OnUpdate(float elapsedMs) {
  BaseWnd::OnUpdate(elapsedMs);
  if (IsCreated()) ShowCountdown(GetView(), countdown_);
  return true;
}

void OnlineInAppWnd::OnInApp() {
  // Once ever: a pack already taken (in this run or an earlier one) is not granted again.
  if (granting_ || OnlineInAppTimer::IsClaimed() || !IsCreated()) return;
  // The claimed flag changes only when the coins land, so this one stops a second press from
  // starting another grant in the meantime.
  granting_ = true;
  BlockTouch();
  ui::GComponent* view = GetView();
  auto from = [view](const char* name) { return IconCentreOf(view->GetChild(name)); };
  std::weak_ptr<int> life = life_;
  RewardFlight::Play(from("_Item1"), CoinIconPos, CoinIcon(), "", RewardFlight::CoinIcons, [this, life] {
    // Coins and claim mark come before the window check, so a window closed during the flight
    // still pays and still uses up the offer.
    MsgBus::PostInt(MsgId::InCome, Coins);
    OnlineInAppTimer::MarkClaimed();
    if (life.expired() || !IsCreated()) return;
    granting_ = false;
    Close();
  });
  // The count passed to the flight is one below the grant, but the landing adds the full Hints.
  // These callbacks capture nothing, so they do not depend on the window; the bombs and shuffles
  // below work alike.
  RewardFlight::Play(from("_Item2"), CoinIconPos, CoinIcon(), "ui://Game/jiangli_tubiao_tishi_2", Hints - 1,
                     [] { PropStock::AddHints(Hints); });
  RewardFlight::Play(from("_Item3"), CoinIconPos, CoinIcon(), "ui://Game/jiangli_tubiao_zhadan_2", Bombs - 1,
                     [] { PropStock::AddBombs(Bombs); });
  RewardFlight::Play(from("_Item4"), CoinIconPos, CoinIcon(), "ui://Game/jiangli_tubiao_xiayiguan_2", Shuffles - 1,
                     [] { PropStock::AddShuffles(Shuffles); });
}

}  // namespace pl
