// The rewarded interstitial of the mobile-ads SDK: success on reward, failure when closed
// without one. An empty id never loads (the unit then stays loading).
#pragma once
#include "services/ads/RewardedAdUnit.h"

namespace pl {

class InterstitialVideoAds : public RewardedAdUnit {
public:
  InterstitialVideoAds(IMobileAds& sdk, std::vector<std::string> ids)
      : RewardedAdUnit(sdk, std::move(ids), FullScreenKind::RewardedInterstitial, true) {}
  const char* Kind() const override { return "InterstitialVideo"; }

protected:
  void WatchOutcome(IFullScreenAd& ad) override;
};

}  // namespace pl
