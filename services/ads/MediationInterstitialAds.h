// The fallback interstitial on the mediation SDK: its show events count as success like the
// primary's, with the same watchdog. Loads do not use an id.
#pragma once
#include "services/ads/AdUnit.h"
#include "services/ads/sdk/MediationAds.h"

namespace pl {

class MediationInterstitialAds : public AdUnit {
public:
  MediationInterstitialAds(IMediationAds& sdk, std::vector<std::string> ids) : AdUnit(std::move(ids)), sdk_(sdk) {}

  void Load(bool fromPoll) override;
  void Destroy() override {}
  int Poll() override;
  void Show() override;
  const char* Kind() const override { return "MediationInterstitial"; }
  bool SdkReady() const { return sdk_.IsInterstitialReady(); }

  int Watchdog = -1;

private:
  void SubscribeOnce();
  void OnShowEvent();

  IMediationAds& sdk_;
  bool subscribed_ = false;
};

}  // namespace pl
