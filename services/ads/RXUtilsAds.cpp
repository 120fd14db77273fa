/*
 * Drives the ads from consent to the result of a show. Update pumps the network and lets LinkAds
 * ask for consent until an answer arrives through OnMessage and OkBack, after which InitAds builds
 * the slots once. The full-screen OnShow methods store a callback that PollFullScreen, or a show
 * that cannot start, resolves through CallBack. Banner requests are kept in statics, so they also
 * count before the slots exist.
 */
#include "services/ads/RXUtilsAds.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/config/Settings.h"
#include "services/ads/AdTime.h"
#include "services/ads/sim/SimAdNetwork.h"
#include "services/ads/sim/SimMediationAds.h"
#include "services/ads/sim/SimMobileAds.h"
#include "services/bridge/ISDKUtils.h"
#include "services/bridge/SDKUtils.h"

namespace pl {

void RXUtilsAds::ResetStatics() {
  _RemoveAds = false;
  _BannerShowTop = _BannerShowBtm = _BannerShowBig = false;
  isTouch = false;
}

RXUtilsAds::RXUtilsAds()
    : network_(std::make_unique<SimAdNetwork>()),
      mobile_(std::make_unique<SimMobileAds>(*network_)),
      mediation_(std::make_unique<SimMediationAds>(*network_)) {}

RXUtilsAds::~RXUtilsAds() {
  // Units go before the SDKs and the network their events come from.
  _TopAds.reset();
  _BtmAds.reset();
  _BigAds.reset();
  _InterAds.reset();
  _VideoAds1.reset();
  _VideoAds2.reset();
  _InterVideoAds.reset();
  // Only the registered manager clears the statics; destroying another one leaves the flags of the
  // running manager alone.
  if (inst == this) {
    inst = nullptr;
    ResetStatics();
  }
}

ISDKUtils* RXUtilsAds::Bridge() { return SDKUtils::_inst; }

void RXUtilsAds::Start() {
  inst = this;
  // Without this the first pump would hand the network all the time before the start as well.
  lastPump_ = AdTime::RealSeconds();
}

void RXUtilsAds::PumpNetwork() {
  const float now = AdTime::RealSeconds();
  network_->Pump(now - lastPump_);
  lastPump_ = now;
}

void RXUtilsAds::Update() {
  PumpNetwork();
  // Runs before the consent test below, because it is what requests the consent.
  LinkAds();
  if (_IsChildAds == 0) return;
  if (!network_->IsShowingFullScreen()) PollFullScreen();
  for (BannerSlot* slot : {_TopAds.get(), _BtmAds.get(), _BigAds.get()})
    if (slot) slot->Tick();
}

void RXUtilsAds::PollFullScreen() {
  auto report = [this](int result) {
    // -1 means nothing to report, 1 is success and any other result is failure.
    if (result != -1) CallBack(result == 1);
  };
  if (_VideoAds1) report(_VideoAds1->Poll());
  if (_VideoAds2) report(_VideoAds2->Poll());
  if (_InterAds) report(_InterAds->Poll());
  if (_InterVideoAds) report(_InterVideoAds->Poll());
}

void RXUtilsAds::CallBack(bool status) {
  // The callback is moved out before it runs, so it may start another show and store a new
  // callback; clearing the member afterwards would erase that one.
  auto cb = std::move(_CallBack);
  _CallBack = nullptr;
  if (cb) cb(status);
}

void RXUtilsAds::OnMessage(const std::string& method, const std::string& argument) {
  if (method == "OkBack") OkBack(argument);
}

void RXUtilsAds::LinkAds() {
  if (!network_->Online() || isLinkAdsed) return;
  // The timer starts at 0, so the first online frame with a positive duration sends a request.
  // After that it counts 15 seconds of online frames before asking again, until InitAds sets
  // isLinkAdsed.
  time -= AdTime::FrameSeconds();
  if (time >= 0.0f) return;
  time = ConsentRetrySeconds;
  mobile_->SetiOSAppPauseOnBackground(true);
  mobile_->Initialize([this] { mobile_->SetMediatedConsent(true); });
  RequestConsentInfoUpdate();
}

void RXUtilsAds::RequestConsentInfoUpdate() {
  ISDKUtils* bridge = Bridge();
  if (bridge == nullptr) {
    engine::Log::Warning("原生桥不存在，无法请求广告授权");
    return;
  }
  const Settings& s = Settings::Current();
  bridge->RequestConsentInfoUpdate(s.GetString("adsPublisherId"), true, s.GetString("privacyUrl"));
}

void RXUtilsAds::OkBack(const std::string& status) {
  if (status == "NON_PERSONALIZED") _IsChildAds = 1;
  else if (status == "PERSONALIZED") _IsChildAds = 2;
  else if (_IsChildAds == 0) return;
  // An unknown status gets here only when an earlier answer is on record; before that, the method
  // returns and the retry in LinkAds asks again.
  InitAds();
}

void RXUtilsAds::InitAds() {
  if (isLinkAdsed) return;
  // Set before the slots are built; it ends the consent retries and turns later OkBack calls into
  // no-ops.
  isLinkAdsed = true;
  mediation_->SetMetaData("Pangle_COPPA", "0");
  mediation_->SetMetaData("InMobi_AgeRestricted", "false");
  mediation_->SetMetaData("Mintegral_COPPA", "false");
  // Subscribed before Init so the completion is not missed. The handler skips slots that do not
  // exist, so fallbacks are attached only if it runs after the slots below are built.
  mediation_->OnSdkInitializationCompleted.Subscribe([this] { SdkInitializationCompletedEvent(); });
  mediation_->Init(Settings::Current().GetString("adsMediationAppKey"),
                   {MediationAdKind::RewardedVideo, MediationAdKind::Interstitial, MediationAdKind::Banner});

  ids_ = AdUnitIds::FromSettings();
  _VideoAds1 = std::make_unique<VideoSlot>(std::make_unique<VideoAds>(*mobile_, ids_.rewarded1));
  _VideoAds2 = std::make_unique<VideoSlot>(std::make_unique<VideoAds>(*mobile_, ids_.rewarded2));
  _InterVideoAds =
      std::make_unique<InterVideoSlot>(std::make_unique<InterstitialVideoAds>(*mobile_, ids_.rewardedInterstitial));
  _InterAds = std::make_unique<InterstitialSlot>(std::make_unique<InterstitialAds>(*mobile_, ids_.interstitial));

  int safeWidth = 0;
  if (engine::App::Exists()) safeWidth = engine::App::Current().device().Screen().width;
  const float scale = mobile_->DeviceScale();
  // The width is divided by the device scale and the fraction cut off: 1080 at a scale of 2.625
  // gives 411. Without an App the width stays 0.
  const AdSize adaptive = mobile_->AnchoredAdaptiveBanner(static_cast<int>(static_cast<float>(safeWidth) / scale));

  auto banner = [this](const std::vector<std::string>& list, AdSize size, AdPosition pos, bool wantShow) {
    auto unit = std::make_unique<BannerAds>(*mobile_, list, size, pos);
    // Hands over a visibility requested while there was no slot to show.
    unit->WantShow = wantShow;
    return std::make_unique<BannerSlot>(std::move(unit));
  };
  _TopAds = banner(ids_.topBanner, adaptive, AdPosition::Top, _BannerShowTop);
  _BtmAds = banner(ids_.bottomBanner, adaptive, AdPosition::Bottom, _BannerShowBtm);
  _BigAds = banner(ids_.bigBanner, AdSize::MediumRectangle(), AdPosition::Top, _BannerShowBig);
}

void RXUtilsAds::SdkInitializationCompletedEvent() {
  if (_BtmAds) {
    auto unit = std::make_unique<MediationBannerAds>(*mediation_, ids_.mediationBottomBanner, AdSize::Banner(),
                                                     AdPosition::Bottom);
    // Reads the flag again, since the request may have changed between InitAds and this event.
    unit->WantShow = _BannerShowBtm;
    _BtmAds->SetFallback(std::move(unit));
  }
  if (_InterAds) _InterAds->SetFallback(std::make_unique<MediationInterstitialAds>(*mediation_, ids_.mediationInterstitial));
  if (_VideoAds1) _VideoAds1->SetFallback(std::make_unique<MediationVideoAds>(*mediation_, ids_.mediationRewarded));
}

void RXUtilsAds::OnApplicationPause(bool paused) { mediation_->OnApplicationPause(paused); }

bool RXUtilsAds::CanLookVideo() {
  if (inst == nullptr) return false;
  // Uses the same test as OnShowVideo: a stamp above 0 means a video can be shown.
  return (inst->_VideoAds1 && inst->_VideoAds1->AvailableStamp() > 0) ||
         (inst->_VideoAds2 && inst->_VideoAds2->AvailableStamp() > 0);
}

bool RXUtilsAds::_CanLookInterVideo() {
  if (inst == nullptr) return true;
  return inst->_InterVideoAds && inst->_InterVideoAds->Available();
}

bool RXUtilsAds::InterAdsIsLoaded() { return _InterAds && _InterAds->Ready(); }

// With ads removed a show request takes the banner down, so a banner that was up when the
// player bought the removal goes at the next layout change.
void RXUtilsAds::OnShowTopBanner() {
  if (_RemoveAds) return TopBannerDestory();
  _BannerShowTop = true;
  if (_TopAds) _TopAds->Show();
}

void RXUtilsAds::OnShowBannerBtm() {
  if (_RemoveAds) return BtmBannerDestory();
  _BannerShowBtm = true;
  if (_BtmAds) _BtmAds->Show();
}

void RXUtilsAds::OnShowBigBanner(AdPosition pos) {
  if (_RemoveAds) return BigBannerDestory();
  _BannerShowBig = true;
  if (_BigAds) {
    _BigAds->SetPosition(pos);
    _BigAds->Show();
  }
}

void RXUtilsAds::TopBannerDestory() {
  // Lowering the flag also makes a banner that is built later start hidden.
  _BannerShowTop = false;
  if (_TopAds) _TopAds->Hide();
}

void RXUtilsAds::BtmBannerDestory() {
  _BannerShowBtm = false;
  if (_BtmAds) _BtmAds->Hide();
}

void RXUtilsAds::BigBannerDestory() {
  _BannerShowBig = false;
  if (_BigAds) _BigAds->Hide();
}

void RXUtilsAds::OnShowVideo(std::function<void(bool)> cb) {
  _CallBack = std::move(cb);
  const int s1 = _VideoAds1 ? _VideoAds1->AvailableStamp() : -1;
  const int s2 = _VideoAds2 ? _VideoAds2->AvailableStamp() : -1;
  if (s1 <= 0 && s2 <= 0) {
    CallBack(false);
    return;
  }
  // The smaller stamp, the video available for longer, goes first, and a tie goes to the first
  // slot. Stamps 120 and 95 pick the second slot; 120 and -1 pick the first.
  if (s1 > 0 && (s2 <= 0 || s1 <= s2)) _VideoAds1->Show();
  else _VideoAds2->Show();
}

void RXUtilsAds::OnShowInterVideo(std::function<void(bool)> cb) {
  _CallBack = std::move(cb);
  if (_InterVideoAds && _InterVideoAds->Available()) _InterVideoAds->Show();
  else CallBack(false);
}

void RXUtilsAds::OnShowInterstitial(std::function<void(bool)> cb) {
  if (_RemoveAds) {
    // Answers directly without touching _CallBack, so a callback pending for another ad stays in
    // place.
    if (cb) cb(true);
    return;
  }
  _CallBack = std::move(cb);
  if (!_InterAds || !_InterAds->Show()) CallBack(false);
}

void RXUtilsAds::OnApplicationFocus(bool hasFocus) {
  // The time away reaches the network now, so an ad put up on the way back starts its
  // countdown from here, not from before the absence.
  if (hasFocus) PumpNetwork();
  const float now = AdTime::RealSeconds();
  ISDKUtils* bridge = Bridge();
  if (!hasFocus) {
    // With a tap before leaving at 100, a return at 125 gives 25 and passes the 20 second test.
    // Without a tap t becomes 10099, so the difference stays negative for any ordinary absence.
    t = now + (isTouch ? 0.0f : 9999.0f);
    if (bridge) bridge->SetBadger(1);
    isTouch = false;
    return;
  }
  // A pending callback means another show is still unresolved, and a second ad could resolve it by
  // mistake.
  if (inst == nullptr || _CallBack) return;
  const bool openAd = bridge && bridge->IsOpenAdAvailable();
  if (now - t > 20.0f && now - other_t > 20.0f && AdTime::GameSeconds() > 60.0f) {
    const bool primaryReady = _InterAds && _InterAds->PrimaryReady();
    // The interstitial is also tried when its primary is not ready but no app-open ad exists;
    // OnShowInterstitial copes with a slot that cannot show.
    if (primaryReady || !openAd) {
      OnShowInterstitial(nullptr);
    } else {
      bridge->ShowOpenAd();
      MsgBus::UmengLog("OpenAd", "插页过期了，播放开屏");
    }
    return;
  }
  if (openAd) {
    bridge->ShowOpenAd();
    // The stamp lies 30 seconds ahead, so the test above fails for 50 seconds: an app-open ad at
    // 200 sets 230, and the branch opens again after 250.
    other_t = now + 30.0f;
  }
}

}  // namespace pl
