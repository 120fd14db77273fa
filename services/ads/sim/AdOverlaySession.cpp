/*
 * Turns time on screen into the events of one ad. One long tick can raise both impression and
 * reward, in that order.
 */
#include "services/ads/sim/AdOverlaySession.h"

namespace pl {

void AdOverlaySession::Begin() {
  if (events_.opened) events_.opened();
}

void AdOverlaySession::Tick(float seconds) {
  if (closed_ || seconds <= 0.0f) return;
  onScreen_ += seconds;
  if (!impression_ && onScreen_ >= impressionAfter_) {
    impression_ = true;
    if (events_.impression) events_.impression();
  }
  if (IsRewarded() && !rewarded_ && onScreen_ >= countdown_) {
    rewarded_ = true;
    if (events_.reward) events_.reward();
  }
}

void AdOverlaySession::PressClose() {
  if (closed_) return;
  // Set before the callbacks, so a nested PressClose or Tick does nothing.
  closed_ = true;
  if (events_.closed) events_.closed();
  if (onClosed_) onClosed_();
}

}  // namespace pl
