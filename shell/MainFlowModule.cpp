#include "shell/MainFlowModule.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "shell/ExitWnd.h"

namespace pl {

MainFlowModule::MainFlowModule() = default;
MainFlowModule::~MainFlowModule() = default;

void MainFlowModule::InitMgr() {
  // The level road some main windows refresh on a plain OpenMain has no counterpart in this
  // app's main window, so the request's kind changes nothing here.
  Register(MsgId::OpenMain, [this](IMsg*) -> IMsgResult* {
    OpenMain();
    return nullptr;
  });
  Register(MsgId::HideMain, [this](IMsg*) -> IMsgResult* {
    if (mainWnd_ && mainWnd_->IsShowing()) mainWnd_->Hide();
    return nullptr;
  });
  // A task can become claimable (or be claimed elsewhere) while the window stays up.
  Register(MsgId::TaskRed, [this](IMsg*) -> IMsgResult* {
    if (mainWnd_ && mainWnd_->IsShowing() && onTaskRed_) onTaskRed_(*mainWnd_);
    return nullptr;
  });
  Register(MsgId::OpenExitWnd, [this](IMsg*) {
    if (!exitWnd_) exitWnd_ = std::make_unique<ExitWnd>();
    exitWnd_->Open();
    return MsgRstInt::One();
  });
}

void MainFlowModule::OpenMain() {
  const std::string key(PrefKeys::FirstLogin);
  const int first = PlayerPrefsMgr::GetInt(key, 0);
  PlayerPrefsMgr::SetInt(key, 1);
  if (first == 0) {
    MsgBus::PostInt(MsgId::OpenKUV, 1);
    return;
  }
  if (!mainWnd_) {
    if (!mainFactory_) {
      engine::Log::Error("窗口未提供：MainWnd");
      return;
    }
    mainWnd_ = mainFactory_();
    if (!mainWnd_) {
      engine::Log::Error("窗口未提供：MainWnd");
      return;
    }
  }
  mainWnd_->Open();
}

}  // namespace pl
