// The block puzzle windows' world: the window manager over the shared game world; the probe
// stands in for the ads (a rewarded video answers at once with a chosen outcome; interstitials
// are kept for the test to answer), lands coin flights at once and records the posts the
// windows make. Phase 2 has run.
#pragma once
#include "framework/bus/MsgResults.h"
#include "framework/ui/WndMgr.h"
#include "tests/support/GameWorld.h"

namespace pl::test {

class ElsWindowsWorld : public GameWorld {
public:
  static constexpr double kFps = 30.0;

  ElsWindowsWorld() : GameWorld(kFps) {
    probe->StandInForVideos();
    probe->KeepCallbacks({MsgId::ShowIntersVideo, MsgId::ShowInterstitial});
    probe->Record<MsgStringInt>({MsgId::PlayClipSound});
    probe->Record<MsgInt>({MsgId::InCome, MsgId::Restart1010, MsgId::Close1010, MsgId::Play, MsgId::SendGood,
                           MsgId::OnShare, MsgId::RefashPhb});
    // Coin flights land at once.
    probe->Register(MsgId::PlayLoopBeizer, [this](IMsg* m) -> IMsgResult* {
      ++flights;
      if (auto* f = RecordAs<MsgCbVec2Img>(m); f && f->_Cb) f->_Cb();
      return MsgRstInt::One();
    });
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    Boot(std::move(boot));
  }

  int flights = 0;
};

}  // namespace pl::test
