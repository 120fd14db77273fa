// The simulated ad network under both SDK stand-ins: completes loads after the configured
// delay (its own clock, advanced by Pump with real seconds), decides fill with the engine's
// random generator, refuses everything in offline mode, plays one full-screen ad at a time
// through the presenter and keeps the banners, whose visible ones the drawing layer reads.
// Settings: "adsFillRate" (0..1), "adsLoadDelayMs", "adsOffline", "adsImpressionSeconds",
// "adsInterstitialSeconds", "adsRewardedSeconds", "adsAppOpenSeconds".
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/sdk/MobileAds.h"
#include "services/ads/sim/AdOverlaySession.h"

namespace pl {

class IAdPresenter;

struct SimAdConfig {
  float fillRate = 1.0f;
  float loadDelaySeconds = 1.5f;
  bool offline = false;
  float impressionSeconds = 1.0f;
  float interstitialSeconds = 5.0f;
  float rewardedSeconds = 15.0f;
  float appOpenSeconds = 5.0f;

  static SimAdConfig FromSettings();
};

// A banner as the drawing layer sees it.
struct SimBanner {
  std::string source;  // "mobile" or "mediation"
  std::string adUnitId;
  AdSize size;
  AdPosition position = AdPosition::Bottom;
  bool loaded = false;
  bool visible = false;
  bool destroyed = false;
};

class SimAdNetwork {
public:
  explicit SimAdNetwork(SimAdConfig config = SimAdConfig::FromSettings()) : config_(config) {}
  SimAdNetwork(const SimAdNetwork&) = delete;
  SimAdNetwork& operator=(const SimAdNetwork&) = delete;

  const SimAdConfig& Config() const { return config_; }
  void SetConfig(const SimAdConfig& config) { config_ = config; }
  bool Online() const { return !config_.offline; }
  void SetPresenter(IAdPresenter* presenter) { presenter_ = presenter; }
  IAdPresenter* Presenter() const { return presenter_; }

  // Runs the tasks that fell due and advances the ad on screen.
  void Pump(float realSeconds);
  void After(float seconds, std::function<void()> task);
  std::size_t PendingTasks() const { return tasks_.size(); }
  // "" when the request is filled, else the error of the failed load.
  std::string DecideFill() const;

  // Puts a full-screen ad up; false when one is up already or nothing can present it. While an
  // app-open ad is up, one other show waits for it to close (as the game asks for the app-open
  // ad before a video): accepted, and put up then, or told `failed`.
  bool Present(FullScreenKind kind, OverlayEvents events);
  bool IsShowingFullScreen() const { return session_ && !session_->Closed(); }
  AdOverlaySession* Session() const { return IsShowingFullScreen() ? session_.get() : nullptr; }

  std::shared_ptr<SimBanner> AddBanner(SimBanner banner);
  // Loaded, visible, not destroyed: what the banner slots draw.
  std::vector<SimBanner> VisibleBanners() const;

private:
  struct Task {
    double due = 0;
    std::function<void()> run;
  };

  SimAdConfig config_;
  IAdPresenter* presenter_ = nullptr;
  double now_ = 0;
  std::vector<Task> tasks_;
  std::unique_ptr<AdOverlaySession> session_;
  std::unique_ptr<AdOverlaySession> retired_;  // closed, possibly still on the stack
  struct Waiting {
    FullScreenKind kind;
    OverlayEvents events;
  };
  std::unique_ptr<Waiting> waiting_;  // behind the app-open ad on screen
  bool PresentNow(FullScreenKind kind, OverlayEvents& events);
  std::vector<std::shared_ptr<SimBanner>> banners_;
};

}  // namespace pl
