// The board tests' world: the window manager and the play controller driving the real board
// window over the shared game world; touches go in through the engine's input like a finger's.
// The probe records what the board posts and answers the video and sound questions from the
// world's fields; with coins the coin owner and the flight module run too (phase 2 done).
#pragma once
#include <string>

#include "economy/CoinMgr.h"
#include "framework/bus/MsgResults.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/WndMgr.h"
#include "tests/support/GameWorld.h"
#include "tests/tileconnect/KuvTestSupport.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/LLLBox.h"
#include "tileconnect/LevelModel.h"
#include "tileconnect/ui/KuvGameWnd.h"
#include "ui/GButton.h"

namespace pl::test {

class BoardWorld : public GameWorld {
public:
  // With coins, the flights run too unless `withFlights` is false.
  explicit BoardWorld(bool withCoins = false, double framesPerSecond = 60.0, bool withFlights = true)
      : GameWorld(framesPerSecond) {
    probe->Record<MsgInt>({MsgId::OpenBomTipWnd, MsgId::OpenCuiziTipsWnd, MsgId::OpenUFOTipsWnd,
                           MsgId::OpenBuyToolsWnd, MsgId::OpenKUV});
    probe->Record<MsgString2>({MsgId::UmengLog});
    probe->Record<MsgStringInt>({MsgId::PlayClipSound});
    probe->Reply(MsgId::HasVideo, [this] { return MsgRstBool::Create(hasVideo); });
    probe->Reply(MsgId::GetSoundStatus, [this] { return MsgRstInt::Create(soundOn ? 1 : 0); });
    probe->StandInForVideos();
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    if (withCoins) {
      boot.modules.Set<CoinMgr>(ModuleSlot::Coin);
      if (withFlights) boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    }
    StartPhase1(std::move(boot));
    if (withCoins) {
      StartPhase2();
      coins = Find<CoinMgr>();
    }
    KuvLevelData::SetNames({"fruit", "sea", "toy", "car", "sport"});
    KuvLevelData::LoadLists();
    KuvData::SetChallenge(false, 0);
    KuvPlayCtrl::SetCurrentSet("");
  }

  // Deals `level` (its normal board) and lets the entry animation finish.
  void Start(int level) {
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), level);
    ctrl.Init(NormalModel(level), &wnd, level, false, false);
    Seconds(1.8);
  }
  ui::Vec2 CentreOf(const LLLBox& tile) const {
    ui::GButton* b = wnd.ButtonAt(tile.X, tile.Y);
    const float half = static_cast<float>(wnd.Geometry().Half());
    return b ? b->LocalToRoot({half, half}) : ui::Vec2{-1, -1};
  }
  void TapTile(const LLLBox& tile) { FingerAt(CentreOf(tile)); }

  bool hasVideo = true;
  bool soundOn = true;
  CoinMgr* coins = nullptr;
  FakeHost host;
  SeededRandom random{4242};
  KuvGameWnd wnd;
  KuvPlayCtrl ctrl{host, random};
};

}  // namespace pl::test
