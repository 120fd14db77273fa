// A headless app for the rewards tests: the UI stage on the shipped packages, the window
// manager, the coin module with the reward windows and countdowns the game gives it, the
// day-gift module and the flight module, and a probe that records what the rewards post and
// answers ShowVideo and HasVideo as the test chooses. The wall clock starts at a fixed local
// time; phase 2 has run.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CoinMgr.h"
#include "engine/App.h"
#include "engine/WallClock.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/core/MainScript.h"
#include "framework/core/ModuleHub.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "rewards/RewardsSetup.h"
#include "services/ads/RXUtilsAds.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tests/framework/core/WorldSetup.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/ObjectPath.h"

namespace pl::test {

class RewardsProbe : public GameModule {
public:
  void InitMgr() override {
    Register(MsgId::ShowVideo, [this](IMsg* m) -> IMsgResult* {
      ++videos;
      if (auto* c = dynamic_cast<MsgCallBackBool*>(m); c && c->_Cb) c->_Cb(videoWatched);
      return nullptr;
    });
    Register(MsgId::HasVideo, [this](IMsg*) -> IMsgResult* { return MsgRstBool::Create(hasVideo); });
    Register(MsgId::UmengLog, [this](IMsg* m) -> IMsgResult* {
      if (auto* s = dynamic_cast<MsgString2*>(m)) logs.push_back(s->_Text1 + "|" + s->_Text2);
      return nullptr;
    });
    Register(MsgId::PlayLoopSound, [this](IMsg* m) -> IMsgResult* {
      if (auto* s = dynamic_cast<MsgString*>(m)) sounds.push_back("loop:" + s->_Text);
      return nullptr;
    });
    Register(MsgId::StopLoopSound, [this](IMsg*) -> IMsgResult* {
      sounds.push_back("stop");
      return nullptr;
    });
    Register(MsgId::PlayClipSound, [this](IMsg* m) -> IMsgResult* {
      if (auto* s = dynamic_cast<MsgStringInt*>(m)) sounds.push_back(s->_Text);
      return nullptr;
    });
  }
  int videos = 0;
  bool videoWatched = true;
  bool hasVideo = true;
  std::vector<std::string> logs;
  std::vector<std::string> sounds;
};

class RewardsWorld {
public:
  static constexpr double kFps = 20.0;

  // `prefsFile`: ":memory:" or an absolute path shared by several worlds in turn (runs).
  explicit RewardsWorld(const std::string& localTime = "2027-04-10T10:00:00", std::string prefsFile = ":memory:")
      : t(1.0 / kFps, std::move(prefsFile)) {
    RXUtilsAds::ResetStatics();
    SetClock(localTime);
    stage = &AddShippedStage(t);
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    SetProbe(boot, probe);
    boot.modules.Set(ModuleSlot::Coin, [] {
      auto mgr = std::make_unique<CoinMgr>();
      SetUpRewardWindows(*mgr);
      return std::unique_ptr<IModule>(std::move(mgr));
    });
    boot.modules.Set(ModuleSlot::DayReward, [] { return CreateDayRewardModule(); });
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    main = &t.app->CreateObject(MainScript::ObjectName).AddComponent<MainScript>(std::move(boot));
    ScreenInfo::SetMetrics(720, 1280, 0);
    t.Frames(1);
    MsgBus::PostNil(MsgId::InitMgrCtrl);
    coins = main->Hub()->Find<CoinMgr>();
  }
  ~RewardsWorld() { RXUtilsAds::ResetStatics(); }

  void SetClock(const std::string& localTime) {
    engine::LocalTime lt;
    ASSERT_TRUE(engine::WallClock::Parse(localTime, lt)) << localTime;
    ASSERT_TRUE(t.app->clock().SetLocal(lt));
  }
  void NextDay(int days = 1) { t.app->clock().Advance(86400LL * days); }

  void Frames(int n) { t.Frames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s * kFps + 0.5)); }
  ui::GRoot& Root() { return stage->Root(); }
  int Coins() { return MsgBus::GetCoin(); }
  static int Pref(std::string_view key, int fallback = 0) { return PlayerPrefsMgr::GetInt(std::string(key), fallback); }
  void TapCentre(const ui::GObject& obj) {
    const ui::Vec2 p = obj.LocalToGlobal({obj.Width() / 2, obj.Height() / 2});
    Root().HandleTouch({engine::TouchPhase::Began, p.x, p.y});
    Root().HandleTouch({engine::TouchPhase::Ended, p.x, p.y});
  }
  static ui::GObject* At(ui::GComponent* from, const std::string& path) {
    return from ? ui::FindByPath(*from, path) : nullptr;
  }
  BaseWnd* Window(CoinMgr::RewardWnd w) const { return coins->RewardWindow(w); }

  TestApp t;
  UiStage* stage = nullptr;
  MainScript* main = nullptr;
  RewardsProbe* probe = nullptr;
  CoinMgr* coins = nullptr;
};

}  // namespace pl::test
