// A headless app with the UI stage, the window manager and the play controller driving the
// real board window; touches go in through the engine's input like a finger's. A probe
// module records what the board posts and answers the video questions; with coins the coin
// owner and the flight module run too (phase 2 done).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/CoinMgr.h"
#include "engine/GameObject.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/core/GameModule.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/core/MainScript.h"
#include "framework/core/ScreenInfo.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/framework/core/WorldSetup.h"
#include "tests/tileconnect/KuvTestSupport.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/KuvPlayCtrl.h"
#include "tileconnect/LLLBox.h"
#include "tileconnect/LevelModel.h"
#include "tileconnect/ui/KuvGameWnd.h"
#include "ui/GButton.h"
#include "ui/GRoot.h"

namespace pl::test {

class BoardProbe : public GameModule {
public:
  void InitMgr() override {
    for (MsgId id : {MsgId::OpenBomTipWnd, MsgId::OpenCuiziTipsWnd, MsgId::OpenUFOTipsWnd})
      Register(id, [this, id](IMsg*) -> IMsgResult* {
        ++opened[id];
        return nullptr;
      });
    Register(MsgId::OpenBuyToolsWnd, [this](IMsg* m) -> IMsgResult* {
      const int kind = dynamic_cast<MsgInt*>(m) ? static_cast<MsgInt*>(m)->_Value : -1;
      buyKinds.push_back(kind);
      if (onBuyTools) onBuyTools(kind);
      return nullptr;
    });
    Register(MsgId::OpenKUV, [this](IMsg* m) -> IMsgResult* {
      if (auto* i = dynamic_cast<MsgInt*>(m)) openKuv.push_back(i->_Value);
      return nullptr;
    });
    Register(MsgId::UmengLog, [this](IMsg* m) -> IMsgResult* {
      if (auto* s = dynamic_cast<MsgString2*>(m)) logs.emplace_back(s->_Text1, s->_Text2);
      return nullptr;
    });
    Register(MsgId::HasVideo, [this](IMsg*) -> IMsgResult* { return MsgRstBool::Create(hasVideo); });
    Register(MsgId::GetSoundStatus, [this](IMsg*) -> IMsgResult* { return MsgRstInt::Create(soundOn ? 1 : 0); });
    Register(MsgId::PlayClipSound, [this](IMsg* m) -> IMsgResult* {
      if (auto* s = dynamic_cast<MsgStringInt*>(m)) sounds.push_back({s->_Text, frame});
      return nullptr;
    });
    Register(MsgId::ShowVideo, [this](IMsg* m) -> IMsgResult* {
      ++videos;
      if (auto* c = dynamic_cast<MsgCallBackBool*>(m); c && c->_Cb) c->_Cb(videoWatched);
      return nullptr;
    });
  }
  bool Logged(const std::string& key, const std::string& value) const {
    for (const auto& l : logs)
      if (l.first == key && l.second == value) return true;
    return false;
  }

  std::map<MsgId, int> opened;
  std::vector<int> buyKinds;
  std::vector<int> openKuv;
  std::vector<std::pair<std::string, std::string>> logs;
  std::function<void(int)> onBuyTools;
  bool hasVideo = true;
  bool soundOn = true;
  int frame = 0;  // set by the test: the frame a sound was asked in
  struct Sound {
    std::string name;
    int frame;
  };
  std::vector<Sound> sounds;
  bool videoWatched = true;
  int videos = 0;
};

class BoardWorld {
public:
  explicit BoardWorld(bool withCoins = false) {
    stage = &t.app->CreateObject(UiStage::ObjectName).AddComponent<UiStage>();
    stage->SetDrawOnlyForScreenshots(!DrawEveryFrame());
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    SetProbe(boot, probe);
    if (withCoins) {
      boot.modules.Set<CoinMgr>(ModuleSlot::Coin);
      boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    }
    main = &t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    t.Frames(1);
    if (withCoins) {
      MsgBus::PostNil(MsgId::InitMgrCtrl);
      coins = main->Hub()->Find<CoinMgr>();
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
  void Frames(int n) { t.Frames(n); }
  void Seconds(double s) { t.Frames(static_cast<int>(s * 60.0 + 0.5)); }

  void Touch(engine::BackendEvent::Kind kind, float x, float y) {
    engine::BackendEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    t.backend().Inject(e);
  }
  // A finger down and up at a screen point (the headless screen is the 720 x 1280 design).
  void TapAt(ui::Vec2 p) {
    Touch(engine::BackendEvent::Kind::TouchBegan, p.x, p.y);
    Frames(1);
    Touch(engine::BackendEvent::Kind::TouchEnded, p.x, p.y);
    Frames(1);
  }
  ui::Vec2 CentreOf(const LLLBox& tile) const {
    ui::GButton* b = wnd.ButtonAt(tile.X, tile.Y);
    const float half = static_cast<float>(wnd.Geometry().Half());
    return b ? b->LocalToRoot({half, half}) : ui::Vec2{-1, -1};
  }
  void TapTile(const LLLBox& tile) { TapAt(CentreOf(tile)); }

  // A finger on the centre of a window child (prop buttons, window buttons).
  void TapCentre(const ui::GObject& obj) { TapAt(obj.LocalToRoot({obj.Width() / 2, obj.Height() / 2})); }

  TestApp t;
  UiStage* stage = nullptr;
  MainScript* main = nullptr;
  BoardProbe* probe = nullptr;
  CoinMgr* coins = nullptr;
  FakeHost host;
  SeededRandom random{4242};
  KuvGameWnd wnd;
  KuvPlayCtrl ctrl{host, random};
};

}  // namespace pl::test
