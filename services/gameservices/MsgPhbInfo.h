// The request of GetPhbInfo: a leaderboard id, a scope index (0 daily, 1 weekly, 2 all
// time) and the callback that receives the scope.
#pragma once
#include <string>

#include "framework/bus/IMsg.h"
#include "services/gameservices/LeaderboardBook.h"

namespace pl {

class MsgPhbInfo : public IMsg {
public:
  static MsgPhbInfo* Create(MsgId id, std::string leaderboardId, int scope, PhbInfoCallback cb);
  void Reset() override;
  std::string _LeaderboardId;
  int _Scope = 0;
  PhbInfoCallback _Cb;
};

}  // namespace pl
