#include "services/ads/InterstitialVideoAds.h"

namespace pl {

void InterstitialVideoAds::Load(bool) {
  if (State != AdState::NONE) return;
  WantShow = true;
  Index = 0;
  StartLoad();
}

void InterstitialVideoAds::StartLoad() {
  const std::string id = CurrentId();
  if (id.empty()) return;
  sdk_.Load(FullScreenKind::RewardedInterstitial, id, BuildRequest(),
            Guarded([this](std::shared_ptr<IFullScreenAd> ad, const std::string&) {
              if (ad) OnLoaded(std::move(ad));
              else if (NextId()) StartLoad();
              else State = AdState::NONE;
            }));
}

void InterstitialVideoAds::OnLoaded(std::shared_ptr<IFullScreenAd> ad) {
  ad_ = std::move(ad);
  State = AdState::DONE;
  LoadedAt = RealStamp();
  ad_->OnAdFullScreenContentOpened.Subscribe(Guarded([this] { Drop(); }));
  ad_->OnAdFullScreenContentFailed.Subscribe(Guarded([this](const std::string&) { Drop(); }));
  ad_->OnAdFullScreenContentClosed.Subscribe(Guarded([this] {
    if (State != AdState::SHOW) State = AdState::CLOSE;
  }));
}

void InterstitialVideoAds::Drop() {
  State = AdState::NONE;
  LoadedAt = -1;
}

int InterstitialVideoAds::Poll() {
  ExpireIfStale(*this, LoadedAt);
  return AdUnit::Poll();
}

void InterstitialVideoAds::Show() {
  if (ad_) ad_->Show(Guarded([this] { State = AdState::SHOW; }));
}

}  // namespace pl
