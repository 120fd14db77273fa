/*
 * Hands the coin module factories instead of finished objects, so no window or countdown is built
 * until a factory is called. Each window kind gets its own lambda, and one more prepares the
 * sign-in state and the countdowns. The day-gift module is made directly by its own function.
 */
#include "rewards/RewardsSetup.h"

#include <vector>

#include "economy/CoinMgr.h"
#include "rewards/DayRewardModule.h"
#include "rewards/OnlineInAppTimer.h"
#include "rewards/OnlineInAppWnd.h"
#include "rewards/OnlineRewardTimer.h"
#include "rewards/OnlineRewardWnd.h"
#include "rewards/SignWnd.h"
#include "rewards/SpinWnd.h"

namespace pl {

void SetUpRewardWindows(CoinMgr& coins) {
  using W = CoinMgr::RewardWnd;
  // The lambdas capture nothing, so they may outlive this call; each call gives its caller a new
  // window to own.
  coins.SetRewardWndFactory(W::Sign, [] { return std::unique_ptr<BaseWnd>(std::make_unique<SignWnd>()); });
  coins.SetRewardWndFactory(W::OnlineReward, [] {
    auto wnd = std::make_unique<OnlineRewardWnd>();
    wnd->SetCoins(OnlineRewardWnd::DefaultCoins);
    return std::unique_ptr<BaseWnd>(std::move(wnd));
  });
  coins.SetRewardWndFactory(W::OnlineInApp, [] { return std::unique_ptr<BaseWnd>(std::make_unique<OnlineInAppWnd>()); });
  coins.SetRewardWndFactory(W::Spin, [] { return std::unique_ptr<BaseWnd>(std::make_unique<SpinWnd>()); });
  // Runs when the coin module starts: the sign-in day is read then, and the countdowns begin.
  coins.SetCountdownFactory([] {
    // Without this load LastSignDay stays 0, and a gift claimed in an earlier run would not be
    // recognised by SignWnd::IsDue.
    SignWnd::LoadSignDay();
    std::vector<std::unique_ptr<ITickable>> countdowns;
    countdowns.push_back(std::make_unique<OnlineRewardTimer>());
    countdowns.push_back(std::make_unique<OnlineInAppTimer>());
    return countdowns;
  });
}

std::unique_ptr<IModule> CreateDayRewardModule() { return std::make_unique<DayRewardModule>(); }

}  // namespace pl
