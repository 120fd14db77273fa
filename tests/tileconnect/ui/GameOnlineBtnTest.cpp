/*
 * Tests the timed video gift by moving two clocks by hand: one-second ticks run the wait and the
 * show time, and half a second of frames then lets the transitions settle before visibility is
 * checked. The cases cover a full cycle, a cycle without a video, and the payout, where a tap
 * plays the video, coins fly and the balance changes only when they land.
 */
#include "tileconnect/ui/GameOnlineBtn.h"

#include <gtest/gtest.h>

#include "tests/tileconnect/ui/BoardTestSupport.h"
#include "ui/Controller.h"
#include "ui/GComponent.h"
#include "ui/Transition.h"

namespace pl {
namespace {

using test::BoardWorld;

struct Gift {
  explicit Gift(BoardWorld& world) : w(world), btn(*w.wnd.GetView()->GetChildAs<ui::GButton>("_LookAdsBtn")) {}
  // Play ticks of one second, then frames for the transitions.
  void Ticks(int seconds) {
    for (int i = 0; i < seconds; ++i) w.wnd.TickOnlineButton(1000);
    w.Seconds(0.5);
  }
  BoardWorld& w;
  ui::GButton& btn;
};

TEST(GameOnlineBtnTest, ShowsAfterTwoMinutesForTwentySecondsThenWaitsAgain) {
  BoardWorld w;
  w.Start(7);
  Gift g(w);
  EXPECT_FALSE(g.btn.Visible());
  g.Ticks(120);
  EXPECT_FALSE(g.btn.Visible()) << "the wait is not over at exactly 0";
  g.Ticks(1);
  EXPECT_TRUE(g.btn.Visible());
  EXPECT_FLOAT_EQ(g.btn.ScaleX(), 1);
  // The tick that shows the button already takes one second off its 20, so 20 - 1 - 5 leaves
  // 00:14, and the 14 ticks after that bring it to 0.
  g.Ticks(5);
  EXPECT_EQ(g.btn.GetChild("title")->Text(), "00:14");
  g.Ticks(14);
  EXPECT_FALSE(g.btn.Visible()) << "hidden after 20 s";
  EXPECT_FLOAT_EQ(w.wnd.OnlineButton()->ShowTime(), GameOnlineBtn::WaitMs);
  g.Ticks(120);
  EXPECT_FALSE(g.btn.Visible());
  g.Ticks(1);
  EXPECT_TRUE(g.btn.Visible()) << "again after another 120 s";
}

TEST(GameOnlineBtnTest, NoVideoAtTheEndOfTheWaitSkipsThatShow) {
  BoardWorld w;
  w.Start(7);
  Gift g(w);
  w.hasVideo = false;
  g.Ticks(125);
  EXPECT_FALSE(g.btn.Visible());
  EXPECT_FLOAT_EQ(w.wnd.OnlineButton()->ShowingTime(), GameOnlineBtn::ShowingMs) << "nothing counts without a video";
  w.hasVideo = true;
  // The show time runs even though the button stays hidden: three ticks take 3000 off ShowingMs,
  // and a video that turns up late does not bring the button back within the same cycle.
  g.Ticks(3);
  EXPECT_FALSE(g.btn.Visible()) << "the show of this cycle was skipped";
  EXPECT_FLOAT_EQ(w.wnd.OnlineButton()->ShowingTime(), GameOnlineBtn::ShowingMs - 3000);
}

TEST(GameOnlineBtnTest, WatchedVideoFliesCoinsAndPays110) {
  BoardWorld w(true);
  w.Start(7);
  Gift g(w);
  g.Ticks(121);
  ASSERT_TRUE(g.btn.Visible());
  ui::Controller* showCoin = w.wnd.GetView()->GetController("_ShowCoin");
  const int before = w.coins->Balance();
  w.FingerOn(g.btn);
  EXPECT_EQ(w.probe->videos, 1);
  EXPECT_EQ(showCoin->SelectedIndex(), 1) << "the counter shows while the coins fly";
  EXPECT_EQ(w.coins->Balance(), before) << "paid when the coins land";
  w.Seconds(2.5);
  EXPECT_EQ(w.coins->Balance(), before + 110);
  EXPECT_TRUE(w.probe->Saw("UmengLog InCome 1010结算面板110"));
  w.Seconds(1.5);
  EXPECT_EQ(showCoin->SelectedIndex(), 0);

  w.probe->videoWatched = false;
  w.FingerOn(g.btn);
  w.Seconds(3);
  EXPECT_EQ(w.coins->Balance(), before + 110) << "an unwatched video pays nothing";
}

}  // namespace
}  // namespace pl
