// The once-a-day coin gift (package "Collar", component "DayRewardWnd"): 50, 60, 70 coins by
// the count of earlier claims, or 200, 240, 280 after a rewarded video. Closing it in any way
// pays: the day is stored at once, the coins fly and the claim count grows when they land.
#pragma once
#include <array>
#include <memory>

#include "framework/ui/GiftClaim.h"
#include "framework/ui/BaseWnd.h"

namespace pl {

class DayRewardWnd : public BaseWnd {
public:
  static constexpr std::array<int, 3> FreeAmounts{50, 60, 70};
  static constexpr std::array<int, 3> VideoAmounts{200, 240, 280};

  // The free and the video amount after `claims` earlier claims.
  static int FreeAmount(int claims);
  static int VideoAmount(int claims);

  std::string PackageName() const override { return "Collar"; }
  std::string ComponentName() const override { return "DayRewardWnd"; }
  // Its frame and pictures are drawn from the "Game" package, which is added first.
  void Open() override;
  void Close(std::function<void()> onClosed) override;
  using BaseWnd::Close;

  void OnLookAds();
  bool IsPaying() const { return claim_.Paying(); }
  bool VideoWatched() const { return videoWatched_; }

protected:
  void OnOpen() override;

private:
  void Pay();

  int claims_ = 0;
  bool videoWatched_ = false;
  GiftClaim claim_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pl
