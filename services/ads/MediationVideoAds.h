// The fallback rewarded video on the mediation SDK, which loads rewarded videos by itself:
// the unit only listens. Its available-at stamp is in whole seconds of game time, -1 after a
// show.
#pragma once
#include "services/ads/AdUnit.h"
#include "services/ads/sdk/MediationAds.h"

namespace pl {

class MediationVideoAds : public AdUnit {
public:
  MediationVideoAds(IMediationAds& sdk, std::vector<std::string> ids) : AdUnit(std::move(ids)), sdk_(sdk) {}

  float GetRetryDelay() const override { return 20.0f; }
  void Load(bool fromPoll) override;
  void Destroy() override {}
  void Show() override { sdk_.ShowRewardedVideo(); }
  const char* Kind() const override { return "MediationVideo"; }

  int AvailableAt = -1;

private:
  void SubscribeOnce();
  void Drop();

  IMediationAds& sdk_;
  bool subscribed_ = false;
};

}  // namespace pl
