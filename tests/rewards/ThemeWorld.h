// A headless app for the theme tests: the real "Game" package and tables, the window
// manager, coins, flights and the theme module over the tile-connect game's data, started at
// a chosen level; a probe records what the windows post and answers ShowVideo as told.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/pairlink/KuvThemeData.h"
#include "economy/CoinMgr.h"
#include "engine/App.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "rewards/HandleUnlockWnd2.h"
#include "rewards/ThemeModule.h"
#include "rewards/ThemeWnd.h"
#include "services/ads/RXUtilsAds.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/framework/core/WorldSetup.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/KuvLevelData.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GList.h"
#include "ui/GRoot.h"

namespace pl::test {

class ThemeProbe : public GameModule {
public:
  void InitMgr() override {
    for (MsgId id : {MsgId::OpenShop, MsgId::RefashBg})
      Register(id, [this, id](IMsg* m) -> IMsgResult* {
        std::string line(MsgIdName(id));
        if (auto* i = dynamic_cast<MsgInt*>(m)) line += " " + std::to_string(i->_Value);
        posted.push_back(line);
        return nullptr;
      });
    Register(MsgId::CompleteTask, [this](IMsg* m) -> IMsgResult* {
      if (auto* t = dynamic_cast<MsgTaskType*>(m)) posted.push_back("CompleteTask " + std::to_string(t->_TaskType));
      return nullptr;
    });
    Register(MsgId::UmengLog, [this](IMsg* m) -> IMsgResult* {
      if (auto* s = dynamic_cast<MsgString2*>(m)) posted.push_back("UmengLog " + s->_Text1 + " " + s->_Text2);
      return nullptr;
    });
    Register(MsgId::ShowVideo, [this](IMsg* m) -> IMsgResult* {
      posted.push_back("ShowVideo");
      if (auto* c = dynamic_cast<MsgCallBackBool*>(m); c && c->_Cb) c->_Cb(videoWatched);
      return nullptr;
    });
  }
  int Count(const std::string& line) const { return static_cast<int>(std::count(posted.begin(), posted.end(), line)); }
  std::vector<std::string> posted;
  bool videoWatched = true;
};

class ThemeWorld {
public:
  static constexpr double kFps = 20.0;

  explicit ThemeWorld(int level = 1) : t(1.0 / kFps) {
    RXUtilsAds::ResetStatics();
    stage = &AddShippedStage(t);
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    SetProbe(boot, probe);
    boot.modules.Set<CoinMgr>(ModuleSlot::Coin);
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    boot.modules.Set(ModuleSlot::Theme, [this]() -> std::unique_ptr<IModule> {
      auto m = std::make_unique<ThemeModule>(std::make_unique<KuvThemeData>());
      themes = m.get();
      return m;
    });
    main = &t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    t.Frames(1);
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), level);
    KuvLevelData::Load();
    KuvJigsawData::Load();
    MsgBus::PostNil(MsgId::InitMgrCtrl);
    coins = main->Hub()->Find<CoinMgr>();
  }
  ~ThemeWorld() { RXUtilsAds::ResetStatics(); }

  void Seconds(double s) { t.Frames(static_cast<int>(s * kFps + 0.5)); }
  ui::GRoot& Root() { return stage->Root(); }
  void TapCentre(const ui::GObject& obj) {
    const ui::Vec2 p = obj.LocalToGlobal({obj.Width() / 2, obj.Height() / 2});
    Root().HandleTouch({engine::TouchPhase::Began, p.x, p.y});
    Root().HandleTouch({engine::TouchPhase::Ended, p.x, p.y});
  }
  // Opens the window on `tab` and waits for its items to pop in.
  ThemeWnd& Open(int model, int tab, std::function<void()> onClose = {}) {
    MsgBus::PostInt2Cb(MsgId::OpenKUVThemeWnd, model, tab, std::move(onClose));
    Seconds(1.6);
    ThemeWnd* wnd = themes->Window();
    EXPECT_TRUE(wnd && wnd->IsShowing());
    return *wnd;
  }
  // Item `i` of list `name`, scrolled into view.
  ui::GButton* Item(ThemeWnd& wnd, const char* name, int i) {
    auto* list = wnd.GetView()->GetChildAs<ui::GList>(name);
    if (!list) return nullptr;
    list->ScrollToView(i);
    Seconds(0.1);
    return dynamic_cast<ui::GButton*>(list->ItemAt(i));
  }
  void SetCoins(int n) { MsgBus::PostInt(MsgId::InCome, n - coins->Balance()); }

  TestApp t;
  UiStage* stage = nullptr;
  MainScript* main = nullptr;
  ThemeProbe* probe = nullptr;
  ThemeModule* themes = nullptr;
  CoinMgr* coins = nullptr;
};

}  // namespace pl::test
