// The lucky spin: the prize follows from the angle alone, the stop needs a watched video and
// slows the wheel by a fixed step per tick, two spins per opening.
#include "rewards/SpinWnd.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/store/PrefKeys.h"
#include "tests/rewards/RewardsWorld.h"
#include "ui/GButton.h"

namespace pl {
namespace {

using test::RewardsWorld;

// Tests the wheel by arithmetic: the angle at the moment of the stop fixes the angle at rest, and
// that fixes the segment and the prize. The window tests open the wheel, tap stop, let the
// slow-down run out and then claim. Expected prizes are looked up in SpinWnd::Values from the
// result, so the tests hold at whatever angle the wheel was stopped.
TEST(SpinWndRule, SegmentUnderThePointerFollowsTheAngle) {
  struct Case {
    double angle;
    int segment;
  };
  // Eight segments of 45 degrees, centred on multiples of 45, with an upper edge belonging to the
  // lower segment: 22.5 is still 0 and 67.5 still 1. Past 337.5 the wheel is back in segment 0,
  // and full turns drop out: 3690 counts as 90, segment 2.
  for (const Case c : {Case{0, 0}, Case{22.5, 0}, Case{22.6, 1}, Case{67.5, 1}, Case{67.6, 2}, Case{180, 4},
                       Case{337.4, 7}, Case{337.6, 0}, Case{380, 0}, Case{405, 1}, Case{3600 + 90, 2}})
    EXPECT_EQ(SpinWnd::SegmentAt(c.angle), c.segment) << c.angle;
}

class SpinWndTest : public ::testing::Test {
protected:
  SpinWnd& Open() {
    MsgBus::PostNil(MsgId::OpenSpinWnd);
    w.Seconds(0.5);
    auto* s = dynamic_cast<SpinWnd*>(w.Window(CoinMgr::RewardWnd::Spin));
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // Adds no waiting of its own, so that a test can count the frames after a stop.
  void Tap(SpinWnd& s, const char* child) {
    ui::GObject* b = RewardsWorld::At(s.GetView(), std::string("_Root/") + child);
    ASSERT_NE(b, nullptr) << child;
    w.TapCentre(*b);
  }
  RewardsWorld w;
};

TEST_F(SpinWndTest, AStopAtAKnownAngleComesToRestAfterTheSlowDownAndPaysThatSegment) {
  SpinWnd& s = Open();
  ASSERT_GT(s.Angle(), 0.0) << "the wheel turns as soon as the window opens";
  // Read before the tap, because the slow-down starts with the tap and the expected rest angle is
  // counted from here.
  const double atStop = s.Angle();
  Tap(s, "_SpinAdsBtn");
  EXPECT_EQ(w.probe->videos, 1);
  EXPECT_TRUE(s.IsStopping());
  EXPECT_EQ(RewardsWorld::Pref(PrefKeys::SpinKey), 100);
  // Speed 0.1 loses 0.001 a tick: 99 more ticks of 50 ms turn the wheel 50 * (9.9 - 4.95) degrees.
  w.Frames(99);
  EXPECT_FALSE(s.IsPrizeShown());
  w.Frames(2);
  ASSERT_TRUE(s.IsPrizeShown());
  // The speeds 0.099, 0.098 and so on down to 0.001 add up to 4.95; times 50 ms that is 247.5
  // degrees.
  EXPECT_NEAR(s.Angle(), atStop + 247.5, 1e-6);
  const int segment = SpinWnd::SegmentAt(atStop + 247.5);
  EXPECT_EQ(s.Result(), segment);
  const int value = SpinWnd::Values[static_cast<std::size_t>(segment)];
  EXPECT_EQ(RewardsWorld::At(s.GetView(), "_Root/_RewardTitle")->Text(), "+" + std::to_string(value));

  Tap(s, "_RewardClaimBtn");
  w.Seconds(3);
  EXPECT_EQ(w.Coins(), 100 + value);
  EXPECT_TRUE(s.IsCreated()) << "a second spin follows the first";
  EXPECT_FALSE(s.IsPrizeShown());
  EXPECT_GT(s.Speed(), 0.0);
}

TEST_F(SpinWndTest, TheSecondClaimClosesAndTheDoubledClaimPaysTwiceAfterAVideo) {
  SpinWnd& s = Open();
  int paid = 0;
  for (int spin = 0; spin < 2; ++spin) {
    Tap(s, "_SpinAdsBtn");
    w.Seconds(6);
    ASSERT_TRUE(s.IsPrizeShown()) << spin;
    const int value = SpinWnd::Values[static_cast<std::size_t>(s.Result())];
    // The first claim is plain and leaves the window open; the second is the doubled one and
    // closes it.
    Tap(s, spin == 0 ? "_RewardClaimBtn" : "_RewardClaimBtnx2");
    w.Seconds(3);
    paid += spin == 0 ? value : 2 * value;
    EXPECT_EQ(w.Coins(), 100 + paid);
  }
  EXPECT_EQ(s.Spins(), 2);
  EXPECT_FALSE(s.IsCreated());
  const auto sounds = w.probe->LinesOf({MsgId::PlayLoopSound, MsgId::StopLoopSound});
  // Searching from the end finds the last start of the loop, so the count below covers only the
  // stops that came after it.
  const auto lastLoop = std::find(sounds.rbegin(), sounds.rend(), "PlayLoopSound 通用-大转盘");
  ASSERT_NE(lastLoop, sounds.rend());
  EXPECT_EQ(std::count(sounds.rbegin(), lastLoop, "StopLoopSound"), 2) << "the last stop, then the close";
}

TEST_F(SpinWndTest, WithoutAVideoTheWheelCannotBeStopped) {
  // Set before opening, because the probe reads this flag when the window asks whether a video is
  // ready.
  w.hasVideo = false;
  SpinWnd& s = Open();
  auto* stop = dynamic_cast<ui::GButton*>(RewardsWorld::At(s.GetView(), "_Root/_SpinAdsBtn"));
  ASSERT_NE(stop, nullptr);
  EXPECT_FALSE(stop->Enabled());
  Tap(s, "_SpinAdsBtn");
  w.Seconds(6);
  EXPECT_EQ(w.probe->videos, 0);
  EXPECT_FALSE(s.IsStopping());
  EXPECT_FALSE(s.IsPrizeShown());
  Tap(s, "_CloseBtn");
  w.Seconds(1);
  EXPECT_FALSE(s.IsCreated());
  EXPECT_EQ(w.Coins(), 100);
}

}  // namespace
}  // namespace pl
