// The rewarded ad of the mobile-ads SDK. Success once its impression or reward is recorded,
// even when closed early.
#pragma once
#include "services/ads/RewardedAdUnit.h"

namespace pl {

class VideoAds : public RewardedAdUnit {
public:
  VideoAds(IMobileAds& sdk, std::vector<std::string> ids)
      : RewardedAdUnit(sdk, std::move(ids), FullScreenKind::Rewarded, false) {}
  const char* Kind() const override { return "Video"; }

protected:
  void WatchOutcome(IFullScreenAd& ad) override;
};

}  // namespace pl
