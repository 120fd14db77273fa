/*
 * Holds the pack's claimed flag and countdown in static fields, which the constructor loads from
 * the stored preferences. Until one instance exists they read as unclaimed and 24 hours.
 */
#include "rewards/OnlineInAppTimer.h"

#include <string>

#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"

namespace pl {
namespace {

const std::string kClaimedKey(PrefKeys::OnlineInAppBtnClaimed);
const std::string kRemainingKey(PrefKeys::OnlinesInAppBtn);

}  // namespace

OnlineInAppTimer::OnlineInAppTimer() {
  claimed_ = PlayerPrefsMgr::GetInt(kClaimedKey, 0) != 0;
  remaining_ = PlayerPrefsMgr::GetInt(kRemainingKey, DefaultMs);
  lastMarked_ = remaining_;
}

bool OnlineInAppTimer::OnUpdate(float elapsedMs) {
  remaining_ -= elapsedMs;
  if (lastMarked_ - remaining_ > MarkEveryMs) lastMarked_ = remaining_;
  return true;
}

void OnlineInAppTimer::MarkClaimed() {
  // IsClaimed reads this field, so it must change together with the stored value.
  claimed_ = true;
  PlayerPrefsMgr::SetInt(kClaimedKey, 1, true);
}

}  // namespace pl
