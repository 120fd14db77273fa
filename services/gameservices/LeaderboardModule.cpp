/*
 * Turns bus messages into calls on the book (score reports and scope data), the tracker (live
 * rank) and the current UserSDK (sign-in and screens). The tracker starts as a plain
 * RankTrackerBase, so the rank handlers need no null check. Handlers with a payload read it
 * through RecordAs and do nothing when that gives null.
 */
#include "services/gameservices/LeaderboardModule.h"

#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/RecordAs.h"
#include "services/gameservices/MsgPhbInfo.h"
#include "services/gameservices/UserSDK.h"

namespace pl {

LeaderboardModule::LeaderboardModule() : book_(LeaderboardBook::FromSettings()) {}

void LeaderboardModule::InitMgr() {
  Register(MsgId::OpenPhb, [](IMsg*) -> IMsgResult* { return nullptr; });
  Register(MsgId::ClosePhb, [](IMsg*) -> IMsgResult* { return nullptr; });
  Register(MsgId::OpenCj, [](IMsg*) -> IMsgResult* {
    if (UserSDK* sdk = UserSDK::Current()) sdk->ShowingAchievements();
    return nullptr;
  });
  Register(MsgId::OpenSourcePhb, [](IMsg*) -> IMsgResult* {
    if (UserSDK* sdk = UserSDK::Current())
      sdk->Login_Zhudong([](bool ok) {
        if (!ok) return;
        // Looked up again because the sign-in answer can arrive in a later frame, when the earlier
        // pointer may no longer hold.
        if (UserSDK* s = UserSDK::Current()) s->ShowingLeaderboard();
      });
    // Answers as soon as sign-in is requested; it does not tell whether the screen opened.
    return MsgRstInt::One();
  });
  Register(MsgId::ReportScore, [this](IMsg* msg) -> IMsgResult* {
    auto* m = RecordAs<MsgStringLong>(msg);
    if (m == nullptr) return nullptr;
    // An unknown id is logged by Find and its score dropped, yet the sender still gets One.
    if (Leaderboard* board = book_.Find(m->_Text)) board->ReportScore(m->_Value);
    return MsgRstInt::One();
  });
  Register(MsgId::BeginRealTimePhb, [this](IMsg* msg) -> IMsgResult* {
    auto* m = RecordAs<MsgString>(msg);
    if (m == nullptr) return nullptr;
    // The swap happens once. Later requests keep the same RankTracker, whose Begin decides whether
    // the board has to be loaded again.
    if (!tracking_) {
      tracker_ = std::make_unique<RankTracker>();
      tracking_ = true;
    }
    if (UserSDK* sdk = UserSDK::Current())
      sdk->Login_JinMo([this, id = m->_Text](bool ok) {
        if (ok) tracker_->Begin(id);
      });
    return MsgRstInt::One();
  });
  Register(MsgId::CompareScore, [this](IMsg* msg) -> IMsgResult* {
    auto* m = RecordAs<MsgInt>(msg);
    if (m == nullptr) return nullptr;
    tracker_->Compare(m->_Value);
    return MsgRstInt::One();
  });
  Register(MsgId::GetRank, [this](IMsg*) -> IMsgResult* { return MsgRstLong::Create(tracker_->Rank()); });
  Register(MsgId::GetMyRank, [this](IMsg*) -> IMsgResult* { return MsgRstLong::Create(tracker_->MyRank()); });
  Register(MsgId::GetPreScore, [this](IMsg*) -> IMsgResult* { return MsgRstLong::Create(tracker_->PreScore()); });
  Register(MsgId::RefashPhb, [this](IMsg*) -> IMsgResult* {
    tracker_->Refresh();
    return nullptr;
  });
  Register(MsgId::GetPhbInfo, [this](IMsg* msg) -> IMsgResult* {
    if (auto* m = RecordAs<MsgPhbInfo>(msg)) book_.GetInfo(m->_LeaderboardId, m->_Scope, m->_Cb);
    return nullptr;
  });
}

}  // namespace pl
