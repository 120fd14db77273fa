// The buy-props window ("BuyToolsWnd" of package "Game"): for one prop kind (its "_Model"
// page: 0 pass, 1 shuffle, 2 bomb, 3 hint) it sells three units for coins ("_CoinBuyBtn";
// short of coins it opens the shop) or one unit for a rewarded video ("_LookAdsBtn"). A tap
// on the blank does not close it; closing runs the callback given to Setup.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/BaseWnd.h"

namespace pl {

class BuyToolsWnd : public BaseWnd {
public:
  static constexpr int UnsetPrice = 800;

  BuyToolsWnd();
  ~BuyToolsWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "BuyToolsWnd"; }

  // Call before Open(): the kind shown (0..3) and what closing runs.
  void Setup(int kind, std::function<void()> onClose);
  // The grant: 3 units of the shown kind when bought, 1 after a video; then the window closes.
  void InCome(bool isBuy);
  void OnCoinBuy();
  void OnLookAds();

  int Kind() const { return kind_; }
  int Price() const { return price_; }

protected:
  bool BlankCloses() const override { return false; }
  void OnOpen() override;
  void OnClose() override;

private:
  bool ValidKind() const { return kind_ >= 0 && kind_ <= 3; }
  void ShowKind();

  int kind_ = -1;
  int price_ = UnsetPrice;
  // One grant per opening: a second tap while the window closes buys nothing more.
  bool granted_ = false;
  std::function<void()> onClose_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
