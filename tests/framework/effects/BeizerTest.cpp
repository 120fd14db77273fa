// Flying icons: the step speed and snap, the nine-coin loop with one callback at the last
// landing, target pulses, vibration and landing sounds, and the random burst.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/effects/Beizer.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/pool/ObjectPool.h"
#include "tests/framework/effects/EffectTestSupport.h"
#include "ui/GComponent.h"
#include "ui/GGraph.h"

namespace pl {
namespace {

class BeizerTest : public test::EffectsFixture {};

float Dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(BeizerTest, A30msFrameMoves27UnitsAndSnapsWhenCloser) {
  auto* b = ObjectPool::Get<Beizer>();
  b->Setup({0, 0}, {300, 0}, nullptr, 0, 0, nullptr, 1, "");
  EXPECT_FALSE(b->Step(1));  // delay runs out: the icon appears on the first point
  ASSERT_NE(b->Icon(), nullptr);
  EXPECT_EQ(b->Icon()->RenderLayer(), 8);
  Vec2 before = b->Position();
  // PathIndex is the point the icon is heading for, so it is read before the step; it moves on
  // once the icon has reached that point.
  Vec2 point = b->Path()[static_cast<std::size_t>(b->PathIndex())];
  b->Step(30);
  // 0.9 units per millisecond times 30 ms.
  EXPECT_NEAR(Dist(before, b->Position()), 27, 1e-3);
  EXPECT_FLOAT_EQ(b->Icon()->X(), b->Position().x);
  // The point was 28.6 units away: 1.6 are left, closer than a frame's 27, so it snaps.
  ASSERT_NEAR(Dist(b->Position(), point), 1.6f, 1e-3);
  int index = b->PathIndex();
  b->Step(30);
  EXPECT_EQ(b->Position(), point);
  EXPECT_EQ(b->PathIndex(), index + 1);
  // Releasing resets the position to a place far off screen. The check below reads the object
  // afterwards, which relies on the pool keeping it allocated.
  ObjectPool::Release(b);
  EXPECT_EQ(b->Position(), (Vec2{-5000, -5000}));
}

TEST_F(BeizerTest, ShrinksToScaleOneWhileLanding) {
  auto* b = ObjectPool::Get<Beizer>();
  b->Setup({0, 0}, {400, 0}, nullptr, 0, 0, nullptr, 1.6f, "");
  b->Step(1);
  EXPECT_FLOAT_EQ(b->Icon()->ScaleX(), 1.6f);
  float lastScale = 1.6f;
  while (!b->Step(16)) {
    float toEnd = 400 - b->Position().x;
    // Within 160 units of the end the scale follows the distance: 150 gives 1.5, and 100 or less
    // gives 1. At 160 the formula gives 1.6, the scale set above, so there is no jump.
    if (toEnd < 160) {
      EXPECT_FLOAT_EQ(b->Icon()->ScaleX(), std::max(toEnd * 0.01f, 1.0f));
      EXPECT_LE(b->Icon()->ScaleX(), lastScale);
      lastScale = b->Icon()->ScaleX();
    }
  }
  EXPECT_FLOAT_EQ(b->Icon()->ScaleX(), 1);
  ObjectPool::Release(b);
}

TEST_F(BeizerTest, NineCoinsOneCallbackAtTheLastLanding) {
  BeizerMgr mgr;
  mgr.OnCreate();
  mgr.InitMgr();
  auto target = std::make_unique<ui::GGraph>();
  ui::GObject* coinIcon = root.AddChild(std::move(target));
  int calls = 0;
  std::size_t landedAtCallback = 0;
  // The 8 is the index of the last icon, so nine are started; the answer comes at once, before any
  // has landed.
  auto* answer = MsgBus::PostCbVec2Img(MsgId::PlayLoopBeizer, {100, 1000}, {600, 100}, [&] {
    ++calls;
    landedAtCallback = recorder.sounds.size();
  }, coinIcon, 1.6f, "", 8, 150);
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->AsInt(), 1);
  ASSERT_EQ(mgr.Icons().size(), 9u);
  for (int i = 0; i < 9; ++i) {
    // Icons start 100 ms apart, from 0 to 800. Only the last carries the callback, so it runs once
    // for the whole group.
    EXPECT_EQ(mgr.Icons()[static_cast<std::size_t>(i)]->Delay(), i * 100);
    EXPECT_EQ(mgr.Icons()[static_cast<std::size_t>(i)]->HasCallback(), i == 8);
  }
  int frames = 0;
  bool pulsed = false;
  // The frame limit turns an icon that never lands into a failed check instead of an endless loop.
  // The manager counts in milliseconds, the UI root in seconds.
  while (!mgr.Icons().empty() && frames < 1000) {
    mgr.Step(16);
    root.Update(0.016f);
    pulsed = pulsed || coinIcon->ScaleX() > 1.05f;
    ++frames;
  }
  EXPECT_TRUE(mgr.Icons().empty());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(landedAtCallback, 8u) << "the callback runs as the ninth icon lands (before its sound)";
  EXPECT_EQ(recorder.sounds, std::vector<std::string>(9, "通用-金币"));
  EXPECT_EQ(recorder.vibrations, (std::vector<std::pair<int, int>>(9, {15, 170})));
  EXPECT_TRUE(pulsed);
  Advance(0.3f);
  EXPECT_FLOAT_EQ(coinIcon->ScaleX(), 1) << "the pulse ends back at scale 1";
}

TEST_F(BeizerTest, RewardIconSoundAndNoTargetNoVibration) {
  BeizerMgr mgr;
  mgr.OnCreate();
  mgr.InitMgr();
  // With 0 where the coin test passes 8, a single icon flies. The sound goes by the icon path: an
  // empty one gives the coin sound, this one another. Without a target nothing vibrates.
  MsgBus::PlayLoopBeizer({0, 0}, {200, 200}, nullptr, nullptr, 1, "ui://Game/zjm_sp", 0, 150);
  ASSERT_EQ(mgr.Icons().size(), 1u);
  ASSERT_NE(mgr.Icons()[0], nullptr);
  for (int i = 0; i < 200 && !mgr.Icons().empty(); ++i) mgr.Step(16);
  EXPECT_EQ(recorder.sounds, std::vector<std::string>{"KUV_星星收获"});
  EXPECT_TRUE(recorder.vibrations.empty());
}

TEST_F(BeizerTest, TargetDestroyedInFlightIsNotTouched) {
  BeizerMgr mgr;
  mgr.OnCreate();
  mgr.InitMgr();
  ui::GObject* icon = root.AddChild(std::make_unique<ui::GGraph>());
  MsgBus::PlayLoopBeizer({0, 0}, {100, 0}, nullptr, icon, 1, "", 0, 0);
  // Destroys the target while the icon is in the air. The icon still lands and plays its sound,
  // but the vibration is left out.
  root.RemoveChild(icon).reset();
  for (int i = 0; i < 100 && !mgr.Icons().empty(); ++i) mgr.Step(16);
  EXPECT_TRUE(mgr.Icons().empty());
  EXPECT_TRUE(recorder.vibrations.empty());
  EXPECT_EQ(recorder.sounds.size(), 1u);
}

TEST_F(BeizerTest, PlayBeizerStartsTwentyOneRandomIcons) {
  BeizerMgr mgr;
  mgr.OnCreate();
  mgr.InitMgr();
  int calls = 0;
  // This message starts 21 icons whatever the trailing zeros say, with random delays below 500 ms.
  // The callback again sits on the last index, here 20, whichever icon lands last.
  MsgBus::PostCbVec2Img(MsgId::PlayBeizer, {0, 0}, {300, 300}, [&] { ++calls; }, nullptr, 3, "", 0, 0);
  ASSERT_EQ(mgr.Icons().size(), 21u);
  bool delaysDiffer = false;
  for (std::size_t i = 0; i < 21; ++i) {
    EXPECT_GE(mgr.Icons()[i]->Delay(), 0);
    EXPECT_LT(mgr.Icons()[i]->Delay(), 500);
    EXPECT_EQ(mgr.Icons()[i]->HasCallback(), i == 20);
    delaysDiffer = delaysDiffer || mgr.Icons()[i]->Delay() != mgr.Icons()[0]->Delay();
  }
  EXPECT_TRUE(delaysDiffer);
  for (int i = 0; i < 300 && !mgr.Icons().empty(); ++i) mgr.Step(16);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace pl
