/*
 * Opens the stop window on request, making it the first time and using the same object again
 * afterwards.
 */
#include "shell/StopModule.h"

#include "framework/bus/MsgRecords.h"
#include "shell/StopWnd.h"

namespace pl {

StopModule::StopModule() = default;
StopModule::~StopModule() = default;

void StopModule::InitMgr() {
  Register(MsgId::OpenStopWnd, [this](IMsg*) -> IMsgResult* {
    if (!stopWnd_) stopWnd_ = std::make_unique<StopWnd>();
    stopWnd_->Open();
    return nullptr;
  });
}

}  // namespace pl
