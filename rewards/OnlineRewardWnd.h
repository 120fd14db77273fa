// The online gift (package "Game", component "OnlineRewardWnd"): 40 coins, three times that
// after a rewarded video, with the online countdown shown beside it. Closing it pays.
#pragma once
#include <memory>

#include "framework/ui/GiftClaim.h"
#include "framework/time/CountdownText.h"
#include "framework/ui/BaseWnd.h"

namespace pl {

class OnlineRewardWnd : public BaseWnd {
public:
  static constexpr int DefaultCoins = 40;
  static constexpr int Tripled = 3;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "OnlineRewardWnd"; }
  bool OnUpdate(float elapsedMs) override;
  void Close(std::function<void()> onClosed) override;
  using BaseWnd::Close;

  void SetCoins(int coins) { coins_ = coins; }
  int Coins() const { return coins_; }
  int Multiplier() const { return multiplier_; }
  void OnClaimTriple();

protected:
  void OnOpen() override;

private:
  void Pay();

  int coins_ = DefaultCoins;
  int multiplier_ = 1;
  GiftClaim claim_;
  CountdownText countdown_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
