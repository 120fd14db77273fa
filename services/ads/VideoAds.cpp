/*
 * Sets SHOW on the impression, so success does not wait for the reward.
 */
#include "services/ads/VideoAds.h"

namespace pl {

void VideoAds::WatchOutcome(IFullScreenAd& ad) {
  ad.OnAdImpressionRecorded.Subscribe(Guarded([this] { State = AdState::SHOW; }));
}

}  // namespace pl
