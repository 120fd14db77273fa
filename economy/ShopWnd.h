// The shop (package "Game", component "ShopWnd"). Nothing is sold for money: every entry
// grants its contents when its button is pressed, after the reward icons have flown to the
// coin counter. Entries: the big pack of props, remove-ads, a rewarded video for coins and
// five coin packs whose amounts are the integers of their "title" texts (design data of the
// package). Closing without having taken anything offers the free-coins window.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "framework/store/PrefKeys.h"
#include "framework/ui/BaseWnd.h"

namespace ui {
class GComponent;
}

namespace pl {

struct PackProp {
  std::string_view key;  // stored count of the prop
  int defaultCount;      // what the count reads as before it was ever stored
  int amount;
  std::string_view icon;  // item of the "Game" package
};

// What the big pack grants (no coins), in the order of its cells "item1" .. "item4".
inline constexpr std::array<PackProp, 4> BigPackContents = {{
    {PrefKeys::Pass_Num, 1, 15, "zjm_shop_sb_tb_xyg"},
    {PrefKeys::Refash_Num, 3, 45, "zjm_shop_sb_tb_sx"},
    {PrefKeys::Bom_Num, 3, 45, "zjm_shop_sb_tb_zd"},
    {PrefKeys::Tip_Num, 3, 45, "zjm_shop_sb_tb_ts"},
}};

class ShopWnd : public BaseWnd {
public:
  static constexpr int CoinPackCount = 5;
  static constexpr float PanelDelay = 0.6f;
  static constexpr float ContentDelay = 0.55f;
  static constexpr float FreeCoinsDelay = 0.25f;

  ShopWnd();
  ~ShopWnd() override;

  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "ShopWnd"; }
  // The bottom banner only on the coin page.
  std::uint8_t GetAdsPos() const override;
  using BaseWnd::Close;
  void Close(std::function<void()> onClosed) override;

  // Selects a page of "_Model"; an unknown page is logged and ignored.
  void SetPage(int page);
  int Page() const;
  bool HasGranted() const { return hasGranted_; }
  // The coin amount of pack `index` (0-4) from its title, or -1 when the title is no integer.
  int PackAmount(int index) const;

  void OnBigLibao();
  void OnRemoveAds();
  void OnLookAds();
  void OnBuyItem(int index);

protected:
  bool UseBatching() const override { return false; }
  void OnOpen() override;

private:
  void Bind();
  void InitBigLibao();
  void InitRemoveAdsBtn();
  void InitLookAds();
  void InitItems();
  void PlayOpen();

  ui::GComponent* mainPanel_ = nullptr;
  ui::GComponent* content_ = nullptr;
  ui::Controller* model_ = nullptr;
  ui::GComponent* bigPack_ = nullptr;
  ui::GButton* removeAdsBtn_ = nullptr;
  ui::GComponent* lookAds_ = nullptr;
  std::array<ui::GComponent*, CoinPackCount> items_{};
  bool hasGranted_ = false;
  // Callbacks that outlive a call (delays, videos, flights) hold this weakly.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
