/*
 * Adds up play time and decides at each OpenGoodWnd request whether the rating window opens.
 * SendGood sets the flag that ends the counting; InitMgr reads that flag back from the prefs.
 */
#include "shell/ReviewModule.h"

#include "engine/Log.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/RecordAs.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "services/bridge/ISDKUtils.h"
#include "services/bridge/SDKUtils.h"
#include "shell/GoodWnd.h"

namespace pl {

ReviewModule::ReviewModule() = default;
ReviewModule::~ReviewModule() = default;

void ReviewModule::InitMgr() {
  openedStore_ = PlayerPrefsMgr::GetInt(OpenedStoreKey, 0) == 1;
  Register(MsgId::OpenGoodWnd, [this](IMsg* msg) -> IMsgResult* {
    MsgInt* m = nullptr;
    if (!RecordOrNil(msg, m)) return nullptr;
    const bool asked = m && m->_Value == 1;
    // Value 1 opens the window whatever the time or the flag. Otherwise the count must be above
    // the delay: 360000 ms is not yet enough, 360001 is.
    if (asked || (playMs_ > ReviewDelay && !openedStore_)) {
      if (!goodWnd_) goodWnd_ = std::make_unique<GoodWnd>();
      goodWnd_->Open();
    }
    // The answer is the same when the window stays closed, so it does not tell the caller whether
    // the prompt came up.
    return MsgRstInt::One();
  });
  Register(MsgId::SendGood, [this](IMsg*) {
    openedStore_ = true;
    if (ISDKUtils* bridge = SDKUtils::_inst)
      bridge->JumpAppStore();
    else
      engine::Log::Error("SDKUtils 未初始化：JumpAppStore");
    PlayerPrefsMgr::SetInt(OpenedStoreKey, 1);
    return MsgRstInt::One();
  });
  Register(MsgId::CanReview, [this](IMsg*) { return MsgRstBool::Create(openedStore_); });
}

bool ReviewModule::OnUpdate(float elapsedMs) {
  // The sum is kept in memory only, so a new module counts from 0 again.
  if (!openedStore_) playMs_ += static_cast<double>(elapsedMs);
  return true;
}

}  // namespace pl
