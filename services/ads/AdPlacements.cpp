/*
 * Forwards each placement's calls to its primary unit and turns to the optional fallback when the
 * primary has nothing to offer. A slot works without a fallback, so each use of that pointer is
 * tested first.
 */
#include "services/ads/AdPlacements.h"

namespace pl {

void BannerSlot::Tick() {
  primary_->Poll();
  if (!fallback_) return;
  fallback_->Poll();
  if (fallback_->WantShow) fallback_->Display(primary_->State != AdState::DONE);
}

void BannerSlot::Show() {
  primary_->Load(false);
  if (fallback_) fallback_->Load(false);
}

void BannerSlot::Hide() {
  primary_->Hide();
  if (fallback_) fallback_->Hide();
}

int InterstitialSlot::Poll() {
  const int result = primary_->Poll();
  // When the primary has news, the fallback is not polled in this call, so its own result waits
  // for a later one.
  if (result != -1) return result;
  return fallback_ ? fallback_->Poll() : -1;
}

bool InterstitialSlot::Ready() { return primary_->IsReady() || (fallback_ && fallback_->SdkReady()); }

bool InterstitialSlot::Show() {
  if (primary_->IsReady()) {
    primary_->Show();
    return true;
  }
  if (fallback_ && fallback_->SdkReady()) {
    fallback_->Show();
    return true;
  }
  return false;
}

int VideoSlot::Poll() {
  const int result = primary_->Poll();
  if (result != -1) return result;
  return fallback_ ? fallback_->Poll() : -1;
}

// Show tests the same stamps in the same order. With a primary stamp of -1 and a fallback stamp of
// 120 this returns 120.
int VideoSlot::AvailableStamp() const {
  if (primary_->LoadedAt > 0) return primary_->LoadedAt;
  if (fallback_) return fallback_->AvailableAt;
  return primary_->LoadedAt;
}

bool VideoSlot::Show() {
  if (primary_->LoadedAt > 0) {
    primary_->Show();
    return true;
  }
  if (fallback_ && fallback_->AvailableAt > 0) {
    fallback_->Show();
    return true;
  }
  return false;
}

bool InterVideoSlot::Show() {
  if (primary_->LoadedAt <= 0) return false;
  primary_->Show();
  return true;
}

}  // namespace pl
