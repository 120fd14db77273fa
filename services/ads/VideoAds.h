// The rewarded ad of the mobile-ads SDK. Success once its impression or reward is recorded,
// even when closed early; opened or failed to show returns it to idle (a show that fails
// thus reports nothing). A loaded ad older than 3000 s is dropped before the poll.
#pragma once
#include <memory>

#include "services/ads/AdUnit.h"

namespace pl {

class VideoAds : public AdUnit {
public:
  VideoAds(IMobileAds& sdk, std::vector<std::string> ids) : AdUnit(std::move(ids)), sdk_(sdk) {}

  float GetRetryDelay() const override { return 20.0f; }
  void Load(bool fromPoll) override;
  void Destroy() override {}
  int Poll() override;
  void Show() override;
  const char* Kind() const override { return "Video"; }

  int LoadedAt = -1;

private:
  void StartLoad();
  void OnLoaded(std::shared_ptr<IFullScreenAd> ad);
  void Drop();

  IMobileAds& sdk_;
  std::shared_ptr<IFullScreenAd> ad_;
};

}  // namespace pl
