// The rewarded interstitial of the mobile-ads SDK: success on reward, failure when closed
// without one. An empty id never loads (the unit then stays loading).
#pragma once
#include <memory>

#include "services/ads/AdUnit.h"

namespace pl {

class InterstitialVideoAds : public AdUnit {
public:
  InterstitialVideoAds(IMobileAds& sdk, std::vector<std::string> ids) : AdUnit(std::move(ids)), sdk_(sdk) {}

  float GetRetryDelay() const override { return 20.0f; }
  void Load(bool fromPoll) override;
  void Destroy() override {}
  int Poll() override;
  void Show() override;
  const char* Kind() const override { return "InterstitialVideo"; }

  int LoadedAt = -1;

private:
  void StartLoad();
  void OnLoaded(std::shared_ptr<IFullScreenAd> ad);
  void Drop();

  IMobileAds& sdk_;
  std::shared_ptr<IFullScreenAd> ad_;
};

}  // namespace pl
