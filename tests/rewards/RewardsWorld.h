// The rewards tests' world: the window manager, the coin module with the reward windows and
// countdowns the game gives it, the day-gift module and the flights over the shared game
// world; the probe records the sounds and logs and answers ShowVideo and HasVideo
// (`hasVideo`). The wall clock starts at a fixed local time; phase 2 has run.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "economy/CoinMgr.h"
#include "engine/WallClock.h"
#include "framework/bus/MsgResults.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/ui/WndMgr.h"
#include "rewards/RewardsSetup.h"
#include "tests/support/GameWorld.h"

namespace pl::test {

class RewardsWorld : public GameWorld {
public:
  static constexpr double kFps = 20.0;

  // `prefsFile`: ":memory:" or an absolute path shared by several worlds in turn (runs).
  explicit RewardsWorld(const std::string& localTime = "2027-04-10T10:00:00", std::string prefsFile = ":memory:")
      : GameWorld(kFps, std::move(prefsFile)) {
    SetClock(localTime);
    probe->Record<MsgString2>({MsgId::UmengLog});
    probe->Record<MsgString>({MsgId::PlayLoopSound});
    probe->Record<MsgNil>({MsgId::StopLoopSound});
    probe->Record<MsgStringInt>({MsgId::PlayClipSound});
    probe->Reply(MsgId::HasVideo, [this] { return MsgRstBool::Create(hasVideo); });
    probe->StandInForVideos();
    BootConfig boot;
    boot.modules.Set<WndMgr>(ModuleSlot::Wnd);
    boot.modules.Set(ModuleSlot::Coin, [] {
      auto mgr = std::make_unique<CoinMgr>();
      SetUpRewardWindows(*mgr);
      return std::unique_ptr<IModule>(std::move(mgr));
    });
    boot.modules.Set(ModuleSlot::DayReward, [] { return CreateDayRewardModule(); });
    boot.modules.Set<BeizerMgr>(ModuleSlot::Beizer);
    Boot(std::move(boot));
    coins = Find<CoinMgr>();
  }

  void SetClock(const std::string& localTime) {
    engine::LocalTime lt;
    ASSERT_TRUE(engine::WallClock::Parse(localTime, lt)) << localTime;
    ASSERT_TRUE(t.app->clock().SetLocal(lt));
  }
  void NextDay(int days = 1) { t.app->clock().Advance(86400LL * days); }

  int Coins() { return MsgBus::GetCoin(); }
  static int Pref(std::string_view key, int fallback = 0) { return PlayerPrefsMgr::GetInt(std::string(key), fallback); }
  BaseWnd* Window(CoinMgr::RewardWnd w) const { return coins->RewardWindow(w); }

  bool hasVideo = true;
  CoinMgr* coins = nullptr;
};

}  // namespace pl::test
