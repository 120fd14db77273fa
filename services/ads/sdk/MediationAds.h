// What the fallback units ask of the ad mediation SDK: metadata, initialisation, one
// interstitial, a rewarded video that loads itself, a bottom banner; SDK-wide events.
#pragma once
#include <string>
#include <vector>

#include "services/ads/sdk/AdEvent.h"
#include "services/ads/sdk/MobileAds.h"

namespace pl {

enum class MediationAdKind { RewardedVideo, Interstitial, Banner };

// Requests return no result; the outcome arrives through the events below, which belong to the
// whole SDK and not to a single ad. AdEvent offers no way to unsubscribe, so a listener should
// subscribe once.
class IMediationAds {
public:
  virtual ~IMediationAds() = default;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void Init(const std::string& appKey, const std::vector<MediationAdKind>& kinds) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  // Answered by OnInterstitialReady or OnInterstitialLoadFailed. It can be called again from
  // inside a failure handler, so an implementation has to allow that.
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  virtual void LoadBanner(AdSize size, AdPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  AdEvent<> OnSdkInitializationCompleted;
  AdEvent<> OnInterstitialReady;
  AdEvent<const std::string&> OnInterstitialLoadFailed;
  AdEvent<> OnInterstitialOpened;
  AdEvent<> OnInterstitialClosed;
  AdEvent<const std::string&> OnInterstitialShowFailed;
  AdEvent<bool> OnRewardedVideoAvailabilityChanged;
  AdEvent<> OnRewardedVideoOpened;
  AdEvent<> OnRewardedVideoClosed;
  AdEvent<const std::string&> OnRewardedVideoShowFailed;
  // Has to follow OnRewardedVideoOpened: the listening unit returns to NONE on opening, which
  // would wipe out a reward reported earlier.
  AdEvent<> OnRewardedVideoRewarded;
  AdEvent<> OnBannerLoaded;
  AdEvent<const std::string&> OnBannerLoadFailed;
};

}  // namespace pl
