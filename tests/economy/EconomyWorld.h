// The economy's world: the window manager, the coin owner and the flights over the shared game
// world; the probe records the coin refreshes and task reports and answers ShowVideo.
#pragma once
#include <string>

#include "economy/CoinMgr.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/ui/WndMgr.h"
#include "tests/support/GameWorld.h"

namespace pl::test {

class EconomyWorld : public GameWorld {
public:
  // Coarse frames keep the many seconds of animation and flight cheap to run.
  static constexpr double kFps = 20.0;

  // `prefsFile`: ":memory:" or an absolute path shared by several worlds in turn.
  explicit EconomyWorld(std::string prefsFile = ":memory:") : GameWorld(kFps, std::move(prefsFile)) {
    probe->Record<MsgInt>({MsgId::RefashCoin});
    probe->Record<MsgTaskType>({MsgId::CompleteTask});
    probe->StandInForVideos();
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    boot.modules.Set<CoinMgr>(ModuleSlot::Coin);
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    Boot(std::move(boot));
    coins = Find<CoinMgr>();
  }

  CoinMgr* coins = nullptr;
};

}  // namespace pl::test
