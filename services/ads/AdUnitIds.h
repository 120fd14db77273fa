// Ad unit id lists, one per unit, from the settings (ids are configuration). The top banner
// has none, so it never loads; the mediation bottom banner has one empty id; the mediation
// interstitial and rewarded units load without an id.
#pragma once
#include <string>
#include <vector>

namespace pl {

struct AdUnitIds {
  std::vector<std::string> topBanner;
  std::vector<std::string> bottomBanner;
  std::vector<std::string> bigBanner;
  std::vector<std::string> rewarded1;
  std::vector<std::string> rewarded2;
  std::vector<std::string> interstitial;
  std::vector<std::string> rewardedInterstitial;
  std::vector<std::string> mediationBottomBanner{""};
  std::vector<std::string> mediationInterstitial;
  std::vector<std::string> mediationRewarded;

  // Settings "adsBannerBottomId", "adsBannerBigId", "adsRewarded1Id", "adsRewarded2Id",
  // "adsInterstitialId", "adsRewardedInterstitialId".
  static AdUnitIds FromSettings();
};

}  // namespace pl
