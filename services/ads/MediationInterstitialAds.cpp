/*
 * Runs the fallback interstitial on SDK-wide events instead of a loaded ad object. Load subscribes
 * before it asks for an ad, so an answer raised during the call is not missed. Show starts the
 * watchdog that Poll counts down, and a show event stops it.
 */
#include "services/ads/MediationInterstitialAds.h"

#include "services/ads/InterstitialAds.h"

namespace pl {

void MediationInterstitialAds::SubscribeOnce() {
  // AdEvent keeps duplicate handlers, so subscribing on every Load would make one failure advance
  // the id chain several times.
  if (subscribed_) return;
  subscribed_ = true;
  sdk_.OnInterstitialReady.Subscribe(Guarded([this] { State = AdState::DONE; }));
  sdk_.OnInterstitialLoadFailed.Subscribe(Guarded([this](const std::string&) {
    // The load takes no id, so the id list only limits how many further attempts follow a failure.
    if (NextId()) sdk_.LoadInterstitial();
    else State = AdState::NONE;
  }));
  sdk_.OnInterstitialOpened.Subscribe(Guarded([this] { OnShowEvent(); }));
  sdk_.OnInterstitialClosed.Subscribe(Guarded([this] { OnShowEvent(); }));
  sdk_.OnInterstitialShowFailed.Subscribe(Guarded([this](const std::string&) { OnShowEvent(); }));
}

void MediationInterstitialAds::OnShowEvent() {
  State = AdState::SHOW;
  Watchdog = -1;
}

void MediationInterstitialAds::Load(bool) {
  if (State != AdState::NONE) return;
  WantShow = true;
  Index = 0;
  SubscribeOnce();
  sdk_.LoadInterstitial();
}

int MediationInterstitialAds::Poll() {
  int result = AdUnit::Poll();
  if (WatchdogExpired(Watchdog, result)) {
    State = AdState::NONE;
    Watchdog = -1;
    result = 1;
  }
  return result;
}

void MediationInterstitialAds::Show() {
  Watchdog = 2000;
  sdk_.ShowInterstitial();
}

}  // namespace pl
