/*
 * Turns load calls into delayed tasks on the network, whose outcome sets the ready flags and
 * raises the matching event. A show takes the flag down before Present and puts it back when the
 * ad is refused, at once or after waiting. Rewarded videos reload by themselves, while
 * interstitials and banners load only when asked. The queued tasks capture this object, so it must
 * live as long as the network can run them.
 */
#include "services/ads/sim/SimMediationAds.h"

#include <algorithm>

#include "services/ads/sim/SimAdNetwork.h"

namespace pl {

void SimMediationAds::Init(const std::string& appKey, const std::vector<MediationAdKind>& kinds) {
  // An empty key changes nothing, so a later call can still start; once a key was accepted,
  // further calls are ignored.
  if (initStarted_ || appKey.empty()) return;
  initStarted_ = true;
  wantsRewarded_ = std::find(kinds.begin(), kinds.end(), MediationAdKind::RewardedVideo) != kinds.end();
  if (!network_.Online()) return;  // initialisation never completes offline
  network_.After(network_.Config().loadDelaySeconds, [this] {
    initialized_ = true;
    OnSdkInitializationCompleted.Raise();
    if (wantsRewarded_) LoadRewarded();
  });
}

void SimMediationAds::LoadRewarded() {
  // Initialisation, a closed video and the retry all call this; the check keeps them to one load
  // at a time and one video in stock.
  if (rewardedLoading_ || rewardedAvailable_) return;
  rewardedLoading_ = true;
  network_.After(network_.Config().loadDelaySeconds, [this] {
    rewardedLoading_ = false;
    rewardedAvailable_ = network_.DecideFill().empty();
    OnRewardedVideoAvailabilityChanged.Raise(rewardedAvailable_);
    // Retries go on without limit. With a load delay of 1.5 s, failed answers come about 16.5 s
    // apart.
    if (!rewardedAvailable_) network_.After(RewardedRetrySeconds, [this] { LoadRewarded(); });
  });
}

void SimMediationAds::ShowRewardedVideo() {
  if (!rewardedAvailable_) {
    OnRewardedVideoShowFailed.Raise("no rewarded video available");
    return;
  }
  rewardedAvailable_ = false;
  OverlayEvents events;
  events.opened = [this] { OnRewardedVideoOpened.Raise(); };
  events.reward = [this] { OnRewardedVideoRewarded.Raise(); };
  events.closed = [this] {
    OnRewardedVideoClosed.Raise();
    LoadRewarded();
  };
  // Covers a show that was accepted to wait behind an app-open ad and refused when its turn came;
  // a refusal at once comes through the return value of Present.
  events.failed = [this] {
    rewardedAvailable_ = true;
    OnRewardedVideoShowFailed.Raise("the ad cannot be shown now");
  };
  if (!network_.Present(FullScreenKind::Rewarded, std::move(events))) {
    rewardedAvailable_ = true;  // still loaded
    OnRewardedVideoShowFailed.Raise("the ad cannot be shown now");
  }
}

void SimMediationAds::LoadInterstitial() {
  if (interstitialLoading_ || interstitialReady_) return;
  interstitialLoading_ = true;
  network_.After(network_.Config().loadDelaySeconds, [this] {
    interstitialLoading_ = false;
    // Initialisation is checked when the load answers, not when it was asked for. With a delay of
    // 1.5 s, Init at 0 s and a load at 0.5 s, the SDK is ready at 1.5 s and the load can succeed
    // at 2 s.
    const std::string error = initialized_ ? network_.DecideFill() : std::string("sdk not initialised");
    interstitialReady_ = error.empty();
    if (interstitialReady_) OnInterstitialReady.Raise();
    else OnInterstitialLoadFailed.Raise(error);
  });
}

void SimMediationAds::ShowInterstitial() {
  if (!interstitialReady_) {
    OnInterstitialShowFailed.Raise("no interstitial ready");
    return;
  }
  interstitialReady_ = false;
  OverlayEvents events;
  events.opened = [this] { OnInterstitialOpened.Raise(); };
  events.closed = [this] { OnInterstitialClosed.Raise(); };
  events.failed = [this] {
    interstitialReady_ = true;
    OnInterstitialShowFailed.Raise("the ad cannot be shown now");
  };
  if (!network_.Present(FullScreenKind::Interstitial, std::move(events))) {
    interstitialReady_ = true;
    OnInterstitialShowFailed.Raise("the ad cannot be shown now");
  }
}

void SimMediationAds::LoadBanner(AdSize size, AdPosition position) {
  // The old banner is only marked; the network drops it in a later pump. The new one starts
  // hidden, so DisplayBanner is needed again after each load.
  if (banner_) banner_->destroyed = true;
  SimBanner banner;
  banner.source = "mediation";
  banner.size = size;
  banner.position = position;
  banner_ = network_.AddBanner(std::move(banner));
  network_.After(network_.Config().loadDelaySeconds, [this, target = std::weak_ptr<SimBanner>(banner_)] {
    auto b = target.lock();
    // Only the current banner gets an answer: if it was replaced or destroyed during the delay,
    // neither event is raised.
    if (!b || b->destroyed || b != banner_) return;
    const std::string error = initialized_ ? network_.DecideFill() : std::string("sdk not initialised");
    if (error.empty()) {
      b->loaded = true;
      OnBannerLoaded.Raise();
    } else {
      OnBannerLoadFailed.Raise(error);
    }
  });
}

void SimMediationAds::DisplayBanner() {
  if (banner_) banner_->visible = true;
}

void SimMediationAds::HideBanner() {
  if (banner_) banner_->visible = false;
}

void SimMediationAds::DestroyBanner() {
  if (banner_) banner_->destroyed = true;
  banner_.reset();
}

}  // namespace pl
