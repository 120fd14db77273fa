#include "tileconnect/challenge/ChallengeModule.h"

#include "framework/bus/MsgBus.h"
#include "tileconnect/challenge/MoreGameWnd.h"

namespace pl {

ChallengeModule::ChallengeModule() = default;
ChallengeModule::~ChallengeModule() = default;

void ChallengeModule::InitMgr() {
  Register(MsgId::OpenMoreGameWnd, [this](IMsg*) -> IMsgResult* {
    if (!moreGame_) moreGame_ = std::make_unique<MoreGameWnd>();
    moreGame_->Open();
    return nullptr;
  });
}

}  // namespace pl
