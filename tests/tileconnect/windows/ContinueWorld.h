// A headless app for the continue windows: the UI stage on the real "Game" package, the window
// manager, the coin owner (balance, shop), the board window over a dealt level (its "djsBar"
// is where the time stars land) and a module standing in for the ads: it answers ShowVideo
// with a chosen outcome and keeps the ShowIntersVideo callback for the test to answer. It also
// records the sounds and task reports. Phase 2 has run.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/CoinMgr.h"
#include "economy/ShopWnd.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/core/ScreenInfo.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "services/ads/RXUtilsAds.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/framework/core/WorldSetup.h"
#include "tests/tileconnect/KuvTestSupport.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/LevelModel.h"
#include "tileconnect/RandomSource.h"
#include "tileconnect/ui/KuvGameWnd.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl::test {

class AdsStandIn : public GameModule {
public:
  void InitMgr() override {
    Register(MsgId::ShowVideo, [this](IMsg* m) -> IMsgResult* {
      ++videos;
      if (auto* c = dynamic_cast<MsgCallBackBool*>(m); c && c->_Cb) c->_Cb(videoWatched);
      return nullptr;
    });
    Register(MsgId::ShowIntersVideo, [this](IMsg* m) -> IMsgResult* {
      ++interstitials;
      if (auto* c = dynamic_cast<MsgCallBackBool*>(m)) pendingInterstitial = c->_Cb;
      return nullptr;
    });
    Register(MsgId::PlayClipSound, [this](IMsg* m) -> IMsgResult* {
      if (auto* s = dynamic_cast<MsgStringInt*>(m)) sounds.push_back(s->_Text);
      return nullptr;
    });
    Register(MsgId::CompleteTask, [this](IMsg* m) -> IMsgResult* {
      if (auto* t = dynamic_cast<MsgTaskType*>(m)) tasks.push_back(t->_TaskType);
      return nullptr;
    });
  }
  // Answers the kept interstitial request once.
  void AnswerInterstitial(bool watched) {
    auto cb = std::move(pendingInterstitial);
    pendingInterstitial = nullptr;
    if (cb) cb(watched);
  }
  int Count(const std::string& sound) const {
    int n = 0;
    for (const auto& s : sounds) n += s == sound ? 1 : 0;
    return n;
  }

  int videos = 0;
  bool videoWatched = true;
  int interstitials = 0;
  std::function<void(bool)> pendingInterstitial;
  std::vector<std::string> sounds;
  std::vector<int> tasks;
};

class ContinueWorld {
public:
  static constexpr double kFps = 30.0;

  ContinueWorld() : t(1.0 / kFps) {
    RXUtilsAds::ResetStatics();
    stage = &t.app->CreateObject(UiStage::ObjectName).AddComponent<UiStage>();
    stage->SetDrawOnlyForScreenshots(!DrawEveryFrame());
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    SetProbe(boot, ads);
    boot.modules.Set<CoinMgr>(ModuleSlot::Coin);
    main = &t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    t.Frames(1);
    MsgBus::PostNil(MsgId::InitMgrCtrl);
    coins = main->Hub()->Find<CoinMgr>();
    KuvLevelData::SetNames({"fruit", "sea", "toy", "car", "sport"});
    KuvLevelData::LoadLists();
    KuvData::SetChallenge(false, 0);
    KuvPlayCtrl::SetCurrentSet("");
  }
  ~ContinueWorld() { RXUtilsAds::ResetStatics(); }

  // Deals `level` on the board window and lets its entry animation finish.
  void OpenBoard(int level) {
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), level);
    ctrl.Init(NormalModel(level), &board, level, false, false);
    Seconds(1.8);
  }
  ui::GObject* DjsBar() const { return board.GetView() ? board.GetView()->GetChild("djsBar") : nullptr; }

  void Frames(int n) { t.Frames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s * kFps + 0.5)); }
  ui::GRoot& Root() { return stage->Root(); }
  // A press and release on the centre of `obj`, as a finger would.
  void TapCentre(const ui::GObject& obj) {
    const ui::Vec2 p = obj.LocalToGlobal({obj.Width() / 2, obj.Height() / 2});
    Root().HandleTouch({engine::TouchPhase::Began, p.x, p.y});
    Root().HandleTouch({engine::TouchPhase::Ended, p.x, p.y});
  }

  TestApp t;
  UiStage* stage = nullptr;
  MainScript* main = nullptr;
  AdsStandIn* ads = nullptr;
  CoinMgr* coins = nullptr;
  FakeHost host;
  SeededRandom random{4242};
  KuvGameWnd board;
  KuvPlayCtrl ctrl{host, random};
};

}  // namespace pl::test
