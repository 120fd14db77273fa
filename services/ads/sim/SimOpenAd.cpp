/*
 * Holds one app-open ad and spends it only when the network accepts the show. ExpectColdStart sets
 * a deadline, and Tick tries Show on each call until it succeeds, the deadline passes or ads are
 * removed.
 */
#include "services/ads/sim/SimOpenAd.h"

#include "engine/Log.h"
#include "framework/config/Settings.h"
#include "services/ads/sim/SimAdNetwork.h"

namespace pl {

void SimOpenAd::Load() {
  const Settings& s = Settings::Current();
  if (s.GetBool("adsOffline", false)) return;
  loaded_ = s.GetBool("adsOpenAdFill", true);
}

bool SimOpenAd::Show(SimAdNetwork* network) {
  if (!loaded_ || network == nullptr) return false;
  OverlayEvents events;
  events.closed = [] { engine::Log::Info("开屏广告已关闭"); };
  if (!network->Present(FullScreenKind::AppOpen, std::move(events))) return false;
  loaded_ = false;
  ++shows_;
  return true;
}

void SimOpenAd::ExpectColdStart(float nowSeconds) { coldStartBy_ = nowSeconds + ColdStartSeconds; }

void SimOpenAd::Tick(SimAdNetwork* network, bool removed, float nowSeconds) {
  // Zero means no start-up ad is pending. A start counted at 3 s is given up after 13 s.
  if (coldStartBy_ <= 0.0f) return;
  if (removed || nowSeconds > coldStartBy_) {
    coldStartBy_ = 0.0f;
    if (!removed) engine::Log::Info("开屏广告未能在启动时显示");
    return;
  }
  if (Show(network)) coldStartBy_ = 0.0f;
}

}  // namespace pl
