// The theme tests' world: the real tables, the window manager, coins, flights and the theme
// module over the tile-connect game's data, over the shared game world and started at a chosen
// level; the probe records what the windows post and answers ShowVideo.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/pairlink/KuvThemeData.h"
#include "economy/CoinMgr.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/ui/WndMgr.h"
#include "rewards/HandleUnlockWnd2.h"
#include "rewards/ThemeModule.h"
#include "rewards/ThemeWnd.h"
#include "tests/support/GameWorld.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/KuvLevelData.h"
#include "ui/GButton.h"
#include "ui/GList.h"

namespace pl::test {

class ThemeWorld : public GameWorld {
public:
  static constexpr double kFps = 20.0;

  explicit ThemeWorld(int level = 1) : GameWorld(kFps) {
    probe->Record<MsgInt>({MsgId::OpenShop, MsgId::RefashBg});
    probe->Record<MsgTaskType>({MsgId::CompleteTask});
    probe->Record<MsgString2>({MsgId::UmengLog});
    probe->StandInForVideos();
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    boot.modules.Set<CoinMgr>(ModuleSlot::Coin);
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    boot.modules.Set(ModuleSlot::Theme, [this]() -> std::unique_ptr<IModule> {
      auto m = std::make_unique<ThemeModule>(std::make_unique<KuvThemeData>());
      themes = m.get();
      return m;
    });
    StartPhase1(std::move(boot));
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), level);
    KuvLevelData::Load();
    KuvJigsawData::Load();
    StartPhase2();
    coins = Find<CoinMgr>();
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

  ThemeModule* themes = nullptr;
  CoinMgr* coins = nullptr;
};

}  // namespace pl::test
