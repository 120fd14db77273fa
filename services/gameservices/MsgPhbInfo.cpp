/*
 * Fills a pooled request and clears it again for reuse.
 */
#include "services/gameservices/MsgPhbInfo.h"

#include "framework/pool/ObjectPool.h"

namespace pl {

MsgPhbInfo* MsgPhbInfo::Create(MsgId id, std::string leaderboardId, int scope, PhbInfoCallback cb) {
  auto* m = ObjectPool::Get<MsgPhbInfo>();
  m->_Id = id;
  m->_LeaderboardId = std::move(leaderboardId);
  m->_Scope = scope;
  m->_Cb = std::move(cb);
  return m;
}

void MsgPhbInfo::Reset() {
  _Id = MsgId{0};
  _LeaderboardId.clear();
  _Scope = 0;
  // Releases whatever the callback captured, which an idle message would otherwise keep alive.
  _Cb = nullptr;
}

}  // namespace pl
