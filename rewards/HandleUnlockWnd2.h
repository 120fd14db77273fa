// Early unlock of a picture set (package "Game", component "HandleUnlockWnd2"): "_BuyBtn"
// pays the price and runs the unlock, or opens the shop when coins are short; "_LookAdsBtn"
// (enabled while a video is ready) grants 100 coins after a video and leaves the window open.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/BaseWnd.h"

namespace pl {

class HandleUnlockWnd2 : public BaseWnd {
public:
  static constexpr int VideoCoins = 100;

  HandleUnlockWnd2();
  ~HandleUnlockWnd2() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "HandleUnlockWnd2"; }
  bool OnUpdate(float elapsedMs) override;

  // `lv` is kept for the callers' sake and not used.
  void Show(const std::string& icon, int coin, int lv, std::function<void()> cb);
  int Price() const { return price_; }

  void OnBuy();
  void OnLookAds();

protected:
  void OnOpen() override;

private:
  int price_ = 0;
  std::function<void()> onUnlock_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
