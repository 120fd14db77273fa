// One full-screen ad on screen, as a real network plays it: opened at once, the impression
// once it has been on screen for a moment, the reward when a rewarded kind's countdown ends,
// closed when the player presses close. The overlay window shows Remaining() and calls
// PressClose() from its close button; the network advances the session each frame.
#pragma once
#include <functional>

#include "services/ads/sdk/MobileAds.h"

namespace pl {

struct OverlayEvents {
  std::function<void()> opened;
  std::function<void()> impression;
  std::function<void()> reward;  // rewarded kinds only
  std::function<void()> closed;
  // A show that waited behind an app-open ad could not be put up after all.
  std::function<void()> failed;
};

class AdOverlaySession {
public:
  AdOverlaySession(FullScreenKind kind, float countdownSeconds, float impressionSeconds, OverlayEvents events,
                   std::function<void()> onClosed)
      : kind_(kind), countdown_(countdownSeconds), impressionAfter_(impressionSeconds), events_(std::move(events)),
        onClosed_(std::move(onClosed)) {}

  void Begin();
  void Tick(float seconds);
  // Ends the session (once): closed, then the overlay comes down.
  void PressClose();

  FullScreenKind Kind() const { return kind_; }
  bool IsRewarded() const { return kind_ == FullScreenKind::Rewarded || kind_ == FullScreenKind::RewardedInterstitial; }
  float Countdown() const { return countdown_; }
  float OnScreen() const { return onScreen_; }
  float Remaining() const { return onScreen_ >= countdown_ ? 0.0f : countdown_ - onScreen_; }
  bool ImpressionRecorded() const { return impression_; }
  bool RewardGranted() const { return rewarded_; }
  bool Closed() const { return closed_; }

private:
  FullScreenKind kind_;
  float countdown_;
  float impressionAfter_;
  OverlayEvents events_;
  std::function<void()> onClosed_;
  float onScreen_ = 0.0f;
  bool impression_ = false;
  bool rewarded_ = false;
  bool closed_ = false;
};

}  // namespace pl
