/*
 * Answers initialisation and loads through tasks on the network, so their callbacks run from a
 * pump and not inside the call that asked. A filled load hands out a new full-screen ad, which
 * passes its show to the network with events that raise its own. A banner view and the network
 * share one state record: the view changes it and the network reads it to list visible banners.
 */
#include "services/ads/sim/SimMobileAds.h"

#include <algorithm>
#include <cmath>

#include "engine/App.h"
#include "services/ads/sim/SimAdNetwork.h"

namespace pl {
namespace {

// One loaded ad, good for one show. It must be owned by a shared_ptr, as Load creates it, because
// Show calls shared_from_this.
class SimFullScreenAd : public IFullScreenAd, public std::enable_shared_from_this<SimFullScreenAd> {
public:
  SimFullScreenAd(SimAdNetwork& network, FullScreenKind kind) : network_(network), kind_(kind) {}

  void Show(std::function<void()> onReward) override {
    if (used_) {
      OnAdFullScreenContentFailed.Raise("ad already shown or destroyed");
      return;
    }
    // Set before Present and not taken back on refusal, so a failed show also uses the ad up and
    // the caller has to load another.
    used_ = true;
    // The events share ownership of the ad, so they can still be raised if the caller drops its
    // pointer while the ad is on screen.
    auto self = shared_from_this();
    OverlayEvents events;
    events.opened = [self] { self->OnAdFullScreenContentOpened.Raise(); };
    events.impression = [self] { self->OnAdImpressionRecorded.Raise(); };
    events.reward = std::move(onReward);
    events.closed = [self] { self->OnAdFullScreenContentClosed.Raise(); };
    events.failed = [self] { self->OnAdFullScreenContentFailed.Raise("the ad cannot be shown now"); };
    if (!network_.Present(kind_, std::move(events))) OnAdFullScreenContentFailed.Raise("the ad cannot be shown now");
  }
  void Destroy() override { used_ = true; }

private:
  SimAdNetwork& network_;
  FullScreenKind kind_;
  bool used_ = false;
};

class SimBannerView : public IBannerView {
public:
  SimBannerView(SimAdNetwork& network, std::shared_ptr<SimBanner> state) : network_(network), state_(std::move(state)) {}
  // The network may still hold the record, so the view marks it and the next pump removes it from
  // the list.
  ~SimBannerView() override { state_->destroyed = true; }

  void LoadAd(const AdRequest&) override {
    if (state_->destroyed) return;
    // The view can be gone before the delay ends. alive_ dies with it, so the task tests the weak
    // pointer first and touches members only after that.
    network_.After(network_.Config().loadDelaySeconds, [this, alive = std::weak_ptr<int>(alive_)] {
      if (alive.expired() || state_->destroyed) return;
      const std::string error = state_->adUnitId.empty() ? std::string("invalid ad unit id") : network_.DecideFill();
      if (error.empty()) {
        state_->loaded = true;
        OnBannerAdLoaded.Raise();
      } else {
        OnBannerAdLoadFailed.Raise(error);
      }
    });
  }
  void Show() override { state_->visible = true; }
  void Hide() override { state_->visible = false; }
  void Destroy() override { state_->destroyed = true; }
  void SetPosition(AdPosition position) override { state_->position = position; }

private:
  SimAdNetwork& network_;
  std::shared_ptr<SimBanner> state_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

void SimMobileAds::Initialize(std::function<void()> onComplete) {
  // Even with no delay the task waits for a pump, so onComplete is not called before Initialize
  // returns.
  network_.After(0.0f, [this, onComplete = std::move(onComplete)] {
    initialized_ = true;
    if (onComplete) onComplete();
  });
}

void SimMobileAds::Load(FullScreenKind kind, const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
  ++loadRequests_;
  network_.After(network_.Config().loadDelaySeconds, [this, kind, adUnitId, callback = std::move(callback)] {
    // Fill is decided when the delay is over, so a configuration changed in the meantime counts.
    const std::string error = adUnitId.empty() ? std::string("invalid ad unit id") : network_.DecideFill();
    if (!callback) return;
    if (error.empty()) callback(std::make_shared<SimFullScreenAd>(network_, kind), {});
    else callback(nullptr, error);
  });
}

std::unique_ptr<IBannerView> SimMobileAds::CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) {
  SimBanner banner;
  banner.source = "mobile";
  banner.adUnitId = adUnitId;
  banner.size = size;
  banner.position = position;
  return std::make_unique<SimBannerView>(network_, network_.AddBanner(std::move(banner)));
}

AdSize SimMobileAds::AnchoredAdaptiveBanner(int width) const {
  // Portrait anchored banners: about 15% of the width, between 50 and 90 units high.
  const int w = std::max(width, 1);
  // A width of 360 gives 54; 320 gives 48, raised to 50; 800 gives 120, cut to 90.
  return {w, std::clamp(static_cast<int>(std::lround(w * 0.15)), 50, 90)};
}

float SimMobileAds::DeviceScale() const {
  if (!engine::App::Exists()) return 1.0f;
  const float dpi = engine::App::Current().device().Screen().dpi;
  // A screen of 160 dpi has scale 1, so 320 dpi gives 2; an unknown dpi of 0 falls back to 1.
  return dpi > 0 ? dpi / 160.0f : 1.0f;
}

}  // namespace pl
