/*
 * Follows the availability of a rewarded video through SDK events; Load only resets the chain and
 * makes sure the handlers are subscribed. Availability sets DONE with a time stamp, opening or a
 * failed show returns to NONE, and the reward sets SHOW.
 */
#include "services/ads/MediationVideoAds.h"

namespace pl {

void MediationVideoAds::SubscribeOnce() {
  if (subscribed_) return;
  subscribed_ = true;
  sdk_.OnRewardedVideoAvailabilityChanged.Subscribe(Guarded([this](bool available) {
    if (available) {
      State = AdState::DONE;
      AvailableAt = GameStamp();
    } else if (!NextId()) {
      State = AdState::NONE;
    }
  }));
  // Opening clears the state first, so only a reward that follows it can report success.
  sdk_.OnRewardedVideoOpened.Subscribe(Guarded([this] { Drop(); }));
  sdk_.OnRewardedVideoShowFailed.Subscribe(Guarded([this](const std::string&) { Drop(); }));
  sdk_.OnRewardedVideoRewarded.Subscribe(Guarded([this] { State = AdState::SHOW; }));
}

void MediationVideoAds::Drop() {
  State = AdState::NONE;
  AvailableAt = -1;
}

void MediationVideoAds::Load(bool) {
  if (State != AdState::NONE) return;
  WantShow = true;
  Index = 0;
  SubscribeOnce();
}

}  // namespace pl
