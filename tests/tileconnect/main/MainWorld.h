// The home-screen tests' world: the window manager and the flights over the shared game world;
// the probe records what the windows post and answers the queries they make (videos, the task
// red dot, cross-promotion) from the world's fields. The native link reports system version 30,
// so the button flash is drawn.
#pragma once
#include <cstdint>
#include <string>

#include "framework/bus/MsgResults.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/INativeLink.h"
#include "framework/ui/WndMgr.h"
#include "tests/support/GameWorld.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/main/KuvMainWnd.h"
#include "ui/Controller.h"
#include "ui/GButton.h"

namespace pl::test {

class VersionLink : public INativeLink {
public:
  VersionLink() { SetCurrent(this); }
  ~VersionLink() override { SetCurrent(nullptr); }
  int VersionNum() const override { return 30; }
  void SetAbOpen(bool) override {}
  std::string PackageName() const override { return "com.pairlink.test"; }
  void SetVibrator(std::int64_t, int) override {}
};

class MainWorld : public GameWorld {
public:
  static constexpr double kFps = 20.0;

  MainWorld() : GameWorld(kFps) {
    probe->Record<MsgInt>({MsgId::OpenKUV, MsgId::OpenStarWnd, MsgId::OpenPtGameWnd, MsgId::OpenSourcePhb,
                           MsgId::OpenSettingWnd, MsgId::OpenExitWnd, MsgId::OpenOnlineInAppWnd, MsgId::InCome,
                           MsgId::OpenShop, MsgId::OpenMain});
    probe->Record<MsgString2>({MsgId::UmengLog});
    probe->Record<MsgTaskType>({MsgId::CompleteTask});
    probe->Record<MsgStringInt>({MsgId::PlayClipSound});
    probe->StandInForVideos();
    probe->Reply(MsgId::GetTaskRed, [this]() -> IMsgResult* { return answerTaskRed ? MsgRstInt::Create(taskRed) : nullptr; });
    probe->Reply(MsgId::MoreGameCanOpen, [this] { return MsgRstBool::Create(moreGame); });
    probe->KeepCallbacks({MsgId::MoreGameOpen});
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    Boot(std::move(boot));
    Frames(1);
    // Three pictures, the first with four pieces.
    KuvJigsawData::Set({{3, 4}, {6, 0}, {8, 0}}, {});
  }
  ~MainWorld() { KuvJigsawData::Set({}, {}); }

  static void SetLevel(int level) { PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), level); }
  static void SetPig(int coins) { PlayerPrefsMgr::SetInt(std::string(PrefKeys::MokaiPigParams), coins); }
  // The selected page of a button's "_Model" controller, or -1.
  static int Model(const BaseWnd& wnd, const char* button) {
    auto* c = dynamic_cast<ui::GComponent*>(At(&wnd, button));
    ui::Controller* m = c ? c->GetController("_Model") : nullptr;
    return m ? m->SelectedIndex() : -1;
  }

  VersionLink link;
  bool answerTaskRed = true;
  int taskRed = 0;
  bool moreGame = false;
};

}  // namespace pl::test
