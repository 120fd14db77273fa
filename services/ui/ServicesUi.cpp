/*
 * Owns the ad overlay, the banner view and the game-services window, and links them to whichever
 * ads manager and local platform are current. Update polls both each frame and attaches again when
 * a pointer differs from the one remembered. Detach undoes the links before the owned objects are
 * destroyed.
 */
#include "services/ui/ServicesUi.h"

#include <vector>

#include "services/ads/RXUtilsAds.h"
#include "services/ads/sim/SimAdNetwork.h"
#include "services/gameservices/LocalUserSDK.h"
#include "services/gameservices/UserSDK.h"
#include "services/ui/AdOverlayWnd.h"
#include "services/ui/BannerView.h"
#include "services/ui/GameServicesWnd.h"

namespace pl {

ServicesUi::ServicesUi()
    : overlay_(std::make_unique<AdOverlayWnd>()),
      banners_(std::make_unique<BannerView>()),
      screens_(std::make_unique<GameServicesWnd>()) {}

ServicesUi::~ServicesUi() { Detach(); }

void ServicesUi::Detach() {
  // The remembered manager may be gone, so its address is compared with the live instance before
  // it is followed.
  if (ads_ != nullptr && RXUtilsAds::Instance() == ads_ && ads_->Network().Presenter() == overlay_.get())
    ads_->Network().SetPresenter(nullptr);
  ads_ = nullptr;
  if (platform_ != nullptr) {
    auto* sdk = dynamic_cast<LocalUserSDK*>(UserSDK::Current());
    if (sdk != nullptr && &sdk->Platform() == platform_) platform_->SetScreens(nullptr);
  }
  platform_ = nullptr;
}

void ServicesUi::Update() {
  RXUtilsAds* ads = RXUtilsAds::Instance();
  if (ads != ads_) {
    ads_ = ads;
    if (ads && ads->Network().Presenter() == nullptr) ads->Network().SetPresenter(overlay_.get());
  }
  // Without an ads manager an empty list is passed, which removes banners drawn earlier.
  banners_->Sync(ads ? ads->Network().VisibleBanners() : std::vector<SimBanner>{});

  auto* sdk = dynamic_cast<LocalUserSDK*>(UserSDK::Current());
  LocalGameServices* platform = sdk ? &sdk->Platform() : nullptr;
  if (platform != platform_) {
    platform_ = platform;
    if (platform) platform->SetScreens(screens_.get());
  }
}

}  // namespace pl
