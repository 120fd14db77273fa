/*
 * Counts launches in the preferences and, when AutoOpenWnd is posted, asks for at most one window.
 * AutoOpen stores the count plus one but leaves the earlier value in LaunchCount.
 */
#include "shell/AutoOpenModule.h"

#include <string>

#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/time/DateUtil.h"

namespace pl {
namespace {

const std::string kAutoFirst(PrefKeys::AutoFirst);
const std::string kSignDay(PrefKeys::SignDay);

}  // namespace

void AutoOpenModule::InitMgr() {
  LaunchCount = PlayerPrefsMgr::GetInt(kAutoFirst, 0);
  Register(MsgId::AutoOpenWnd, [](IMsg*) {
    AutoOpen(DateUtil::DayOfYear());
    return MsgRstInt::One();
  });
}

void AutoOpenModule::AutoOpen(int today) {
  const int n = PlayerPrefsMgr::GetInt(kAutoFirst, 0);
  PlayerPrefsMgr::SetInt(kAutoFirst, n + 1);
  LaunchCount = n;
  if (n == 0) return;
  IMsgResult* review = MsgBus::PostNil(MsgId::CanReview);
  const bool sentToStore = review && review->AsBool();
  // With n = 3, sign-in done today and no store visit, the review prompt opens; with n = 4 nothing
  // does. A missing CanReview answer counts as no visit.
  if (PlayerPrefsMgr::GetInt(kSignDay, 0) != today)
    MsgBus::PostNil(MsgId::OpenSignWnd);
  else if (!sentToStore && n % 2 == 1)
    MsgBus::PostInt(MsgId::OpenGoodWnd, 1);
}

}  // namespace pl
