// The ads feature module: banner layouts (AdsPos), rewarded videos, interstitials with their
// minimum interval, the rewarded interstitial, readiness queries, and the periodic reload of
// app-open ads. Watched videos report the ad tasks. It adds the ads manager RXUtilsAds to the
// object "main" when that has none.
//
// The "not ready" notice is the floating text Pop2Txt on the UI root (the log without a UI);
// SetNotice replaces it. A touch that reaches a window sets the manager's tap flag through
// the window manager's touched hook.
#pragma once
#include <functional>
#include <string>

#include "framework/core/GameModule.h"
#include "framework/core/ITickable.h"
#include "framework/core/Vec2.h"

namespace pl {

class AdsModule : public GameModule, public ITickable {
public:
  using NoticeFn = std::function<void(const std::string& text, Vec2 position, float holdSeconds, int heightIndex)>;
  using LaunchCountFn = std::function<int()>;

  static constexpr int TaskDailyAds = 2;    // Daily_Ads
  static constexpr int TaskLJLookAds = 14;  // LJ_LookAds
  static constexpr float OpenAdReloadAfterMs = 60000.0f;

  // `launchCount` answers the number of earlier launches; by default it is read from
  // "AutoFirst" (launches that reached the auto-open step, this one included once it has).
  explicit AdsModule(int interInterval = 30, int extraOpenAdAfter = 15000, LaunchCountFn launchCount = {});

  void InitMgr() override;
  bool OnUpdate(float elapsedMs) override;
  void SetNotice(NoticeFn notice) { notice_ = std::move(notice); }

  int LastAdsPos = 0;
  float LastInterTime = 0.0f;
  int InterInterval = 30;
  int ExtraOpenAdAfter = 15000;  // seconds of real time since start-up
  float OpenAdReloadTimer = 0.0f;
  int ExtraOpenAdNum = 0;

private:
  IMsgResult* OnAdsPos(IMsg* msg);
  IMsgResult* OnShowVideo(IMsg* msg);
  IMsgResult* OnShowInterstitial(IMsg* msg);
  IMsgResult* OnShowIntersVideo(IMsg* msg);
  void ExtraOpenAd();
  static std::function<void(bool)> WithTaskReport(std::function<void(bool)> cb);

  LaunchCountFn launchCount_;
  NoticeFn notice_;
};

}  // namespace pl
