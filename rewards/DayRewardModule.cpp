#include "rewards/DayRewardModule.h"

#include <string>

#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/time/CalendarGuard.h"
#include "framework/time/DateUtil.h"
#include "rewards/DayRewardWnd.h"

namespace pl {

DayRewardModule::DayRewardModule() = default;
DayRewardModule::~DayRewardModule() = default;

void DayRewardModule::InitMgr() {
  Register(MsgId::OpenDayRewardWnd, [this](IMsg*) -> IMsgResult* {
    OnOpenDayRewardWnd();
    return nullptr;
  });
  // Home is where a player comes back each day: the gift waits there.
  Register(MsgId::OpenMain, [](IMsg*) -> IMsgResult* {
    MsgBus::PostNil(MsgId::OpenDayRewardWnd);
    return nullptr;
  });
}

bool DayRewardModule::IsDue() {
  IMsgResult* first = MsgBus::PostNil(MsgId::GetFirstLoginDay);
  if (first && first->AsInt() != 0) return false;
  if (DateUtil::DayOfYear() == PlayerPrefsMgr::GetInt(std::string(PrefKeys::DayRewardWndDayTime), 0)) return false;
  return !CalendarGuard::IsClockBehind();
}

void DayRewardModule::OnOpenDayRewardWnd() {
  // Already open (the day is stored only when it closes): once is enough.
  if (wnd_ && wnd_->IsCreated()) return;
  if (!IsDue()) return;
  if (!wnd_) wnd_ = std::make_unique<DayRewardWnd>();
  wnd_->Open();
}

}  // namespace pl
