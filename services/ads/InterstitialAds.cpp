/*
 * Runs one interstitial from load to result. Load walks the id chain through StartLoad until
 * OnLoaded stores an ad and sets DONE. Show starts the watchdog, and the ad's events set SHOW and
 * stop it again. Poll takes the base unit's result and lets WatchdogExpired replace it when no
 * event came.
 */
#include "services/ads/InterstitialAds.h"

namespace pl {

bool WatchdogExpired(int& watchdog, int baseResult) {
  const int old = watchdog;
  if (watchdog >= 0) watchdog -= 16;  // below zero it never matters again
  // Show sets 2000, so after 62 polls the old value is 2000 - 62 * 16 = 1008, the first one inside
  // this window. A result other than -1 from the base poll takes precedence.
  return baseResult == -1 && old >= 17 && old <= 1015;
}

void InterstitialAds::Load(bool) {
  if (State != AdState::NONE) return;
  if (ad_) {
    ad_->Destroy();
    ad_.reset();
  }
  WantShow = true;
  Index = 0;
  StartLoad();
}

void InterstitialAds::StartLoad() {
  sdk_.Load(FullScreenKind::Interstitial, CurrentId(), BuildRequest(),
            Guarded([this](std::shared_ptr<IFullScreenAd> ad, const std::string&) {
              // A failure moves on to the next id; NONE after the last one lets Load start again
              // from index 0.
              if (ad) OnLoaded(std::move(ad));
              else if (NextId()) StartLoad();
              else State = AdState::NONE;
            }));
}

void InterstitialAds::OnLoaded(std::shared_ptr<IFullScreenAd> ad) {
  ad_ = std::move(ad);
  State = AdState::DONE;
  LoadedAt = RealStamp();
  ad_->OnAdFullScreenContentOpened.Subscribe(Guarded([this] { OnShowEvent(); }));
  ad_->OnAdFullScreenContentClosed.Subscribe(Guarded([this] { OnShowEvent(); }));
  ad_->OnAdFullScreenContentFailed.Subscribe(Guarded([this](const std::string&) { OnShowEvent(); }));
}

void InterstitialAds::OnShowEvent() {
  State = AdState::SHOW;
  Watchdog = -1;
  LoadedAt = -1;
}

int InterstitialAds::Poll() {
  int result = AdUnit::Poll();
  if (WatchdogExpired(Watchdog, result)) {
    State = AdState::NONE;
    Watchdog = -1;
    LoadedAt = -1;
    result = 1;
  }
  if (ExpireIfStale(*this, LoadedAt)) Watchdog = -1;
  return result;
}

bool InterstitialAds::IsReady() {
  if (ExpireIfStale(*this, LoadedAt)) Watchdog = -1;
  return State == AdState::DONE;
}

void InterstitialAds::Show() {
  Watchdog = 2000;
  LoadedAt = -1;
  if (ad_) ad_->Show({});
}

}  // namespace pl
