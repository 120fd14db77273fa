/*
 * Creates the splash window on the first OpenSplash message and opens that same object again on
 * later ones.
 */
#include "framework/ui/SplashModule.h"

#include "framework/bus/MsgResults.h"
#include "framework/ui/SplashWnd.h"

namespace pl {

SplashModule::SplashModule() = default;

// Defined here because unique_ptr needs the complete SplashWnd to delete it.
SplashModule::~SplashModule() = default;

void SplashModule::InitMgr() {
  Register(MsgId::OpenSplash, [this](IMsg*) -> IMsgResult* {
    if (!wnd_) wnd_ = std::make_unique<SplashWnd>();
    wnd_->Open();
    return MsgRstInt::Zero();
  });
}

}  // namespace pl
