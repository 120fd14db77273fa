// Owner of the coin balance ("RXCoin"): every other part reads, spends and earns coins only
// through its messages (GetCoin, UseCoin, InCome; RefashCoin tells the windows). It also keeps
// the first-login stamp, loads the remove-ads flag at start and opens the shop and the
// free-coins window it owns.
//
//   if (MsgBus::PostInt(MsgId::UseCoin, 60)->AsInt() == 0) MsgBus::PostInt(MsgId::OpenShop, 1);
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/GameModule.h"
#include "framework/core/ITickable.h"
#include "framework/ui/BaseWnd.h"

namespace pl {

class ShopWnd;
class FreeCoinsWnd;

class CoinMgr : public GameModule, public ITickable {
public:
  static constexpr int DefaultCoin = 100;
  static constexpr int FreeCoins = 110;

  // Day of the year (1-366) and hour of the app's very first start; 0 in every later run.
  static inline int FirstLoginDay = 0;
  static inline int FirstLoginHour = 0;

  CoinMgr();
  ~CoinMgr() override;

  void InitMgr() override;
  bool OnUpdate(float elapsedMs) override;

  // The coins one rewarded video grants (shop, free-coins window, tasks, online rewards, jigsaw).
  static int FreeCoinsAmount() { return FreeCoins; }
  // False only within two hours of the very first start, on its day.
  static bool IsFirstLoginWindowOver();
  static bool IsFirstLoginWindowOver(int dayOfYear, int hour);

  int Balance() const { return balance_; }
  ShopWnd* Shop() const { return shop_.get(); }
  FreeCoinsWnd* FreeCoinsWindow() const { return freeCoins_.get(); }

  // The fifty-star window OpenStarWnd opens: made by the factory on first use and kept. The
  // game that owns the window sets it; without one the message is only logged.
  void SetStarWndFactory(std::function<std::unique_ptr<BaseWnd>()> f);
  BaseWnd* StarWindow() const { return starWnd_.get(); }

  // The reward windows its messages open (OpenSignWnd, OpenOnlineRewardWnd, OpenOnlineInAppWnd,
  // OpenSpinWnd): made by their factory on first use and kept. The rewards part sets them;
  // without one the message is only logged.
  enum class RewardWnd : int { Sign, OnlineReward, OnlineInApp, Spin, Count };
  using WndFactory = std::function<std::unique_ptr<BaseWnd>()>;
  void SetRewardWndFactory(RewardWnd which, WndFactory f);
  BaseWnd* RewardWindow(RewardWnd which) const { return rewardWnds_[Index(which)].get(); }
  // The online-gift countdowns: made when the module starts, ticked with it.
  void SetCountdownFactory(std::function<std::vector<std::unique_ptr<ITickable>>()> f);

private:
  void StampFirstLogin();
  void SetBalance(int value);
  IMsgResult* OnUseCoin(IMsg* msg);
  IMsgResult* OnInCome(IMsg* msg);
  IMsgResult* OnOpenShop(IMsg* msg);
  IMsgResult* OnCloseShop();
  IMsgResult* OnOpendShop() const;
  IMsgResult* OnOpenFreeCoins();
  void OnOpenStarWnd();
  void OpenRewardWnd(RewardWnd which, const char* name);
  static constexpr std::size_t Index(RewardWnd w) { return static_cast<std::size_t>(w); }

  int balance_ = DefaultCoin;
  std::unique_ptr<ShopWnd> shop_;
  std::unique_ptr<FreeCoinsWnd> freeCoins_;
  std::function<std::unique_ptr<BaseWnd>()> starWndFactory_;
  std::unique_ptr<BaseWnd> starWnd_;
  static constexpr std::size_t kRewardWnds = static_cast<std::size_t>(RewardWnd::Count);
  std::array<WndFactory, kRewardWnds> rewardFactories_{};
  std::array<std::unique_ptr<BaseWnd>, kRewardWnds> rewardWnds_{};
  std::function<std::vector<std::unique_ptr<ITickable>>()> countdownFactory_;
  std::vector<std::unique_ptr<ITickable>> countdowns_;
  // Shops closed by CloseShop, kept until their hide animation has ended.
  std::vector<std::unique_ptr<ShopWnd>> closingShops_;
};

}  // namespace pl
