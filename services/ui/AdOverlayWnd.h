// The simulated network's full-screen ad on screen: a window on the top layer showing a fake
// ad card and the countdown. An interstitial or app-open ad offers "closeBtn" once its
// countdown ends; a rewarded kind offers "skipBtn" until then (closing early forfeits the reward) and
// "closeBtn" after. Both buttons end the session; the network then calls Close. The
// session's clock is the network's: the window only shows where it stands. As on a phone,
// where the ad is not the game's own screen, its touches never reach the game (no click
// sound, no tap flag for the focus rules).
#pragma once
#include <memory>
#include <string>

#include "framework/ui/BaseWnd.h"
#include "services/ads/sim/IAdPresenter.h"

namespace pl {

class AdOverlaySession;

class AdOverlayWnd : public BaseWnd, public IAdPresenter {
public:
  std::string PackageName() const override { return "UtilsPkg"; }
  std::string ComponentName() const override { return "AdOverlay"; }
  // The banners stay as they are under the ad: the layout in force (none without the ads module).
  std::uint8_t GetAdsPos() const override;

  bool Show(AdOverlaySession& session) override;
  void Close() override;
  bool OnUpdate(float elapsedMs) override;

  const AdOverlaySession* Session() const { return session_; }

protected:
  int Layer() const override;
  bool BlankCloses() const override { return false; }
  void OnOpen() override;

private:
  void Refresh();
  void OnButton();

  AdOverlaySession* session_ = nullptr;
  std::shared_ptr<int> overlayAlive_ = std::make_shared<int>(0);
};

}  // namespace pl
