// What the ad units ask of the mobile-ads SDK: initialisation, banner views, and loaded
// full-screen ads (interstitial, rewarded, rewarded interstitial) with their events.
// Events are raised on the main thread.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/ads/sdk/AdEvent.h"

namespace pl {

// A plain ad request without extras.
struct AdRequest {};

enum class AdPosition { Top, Bottom };

struct AdSize {
  int width = 320;
  int height = 50;
  static AdSize Banner() { return {320, 50}; }
  static AdSize MediumRectangle() { return {300, 250}; }
  bool operator==(const AdSize&) const = default;
};

// A loaded full-screen ad. Show with a reward callback for the rewarded kinds.
class IFullScreenAd {
public:
  virtual ~IFullScreenAd() = default;
  virtual void Show(std::function<void()> onReward) = 0;
  virtual void Destroy() = 0;

  AdEvent<> OnAdFullScreenContentOpened;
  AdEvent<> OnAdFullScreenContentClosed;
  AdEvent<const std::string&> OnAdFullScreenContentFailed;
  AdEvent<> OnAdImpressionRecorded;
  AdEvent<> OnAdClicked;
};

class IBannerView {
public:
  virtual ~IBannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual void SetPosition(AdPosition position) = 0;

  AdEvent<> OnBannerAdLoaded;
  AdEvent<const std::string&> OnBannerAdLoadFailed;
};

// AppOpen is the native side's format: only the simulated network shows it (SimOpenAd).
enum class FullScreenKind { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

class IMobileAds {
public:
  // The ad, or nullptr with the error text.
  using LoadCallback = std::function<void(std::shared_ptr<IFullScreenAd> ad, const std::string& error)>;

  virtual ~IMobileAds() = default;
  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  // Tells the adapter of the mediated network that the user has consented.
  virtual void SetMediatedConsent(bool consent) = 0;
  virtual void Load(FullScreenKind kind, const std::string& adUnitId, const AdRequest& request, LoadCallback callback) = 0;
  virtual std::unique_ptr<IBannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
  // The anchored adaptive banner size of the current orientation at a width in device units.
  virtual AdSize AnchoredAdaptiveBanner(int width) const = 0;
  // Device units per pixel of the screen (its density scale).
  virtual float DeviceScale() const = 0;
};

}  // namespace pl
