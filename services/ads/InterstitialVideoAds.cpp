/*
 * Turns a close into CLOSE unless the reward has already set SHOW, so closing after the reward
 * still counts as success.
 */
#include "services/ads/InterstitialVideoAds.h"

namespace pl {

void InterstitialVideoAds::WatchOutcome(IFullScreenAd& ad) {
  ad.OnAdFullScreenContentClosed.Subscribe(Guarded([this] {
    if (State != AdState::SHOW) State = AdState::CLOSE;
  }));
}

}  // namespace pl
