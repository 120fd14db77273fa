/*
 * Subtracts each tick's elapsed time from a remainder shared by the whole class, and writes it to
 * the preferences in steps rather than on every tick.
 */
#include "rewards/OnlineRewardTimer.h"

#include <string>

#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"

namespace pl {
namespace {

const std::string kKey(PrefKeys::OnlinesBtn);

}  // namespace

OnlineRewardTimer::OnlineRewardTimer() {
  remaining_ = PlayerPrefsMgr::GetInt(kKey, DefaultMs);
  lastStored_ = remaining_;
}

bool OnlineRewardTimer::OnUpdate(float elapsedMs) {
  remaining_ -= elapsedMs;
  // From 600000 the first write comes once the remainder drops below 590000.
  if (lastStored_ - remaining_ > StoreEveryMs) {
    PlayerPrefsMgr::SetInt(kKey, static_cast<int>(remaining_));
    lastStored_ = remaining_;
  }
  return true;
}

}  // namespace pl
