// The interstitial of the mobile-ads SDK. Every show event (opened, closed, show failed)
// counts as success; a shown ad that raises no event at all counts as finished after about
// 62 polls (the watchdog). A loaded ad older than 3000 s is dropped at the next poll or
// readiness test.
#pragma once
#include <memory>

#include "services/ads/AdUnit.h"

namespace pl {

class InterstitialAds : public AdUnit {
public:
  InterstitialAds(IMobileAds& sdk, std::vector<std::string> ids) : AdUnit(std::move(ids)), sdk_(sdk) {}

  void Load(bool fromPoll) override;
  void Destroy() override {}
  int Poll() override;
  void Show() override;
  const char* Kind() const override { return "Interstitial"; }
  // Expiry test, then loaded.
  bool IsReady();

  int Watchdog = -1;
  int LoadedAt = -1;

private:
  void StartLoad();
  void OnLoaded(std::shared_ptr<IFullScreenAd> ad);
  void OnShowEvent();

  IMobileAds& sdk_;
  std::shared_ptr<IFullScreenAd> ad_;
};

// The watchdog step shared by both interstitial units: lowers `watchdog` and answers true
// when a pending show should count as finished.
bool WatchdogExpired(int& watchdog, int baseResult);

}  // namespace pl
