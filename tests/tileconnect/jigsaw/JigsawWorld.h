// The jigsaw windows' world: the window manager and the coin flights over the shared game
// world, the probe recording what the windows post, and the jigsaw window itself opened as
// its module does.
#pragma once
#include <string>

#include "framework/effects/BeizerMgr.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/WndMgr.h"
#include "tests/support/GameWorld.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/jigsaw/JigsawWnd.h"

namespace pl::test {

class JigsawWorld : public GameWorld {
public:
  static constexpr double kFps = 20.0;

  JigsawWorld() : GameWorld(kFps) {
    probe->Record<MsgInt>({MsgId::OpenKUV, MsgId::OpenMain, MsgId::OpenFreeCoins, MsgId::InCome});
    probe->Record<MsgInt2Cb>({MsgId::OpenKUVThemeWnd});
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    Boot(std::move(boot));
  }

  static void SetLevel(int level) { PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), level); }
  // Opens the window as its module does, and lets the show transition end.
  void Open(int v) {
    wnd.Setup(v);
    wnd.Open();
    Frames(5);  // its show transition lasts 0.2 s
  }

  JigsawWnd wnd;
};

}  // namespace pl::test
