// The simulated network's full-screen ad on screen: a window on the top layer showing a fake
// ad card and the countdown. An interstitial offers "closeBtn" once its countdown ends; a
// rewarded kind offers "skipBtn" until then (closing early forfeits the reward) and
// "closeBtn" after. Both buttons end the session; the network then calls Close. The
// session's clock is the network's: the window only shows where it stands.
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
  int Layer() const override;
  bool BlankCloses() const override { return false; }
  // No banner over a full-screen ad.
  std::uint8_t GetAdsPos() const override { return 0; }

  bool Show(AdOverlaySession& session) override;
  void Close() override;
  void OnOpen() override;
  bool OnUpdate(float elapsedMs) override;

  const AdOverlaySession* Session() const { return session_; }

private:
  void Refresh();
  void OnButton();

  AdOverlaySession* session_ = nullptr;
  std::shared_ptr<int> overlayAlive_ = std::make_shared<int>(0);
};

}  // namespace pl
