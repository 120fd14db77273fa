// The result windows' world: the window manager, the coin owner and the flights over the
// shared game world; the probe records what the windows post and answers ShowVideo and, when
// `taskRed` is set, GetTaskRed. Five picture sets and three jigsaw pictures stand in for the
// tables' progress.
#pragma once
#include <string>

#include "economy/CoinMgr.h"
#include "framework/bus/MsgResults.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/WndMgr.h"
#include "tests/support/GameWorld.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/KuvLevelData.h"

namespace pl::test {

class ResultsWorld : public GameWorld {
public:
  static constexpr double kFps = 20.0;

  ResultsWorld() : GameWorld(kFps) {
    probe->Record<MsgInt>({MsgId::OpenTaskWnd, MsgId::UmengLvSuccess, MsgId::UmengLvFail, MsgId::OpenKUV,
                           MsgId::OpenPtGameWndOnOver, MsgId::OpenMain});
    probe->Record<MsgTaskType>({MsgId::CompleteTask});
    probe->Record<MsgString2>({MsgId::UmengLog});
    probe->Record<MsgInt2Cb>({MsgId::OpenKUVThemeWnd});
    probe->Record<MsgStringInt>({MsgId::PlayClipSound});
    // Unanswered while `taskRed` is -1, as while no task module runs.
    probe->Reply(MsgId::GetTaskRed, [this]() -> IMsgResult* { return taskRed >= 0 ? MsgRstInt::Create(taskRed) : nullptr; });
    probe->StandInForVideos();
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    boot.modules.Set<CoinMgr>(ModuleSlot::Coin);
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    Boot(std::move(boot));
    coins = Find<CoinMgr>();
    KuvData::SetChallenge(false, 0);
    KuvLevelData::SetNames({"fruit", "pet", "sweets", "sea", "toy"});
    KuvLevelData::LoadLists();
    KuvJigsawData::Set({{3, 0}, {5, 0}}, {4, 0, 3, 0, 3});
  }
  ~ResultsWorld() {
    KuvData::SetChallenge(false, 0);
  }

  static void SetLevel(int level) { PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), level); }
  static void SetStars(int stars) { PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxStar), stars); }

  CoinMgr* coins = nullptr;
  int taskRed = -1;
};

}  // namespace pl::test
