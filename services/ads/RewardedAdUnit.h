// What the two rewarded units of the mobile-ads SDK share: loading through the id chain, the
// loaded ad dropped back to idle when it opens or fails to show (a show that fails thus reports
// nothing), and a loaded ad older than 3000 s dropped before the poll. Each says which kind it
// loads and which of the ad's events ends in success or failure.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/ads/AdUnit.h"

namespace pl {

class RewardedAdUnit : public AdUnit {
public:
  float GetRetryDelay() const override { return 20.0f; }
  void Load(bool fromPoll) override;
  void Destroy() override {}
  int Poll() override;
  void Show() override;

  int LoadedAt = -1;

protected:
  // `skipEmptyId`: an empty id asks the SDK for nothing (the unit then stays loading).
  RewardedAdUnit(IMobileAds& sdk, std::vector<std::string> ids, FullScreenKind kind, bool skipEmptyId)
      : AdUnit(std::move(ids)), sdk_(sdk), kind_(kind), skipEmptyId_(skipEmptyId) {}
  // Subscribes the events of a freshly loaded ad that decide its outcome.
  virtual void WatchOutcome(IFullScreenAd& ad) = 0;

private:
  void StartLoad();
  void OnLoaded(std::shared_ptr<IFullScreenAd> ad);
  void Drop();

  IMobileAds& sdk_;
  FullScreenKind kind_;
  bool skipEmptyId_;
  std::shared_ptr<IFullScreenAd> ad_;
};

}  // namespace pl
