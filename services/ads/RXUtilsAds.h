// The ads manager, an engine component on "main": runs the consent start-up, owns the
// placements and the one pending ad callback (whichever full-screen placement reports first
// resolves it), polls the placements every frame and shows ads when the app comes back from
// the background. The ads SDKs are the simulated network's stand-ins.
// While a full-screen ad covers the game its placements are not polled, as on a phone, where
// the game is suspended under the ad: its result arrives when it has gone.
// The statics hold what other parts set before the placements exist: the remove-ads flag (set
// by the shop), the requested banner visibility and the tap flag (set by the window manager's
// click handler). They return to their defaults when the manager is destroyed.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "services/ads/AdPlacements.h"
#include "services/ads/AdUnitIds.h"

namespace pl {

class SimAdNetwork;
class SimMobileAds;
class SimMediationAds;
class ISDKUtils;

class RXUtilsAds : public engine::Component {
public:
  static constexpr float ConsentRetrySeconds = 15.0f;

  // The started manager, or nullptr.
  static RXUtilsAds* Instance() { return inst; }
  // Set by the coin module from the stored purchase and by the shop's remove-ads entry.
  static bool RemoveAds() { return _RemoveAds; }
  static void SetRemoveAds(bool removed) { _RemoveAds = removed; }
  // The player tapped a UI element since the app last lost focus (the window manager's clicks).
  static bool IsTouch() { return isTouch; }
  static void SetTouch(bool touched) { isTouch = touched; }

  RXUtilsAds();
  ~RXUtilsAds() override;

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnMessage(const std::string& method, const std::string& argument) override;

  // False without a manager.
  static bool CanLookVideo();
  // True without a manager.
  static bool _CanLookInterVideo();
  bool InterAdsIsLoaded();

  void OnShowTopBanner();
  void OnShowBannerBtm();
  void OnShowBigBanner(AdPosition pos);
  void TopBannerDestory();
  void BtmBannerDestory();
  void BigBannerDestory();
  void OnShowVideo(std::function<void(bool)> cb);
  void OnShowInterVideo(std::function<void(bool)> cb);
  void OnShowInterstitial(std::function<void(bool)> cb);
  void CallBack(bool status);

  void LinkAds();
  void RequestConsentInfoUpdate();
  void OkBack(const std::string& status);
  void InitAds();
  void SdkInitializationCompletedEvent();

  SimAdNetwork& Network() { return *network_; }
  SimMobileAds& MobileAds() { return *mobile_; }
  SimMediationAds& Mediation() { return *mediation_; }
  bool HasPendingCallBack() const { return static_cast<bool>(_CallBack); }

  // Placements exist from consent on (nullptr before).
  BannerSlot* TopAds() const { return _TopAds.get(); }
  InterstitialSlot* InterAds() const { return _InterAds.get(); }
  VideoSlot* VideoAds1() const { return _VideoAds1.get(); }
  VideoSlot* VideoAds2() const { return _VideoAds2.get(); }
  // 0 until consent answered, 1 non-personalised, 2 personalised.
  int IsChildAds() const { return _IsChildAds; }
  bool IsLinkAdsed() const { return isLinkAdsed; }

private:
  static void ResetStatics();
  void PumpNetwork();
  static ISDKUtils* Bridge();
  void PollFullScreen();

  std::unique_ptr<SimAdNetwork> network_;
  std::unique_ptr<SimMobileAds> mobile_;
  std::unique_ptr<SimMediationAds> mediation_;
  AdUnitIds ids_;
  float lastPump_ = 0.0f;

  static inline RXUtilsAds* inst = nullptr;
  static inline bool _RemoveAds = false;
  // The requested banner visibility, kept before the placements exist and handed to them.
  static inline bool _BannerShowTop = false;
  static inline bool _BannerShowBtm = false;
  static inline bool _BannerShowBig = false;
  static inline bool isTouch = false;

  std::unique_ptr<BannerSlot> _TopAds, _BtmAds, _BigAds;
  std::unique_ptr<InterstitialSlot> _InterAds;
  std::unique_ptr<VideoSlot> _VideoAds1, _VideoAds2;
  std::unique_ptr<InterVideoSlot> _InterVideoAds;

  std::function<void(bool)> _CallBack;
  int _IsChildAds = 0;  // 0 until consent answered, 1 non-personalised, 2 personalised
  bool isLinkAdsed = false;
  float time = 0.0f;
  float t = 0.0f;
  float other_t = 0.0f;
};

}  // namespace pl
