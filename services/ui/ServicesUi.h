// The window side of the platform services, an engine component on "main": puts the ad
// overlay under the simulated network as its presenter, draws the network's visible banners,
// and gives the local game-services platform its screens. The ads manager and the platform
// appear later in the start-up, so each frame attaches what has newly appeared. A presenter
// set by someone else (a test's fake) is kept.
#pragma once
#include <memory>

#include "engine/Component.h"

namespace pl {

class AdOverlayWnd;
class BannerView;
class GameServicesWnd;
class LocalGameServices;
class RXUtilsAds;

class ServicesUi : public engine::Component {
public:
  ServicesUi();
  ~ServicesUi() override;

  void Update() override;

  AdOverlayWnd& Overlay() { return *overlay_; }
  BannerView& Banners() { return *banners_; }
  GameServicesWnd& Screens() { return *screens_; }

private:
  void Detach();

  std::unique_ptr<AdOverlayWnd> overlay_;
  std::unique_ptr<BannerView> banners_;
  std::unique_ptr<GameServicesWnd> screens_;
  RXUtilsAds* ads_ = nullptr;
  LocalGameServices* platform_ = nullptr;
};

}  // namespace pl
