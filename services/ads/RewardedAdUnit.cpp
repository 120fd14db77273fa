/*
 * Loads a rewarded ad through the id chain and reduces its events to a state. Opening drops the
 * unit to NONE, and a later reward or an event from WatchOutcome sets the result that Poll passes
 * on.
 */
#include "services/ads/RewardedAdUnit.h"

namespace pl {

void RewardedAdUnit::Load(bool) {
  if (State != AdState::NONE) return;
  WantShow = true;
  Index = 0;
  StartLoad();
}

void RewardedAdUnit::StartLoad() {
  const std::string id = CurrentId();
  // Returns without a request or a state change, so the rest of the id chain is not tried either.
  if (skipEmptyId_ && id.empty()) return;
  sdk_.Load(kind_, id, BuildRequest(), Guarded([this](std::shared_ptr<IFullScreenAd> ad, const std::string&) {
              if (ad) OnLoaded(std::move(ad));
              else if (NextId()) StartLoad();
              else State = AdState::NONE;
            }));
}

void RewardedAdUnit::OnLoaded(std::shared_ptr<IFullScreenAd> ad) {
  ad_ = std::move(ad);
  State = AdState::DONE;
  LoadedAt = RealStamp();
  ad_->OnAdFullScreenContentOpened.Subscribe(Guarded([this] { Drop(); }));
  ad_->OnAdFullScreenContentFailed.Subscribe(Guarded([this](const std::string&) { Drop(); }));
  WatchOutcome(*ad_);
}

void RewardedAdUnit::Drop() {
  State = AdState::NONE;
  LoadedAt = -1;
}

int RewardedAdUnit::Poll() {
  // Runs before the base poll so that it already sees the state without the stale ad.
  ExpireIfStale(*this, LoadedAt);
  return AdUnit::Poll();
}

void RewardedAdUnit::Show() {
  if (ad_) ad_->Show(Guarded([this] { State = AdState::SHOW; }));
}

}  // namespace pl
