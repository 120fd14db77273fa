// The mediation SDK on the simulated network: initialises after the network's delay (never
// offline), keeps one interstitial, loads rewarded videos by itself (again after each show,
// and 15 s after a failed load) and has one bottom banner.
#pragma once
#include <map>
#include <memory>

#include "services/ads/sdk/MediationAds.h"

namespace pl {

class SimAdNetwork;
struct SimBanner;

class SimMediationAds : public IMediationAds {
public:
  static constexpr float RewardedRetrySeconds = 15.0f;

  explicit SimMediationAds(SimAdNetwork& network) : network_(network) {}

  void SetMetaData(const std::string& key, const std::string& value) override { metaData_[key] = value; }
  void Init(const std::string& appKey, const std::vector<MediationAdKind>& kinds) override;
  void OnApplicationPause(bool paused) override { paused_ = paused; }

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialReady_; }
  void ShowInterstitial() override;

  bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
  void ShowRewardedVideo() override;

  void LoadBanner(AdSize size, AdPosition position) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

  bool Initialized() const { return initialized_; }
  bool Paused() const { return paused_; }
  const std::map<std::string, std::string>& MetaData() const { return metaData_; }

private:
  void LoadRewarded();

  SimAdNetwork& network_;
  std::map<std::string, std::string> metaData_;
  bool initStarted_ = false;
  bool initialized_ = false;
  bool paused_ = false;
  bool wantsRewarded_ = false;
  bool interstitialLoading_ = false;
  bool interstitialReady_ = false;
  bool rewardedLoading_ = false;
  bool rewardedAvailable_ = false;
  std::shared_ptr<SimBanner> banner_;
};

}  // namespace pl
