#include "services/ads/VideoAds.h"

namespace pl {

void VideoAds::Load(bool) {
  if (State != AdState::NONE) return;
  WantShow = true;
  Index = 0;
  StartLoad();
}

void VideoAds::StartLoad() {
  sdk_.Load(FullScreenKind::Rewarded, CurrentId(), BuildRequest(),
            Guarded([this](std::shared_ptr<IFullScreenAd> ad, const std::string&) {
              if (ad) OnLoaded(std::move(ad));
              else if (NextId()) StartLoad();
              else State = AdState::NONE;
            }));
}

void VideoAds::OnLoaded(std::shared_ptr<IFullScreenAd> ad) {
  ad_ = std::move(ad);
  State = AdState::DONE;
  LoadedAt = RealStamp();
  ad_->OnAdFullScreenContentOpened.Subscribe(Guarded([this] { Drop(); }));
  ad_->OnAdFullScreenContentFailed.Subscribe(Guarded([this](const std::string&) { Drop(); }));
  ad_->OnAdImpressionRecorded.Subscribe(Guarded([this] { State = AdState::SHOW; }));
}

void VideoAds::Drop() {
  State = AdState::NONE;
  LoadedAt = -1;
}

int VideoAds::Poll() {
  ExpireIfStale(*this, LoadedAt);
  return AdUnit::Poll();
}

void VideoAds::Show() {
  if (ad_) ad_->Show(Guarded([this] { State = AdState::SHOW; }));
}

}  // namespace pl
