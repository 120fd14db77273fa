// The mobile-ads SDK on the simulated network: loads answer after the network's delay with
// an ad or an error, banner views load and show in their slot, full-screen ads play through
// the network's presenter and can be shown once.
#pragma once
#include "services/ads/sdk/MobileAds.h"

namespace pl {

class SimAdNetwork;

class SimMobileAds : public IMobileAds {
public:
  explicit SimMobileAds(SimAdNetwork& network) : network_(network) {}

  void SetiOSAppPauseOnBackground(bool pause) override { pauseOnBackground_ = pause; }
  void Initialize(std::function<void()> onComplete) override;
  void SetMediatedConsent(bool consent) override { mediatedConsent_ = consent; }
  void Load(FullScreenKind kind, const std::string& adUnitId, const AdRequest& request, LoadCallback callback) override;
  std::unique_ptr<IBannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;
  AdSize AnchoredAdaptiveBanner(int width) const override;
  float DeviceScale() const override;

  bool Initialized() const { return initialized_; }
  bool MediatedConsent() const { return mediatedConsent_; }
  int LoadRequests() const { return loadRequests_; }

private:
  SimAdNetwork& network_;
  bool pauseOnBackground_ = false;
  bool initialized_ = false;
  bool mediatedConsent_ = false;
  int loadRequests_ = 0;
};

}  // namespace pl
