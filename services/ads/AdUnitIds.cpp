/*
 * Builds the id lists from the current Settings with one id per key, so these units have no second
 * id to try; the other lists keep their declared defaults.
 */
#include "services/ads/AdUnitIds.h"

#include "framework/config/Settings.h"

namespace pl {

AdUnitIds AdUnitIds::FromSettings() {
  const Settings& s = Settings::Current();
  AdUnitIds ids;
  ids.bottomBanner = {s.GetString("adsBannerBottomId")};
  ids.bigBanner = {s.GetString("adsBannerBigId")};
  ids.rewarded1 = {s.GetString("adsRewarded1Id")};
  ids.rewarded2 = {s.GetString("adsRewarded2Id")};
  ids.interstitial = {s.GetString("adsInterstitialId")};
  ids.rewardedInterstitial = {s.GetString("adsRewardedInterstitialId")};
  return ids;
}

}  // namespace pl
