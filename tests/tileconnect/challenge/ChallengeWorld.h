// The challenge windows' world: the window manager, the challenge module and the coin flights
// over the shared game world; the probe records what the windows post and answers the block
// puzzle's scores (`score`, `best`) and the rewarded video. Phase 2 has run.
#pragma once
#include <string>
#include <utility>

#include "framework/bus/MsgResults.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/ui/WndMgr.h"
#include "tests/support/GameWorld.h"
#include "tileconnect/challenge/ChallengeModule.h"

namespace pl::test {

class ChallengeWorld : public GameWorld {
public:
  static constexpr double kFps = 30.0;

  // `prefsFile`: ":memory:" or a path a later world reads again (a restart).
  explicit ChallengeWorld(std::string prefsFile = ":memory:") : GameWorld(kFps, std::move(prefsFile)) {
    probe->Record<MsgInt>({MsgId::Start1010AddOne, MsgId::HideMain, MsgId::OpenMain, MsgId::OpenChallengeWnd,
                           MsgId::OpenKUV, MsgId::InCome, MsgId::OpenShop, MsgId::OpenTaskWnd});
    probe->Record<MsgString2>({MsgId::UmengLog});
    probe->Reply(MsgId::ElsScore, [this] { return MsgRstInt::Create(score); });
    probe->Reply(MsgId::ElsMaxScore, [this] { return MsgRstInt::Create(best); });
    probe->StandInForVideos();
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    boot.modules.Set<ChallengeModule>(ModuleSlot::Challenge);
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    Boot(std::move(boot));
    Frames(1);
    module = Find<ChallengeModule>();
  }

  int score = 0;
  int best = 0;
  ChallengeModule* module = nullptr;
};

}  // namespace pl::test
