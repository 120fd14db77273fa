// The guide hand: press sequences, the ripple, the slide loop, and stops that cancel every
// pending callback.
#include "shell/GuideHand.h"

#include <gtest/gtest.h>

#include "tests/framework/effects/EffectTestSupport.h"
#include "ui/GComponent.h"
#include "ui/Transition.h"

namespace pl {
namespace {

// Drives the static guide through ShowTap, ShowMove, Ripple and StopGuide, then steps simulated
// time and reads back where the hand is, which transition plays and how often the callback ran.
// The hand, the ripple and the stopped flag are reached through static functions and so are shared
// by the whole process, which is why the fixture stops the guide both before and after each test.
// The waits are tuned to land inside a given phase (travel, press or slide), so a change to those
// durations means changing the waits too.
class GuideHandTest : public test::EffectsFixture {
protected:
  GuideHandTest() { GuideHand::StopGuide(); }  // every test starts from a stopped guide
  ~GuideHandTest() override { GuideHand::StopGuide(); }
  // Call this only after a show has created the hand: Hand() is null until then, as the count-zero
  // test checks.
  ui::Vec2 HandAt() const { return GuideHand::Hand()->Position(); }
};

const ui::Vec2 kParked{-5000, -5000};

TEST_F(GuideHandTest, TapMovesPressesRipplesAndRepeatsWithKindOne) {
  int calls = 0;
  GuideHand::ShowTap(200, 300, [&] { ++calls; }, 2, 2);
  ui::GComponent* hand = GuideHand::Hand();
  ui::GComponent* ripple = GuideHand::RippleObject();
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(ripple, nullptr);
  EXPECT_FALSE(GuideHand::Stopped());
  EXPECT_EQ(hand->RenderLayer(), 9);
  EXPECT_EQ(ripple->RenderLayer(), 9);
  EXPECT_FALSE(hand->Touchable());
  EXPECT_EQ(hand->Parent(), &root);
  EXPECT_EQ(root.GetChildIndex(hand), root.NumChildren() - 1) << "the hand is in front of the ripple";
  EXPECT_EQ(HandAt(), (ui::Vec2{200, 300})) << "a parked hand jumps to the point";
  // At 0.32 s the press has begun but not finished, so the transition plays while the callback
  // count is still 0. The next 0.6 s carries it past the end of the press.
  Advance(0.32f);
  EXPECT_TRUE(hand->GetTransition("play2")->IsPlaying());
  EXPECT_EQ(calls, 0);
  Advance(0.6f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ripple->Position(), (ui::Vec2{200, 300}));
  EXPECT_TRUE(ripple->GetTransition("show")->IsPlaying());
  Advance(0.32f);
  EXPECT_TRUE(hand->GetTransition("play1")->IsPlaying()) << "later presses are kind 1";
  Advance(1);
  EXPECT_EQ(calls, 2);
  Advance(2);
  EXPECT_EQ(calls, 2) << "two presses, then the hand rests";
}

TEST_F(GuideHandTest, KindThreePausesBeforeTheCallback) {
  int calls = 0;
  GuideHand::ShowTap(100, 100, [&] { ++calls; }, 1, 3);
  Advance(0.32f);
  ASSERT_TRUE(GuideHand::Hand()->GetTransition("play3")->IsPlaying());
  // The length is read from the transition itself, so the wait always ends at least 0.05 s after
  // the press. The callback is still held back there, and has run 0.2 s later.
  float press = GuideHand::Hand()->GetTransition("play3")->TotalDuration();
  Advance(press + 0.05f);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(GuideHand::RippleObject()->GetTransition("show")->IsPlaying());
  Advance(0.2f);
  EXPECT_EQ(calls, 1);
}

TEST_F(GuideHandTest, CountZeroShowsNothing) {
  // The sixth argument is the number of passes. Zero wins even over force, so no hand is created
  // and the guide stays stopped.
  GuideHand::ShowMove(100, 100, 400, 400, 1, 0, true, 2);
  EXPECT_EQ(GuideHand::Hand(), nullptr);
  GuideHand::ShowTap(100, 100, nullptr, 0, 1);
  EXPECT_EQ(GuideHand::Hand(), nullptr);
  EXPECT_TRUE(GuideHand::Stopped());
}

TEST_F(GuideHandTest, SlideLoopRunsItsPasses) {
  GuideHand::ShowMove(100, 200, 500, 900, 1, 2, true, 2);
  int arrivals = 0;
  bool atEnd = false;
  // 480 steps of 1/60 s give 8 s, enough for both passes. Single-frame steps are needed to see
  // each arrival.
  for (int f = 0; f < 60 * 8; ++f) {
    root.Update(1.0f / 60);
    bool now = HandAt() == ui::Vec2{500, 900};
    // Only the change from away to arrived counts, so a hand resting at the end for many frames
    // adds one, not one per frame.
    if (now && !atEnd) ++arrivals;
    atEnd = now;
  }
  EXPECT_EQ(arrivals, 2);
  EXPECT_EQ(HandAt(), (ui::Vec2{500, 900}));
  EXPECT_FALSE(root.Tweens().IsTweening(GuideHand::Hand()));
}

TEST_F(GuideHandTest, StopDuringASlideEndsTheLoopForGood) {
  GuideHand::ShowMove(100, 200, 500, 900, 1, 999, true, 2);
  Advance(0.3f + 0.55f + 0.3f);  // to the start, press, halfway into the slide
  ui::Vec2 mid = HandAt();
  // These two bounds prove that the stop really falls inside the slide. At either end the test
  // would not cover a killed tween.
  ASSERT_GT(mid.x, 100);
  ASSERT_LT(mid.x, 500);
  int gen = GuideHand::Generation();
  GuideHand::StopGuide();
  // Each stop raises the generation by one.
  EXPECT_EQ(GuideHand::Generation(), gen + 1);
  EXPECT_EQ(HandAt(), kParked);
  EXPECT_EQ(GuideHand::RippleObject()->Position(), kParked);
  Advance(5);
  EXPECT_EQ(HandAt(), kParked) << "the killed slide never starts another pass";
  GuideHand::ShowMove(100, 200, 500, 900, 1, 5, false, 2);
  EXPECT_EQ(HandAt(), kParked) << "without force a stopped loop stays stopped";
  GuideHand::ShowMove(100, 200, 500, 900, 1, 5, true, 2);
  EXPECT_EQ(HandAt(), (ui::Vec2{100, 200})) << "force restarts it at once";
  EXPECT_FALSE(GuideHand::Stopped());
}

TEST_F(GuideHandTest, StopDuringAPressDropsItsCallback) {
  int calls = 0;
  GuideHand::ShowTap(300, 300, [&] { ++calls; }, 3, 1);
  Advance(0.4f);
  ASSERT_TRUE(GuideHand::Hand()->GetTransition("play1")->IsPlaying());
  GuideHand::StopGuide();
  EXPECT_FALSE(GuideHand::Hand()->GetTransition("play1")->IsPlaying());
  Advance(3);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(HandAt(), kParked);
}

TEST_F(GuideHandTest, CallbackThatStopsTheGuideIsNotFollowedByAnotherPress) {
  int calls = 0;
  // The stop happens inside the callback, with four of the five presses still to come, so the
  // sequence must notice it once the callback returns.
  GuideHand::ShowTap(300, 300, [&] {
    ++calls;
    GuideHand::StopGuide();
  }, 5, 1);
  Advance(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(HandAt(), kParked);
}

TEST_F(GuideHandTest, RippleDoesNotRestartWhilePlaying) {
  GuideHand::Ripple(50, 60);
  ui::GComponent* ripple = GuideHand::RippleObject();
  ASSERT_NE(ripple, nullptr);
  ui::Transition* show = ripple->GetTransition("show");
  Advance(0.2f);
  float alpha = ripple->GetChild("ring")->Alpha();
  // No time passes between the two calls, so an unchanged alpha means the running transition went
  // on. The position still moves to the new point.
  GuideHand::Ripple(70, 80);
  EXPECT_EQ(ripple->Position(), (ui::Vec2{70, 80}));
  EXPECT_FLOAT_EQ(ripple->GetChild("ring")->Alpha(), alpha) << "still the first play";
  Advance(1);
  EXPECT_FALSE(show->IsPlaying());
}

}  // namespace
}  // namespace pl
