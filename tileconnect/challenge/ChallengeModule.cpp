/*
 * Turns two bus messages into open windows, building each window once and reusing it afterwards.
 * InitMgr loads the day's data and registers the handlers; OpenDaily may change that data before
 * its window opens.
 */
#include "tileconnect/challenge/ChallengeModule.h"

#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "tileconnect/challenge/DailyChallengeData.h"
#include "tileconnect/challenge/DailyChallengeWnd.h"
#include "tileconnect/challenge/MoreGameWnd.h"

namespace pl {

ChallengeModule::ChallengeModule() = default;
// Defined here because unique_ptr needs the complete window types to delete them.
ChallengeModule::~ChallengeModule() = default;

void ChallengeModule::InitMgr() {
  DailyChallengeData::Load();
  Register(MsgId::OpenChallengeWnd, [this](IMsg* m) -> IMsgResult* {
    OpenDaily(m);
    return nullptr;
  });
  Register(MsgId::OpenMoreGameWnd, [this](IMsg*) -> IMsgResult* {
    if (!moreGame_) moreGame_ = std::make_unique<MoreGameWnd>();
    moreGame_->Open();
    return nullptr;
  });
}

void ChallengeModule::OpenDaily(IMsg* msg) {
  if (auto* v = dynamic_cast<MsgInt*>(msg)) {
    // Load replaces the values in memory, so it has to run before the change below.
    DailyChallengeData::Load();
    if (v->_Value == ClearStages)
      DailyChallengeData::ClearStages();
    else
      DailyChallengeData::MarkStageDone(v->_Value);
  }
  if (!daily_) daily_ = std::make_unique<DailyChallengeWnd>();
  daily_->Open();
}

}  // namespace pl
