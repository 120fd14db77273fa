// The online gift and the starter pack: their countdowns, what they pay, and the pack taken
// once ever.
#include <gtest/gtest.h>

#include "framework/store/PrefKeys.h"
#include "rewards/OnlineInAppTimer.h"
#include "rewards/OnlineInAppWnd.h"
#include "rewards/OnlineRewardTimer.h"
#include "rewards/OnlineRewardWnd.h"
#include "tests/rewards/RewardsWorld.h"
#include "ui/GButton.h"

namespace pl {
namespace {

using test::RewardsWorld;

// Drives the online gift and the starter pack, first by feeding milliseconds to a timer object,
// then through their windows in a RewardsWorld. The window tests post the open message, let time
// run, tap a button and wait three seconds before reading the coin balance. What carries over from
// one timer or world to the next is the stored preferences, so a second world on the same store
// file stands for a later run.
TEST(OnlineRewardTimer, StoresEveryTenSecondsAndRunsOnBelowZero) {
  RewardsWorld w;
  OnlineRewardTimer timer;
  EXPECT_EQ(OnlineRewardTimer::Remaining(), 600000);
  for (int i = 0; i < 10; ++i) timer.OnUpdate(1000);
  EXPECT_EQ(RewardsWorld::Pref(PrefKeys::OnlinesBtn), 600000) << "exactly ten seconds is not past the step";
  // One more millisecond makes 10001 since the last store, which is past the step: 600000 - 10001
  // = 589999.
  timer.OnUpdate(1);
  EXPECT_EQ(RewardsWorld::Pref(PrefKeys::OnlinesBtn), 589999);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::OnlinesBtn), 5000);
  OnlineRewardTimer later;  // the next run starts from the stored value
  // Nothing clamps the count at zero: 5000 - 20 × 1000 = -15000, while the store made after eleven
  // steps holds 5000 - 11000 = -6000.
  for (int i = 0; i < 20; ++i) later.OnUpdate(1000);
  EXPECT_EQ(OnlineRewardTimer::Remaining(), -15000);
  EXPECT_EQ(RewardsWorld::Pref(PrefKeys::OnlinesBtn), -6000) << "stored eleven seconds in; the rest is not yet past the step";
}

TEST(OnlineRewardWnd, PaysFortyOrThreeTimesThatAfterAVideoAndShowsTheCountdown) {
  RewardsWorld w;
  w.Seconds(2);  // the coin module ticks the countdown
  MsgBus::PostNil(MsgId::OpenOnlineRewardWnd);
  w.Seconds(1);
  auto* wnd = dynamic_cast<OnlineRewardWnd*>(w.Window(CoinMgr::RewardWnd::OnlineReward));
  ASSERT_NE(wnd, nullptr);
  const std::string shown = RewardsWorld::At(wnd->GetView(), "_LockTime/title")->Text();
  // The countdown starts at 10:00 and about three seconds have run, so either side of the last
  // tick is accepted.
  EXPECT_TRUE(shown == "09:57" || shown == "09:58") << shown;
  EXPECT_EQ(RewardsWorld::At(wnd->GetView(), "_ClaimBtnx2")->Text(), "x120");
  w.TapCentre(*RewardsWorld::At(wnd->GetView(), "_ClaimBtn"));
  w.Seconds(3);
  // The world starts with 100 coins: 100 + 40 = 140 here, then 140 + 120 = 260 after the video
  // claim.
  EXPECT_EQ(w.Coins(), 140);
  MsgBus::PostNil(MsgId::OpenOnlineRewardWnd);
  w.Seconds(1);
  w.TapCentre(*RewardsWorld::At(wnd->GetView(), "_ClaimBtnx2"));
  w.Seconds(3);
  EXPECT_EQ(w.Coins(), 260);
  EXPECT_FALSE(wnd->IsCreated());
}

TEST(OnlineInAppWnd, TheStarterPackIsGrantedOnceEver) {
  engine::test::TempDir dir;
  // A file rather than ":memory:", so that the second world can read what the first one stored.
  const std::string store = dir.File("starter-pack.sqlite");
  {
    RewardsWorld w("2027-04-10T10:00:00", store);
    EXPECT_FALSE(OnlineInAppTimer::IsClaimed());
    MsgBus::PostNil(MsgId::OpenOnlineInAppWnd);
    w.Seconds(1);
    auto* wnd = dynamic_cast<OnlineInAppWnd*>(w.Window(CoinMgr::RewardWnd::OnlineInApp));
    ASSERT_NE(wnd, nullptr);
    const std::string shown = RewardsWorld::At(wnd->GetView(), "_LockTime/title")->Text();
    EXPECT_TRUE(shown == "24:00:00" || shown == "23:59:59") << shown;
    ui::GObject* grant = RewardsWorld::At(wnd->GetView(), "_InAppBtn");
    w.TapCentre(*grant);
    w.TapCentre(*grant);  // a second press while the pack flies
    w.Seconds(3);
    // 488 once on top of the starting 100; a second grant would give 1076.
    EXPECT_EQ(w.Coins(), 100 + 488);
    // Pref gets 3 as its fallback, so a 4 shows that one item was really added and stored.
    EXPECT_EQ(RewardsWorld::Pref(PrefKeys::Tip_Num, 3), 4);
    EXPECT_EQ(RewardsWorld::Pref(PrefKeys::Bom_Num, 3), 4);
    EXPECT_EQ(RewardsWorld::Pref(PrefKeys::Refash_Num, 3), 4);
    EXPECT_TRUE(OnlineInAppTimer::IsClaimed());
    EXPECT_FALSE(wnd->IsCreated());
  }
  RewardsWorld later("2027-04-11T10:00:00", store);
  EXPECT_TRUE(OnlineInAppTimer::IsClaimed()) << "read back in the next run";
  MsgBus::PostNil(MsgId::OpenOnlineInAppWnd);
  later.Seconds(1);
  auto* wnd = dynamic_cast<OnlineInAppWnd*>(later.Window(CoinMgr::RewardWnd::OnlineInApp));
  ASSERT_NE(wnd, nullptr);
  auto* grant = dynamic_cast<ui::GButton*>(RewardsWorld::At(wnd->GetView(), "_InAppBtn"));
  ASSERT_NE(grant, nullptr);
  EXPECT_FALSE(grant->Enabled());
  // Calls the handler directly, past the disabled button, to show that the handler itself refuses
  // a second grant.
  wnd->OnInApp();
  later.Seconds(3);
  EXPECT_EQ(later.Coins(), 588) << "nothing granted twice";
}

}  // namespace
}  // namespace pl
