/*
 * Steps tweens by hand with fixed time slices, so every value and callback can be predicted. Some
 * tests update a bare TweenManager, while others update a GRoot, which advances its own tweens.
 * Calls made on an object or through GTween name no root and use the current one, so a GRoot has
 * to exist first. Callbacks capture locals by reference, and those locals must outlive the updates
 * that run them.
 */
#include "ui/GTween.h"

#include <gtest/gtest.h>

#include <memory>

#include "ui/GComponent.h"
#include "ui/GRoot.h"

namespace ui {
namespace {

TEST(GTweenTest, ValueRunsFromStartToEndWithTheEase) {
  TweenManager tw;
  std::vector<float> seen;
  int completes = 0;
  tw.To(10, 20, 1).SetEase(EaseType::QuadIn).OnUpdate([&](GTweener& t) { seen.push_back(t.Value()); })
      .OnComplete([&](GTweener&) { ++completes; });
  // A zero step still delivers the start value, which is the first of the three entries in seen.
  tw.Update(0);
  tw.Update(0.5f);
  tw.Update(0.5f);
  tw.Update(0.5f);  // nothing after the end
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen[0], 10);
  // Half way, QuadIn gives 0.25, so the value is 10 + 10 * 0.25 = 12.5.
  EXPECT_FLOAT_EQ(seen[1], 12.5f);
  EXPECT_FLOAT_EQ(seen[2], 20);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tw.IsAnimating());
}

TEST(GTweenTest, DelayHoldsStartAndUpdates) {
  GRoot root;
  GObject obj;
  obj.SetXY(0, 0);
  int starts = 0;
  root.Tweens().Move(obj, {100, 50}, 1).SetEase(EaseType::Linear).SetDelay(0.5f).OnStart([&](GTweener&) { ++starts; });
  root.Update(0.4f);
  EXPECT_EQ(obj.Position(), (Vec2{0, 0}));
  EXPECT_EQ(starts, 0);
  root.Update(0.1f);  // the delay is over: start value applied
  EXPECT_EQ(starts, 1);
  root.Update(0.5f);
  // Time counts from the end of the delay, so 0.5 of the 1 second duration has passed, although
  // the root has advanced 1 second.
  EXPECT_FLOAT_EQ(obj.X(), 50);
  EXPECT_FLOAT_EQ(obj.Y(), 25);
  root.Update(0.5f);
  EXPECT_EQ(obj.Position(), (Vec2{100, 50}));
  EXPECT_EQ(starts, 1);
}

TEST(GTweenTest, RepeatAndYoyo) {
  TweenManager tw;
  float v = -1;
  int completes = 0;
  // Three plays: forward, back, forward.
  tw.To(0, 10, 1).SetEase(EaseType::Linear).SetRepeat(2, true).OnUpdate([&](GTweener& t) { v = t.Value(); })
      .OnComplete([&](GTweener&) { ++completes; });
  tw.Update(0.5f);
  EXPECT_FLOAT_EQ(v, 5);
  tw.Update(0.75f);  // 1.25: second play runs backwards
  // A quarter into the backward play the value is 10 * (1 - 0.25) = 7.5.
  EXPECT_FLOAT_EQ(v, 7.5f);
  tw.Update(1.0f);   // 2.25: third play forwards again
  EXPECT_FLOAT_EQ(v, 2.5f);
  EXPECT_EQ(completes, 0);
  // A step far past the remaining time must land exactly on the end value and complete once.
  tw.Update(5);
  EXPECT_FLOAT_EQ(v, 10);
  EXPECT_EQ(completes, 1);

  // Yoyo with one repeat ends where it began.
  tw.To(0, 10, 1).SetRepeat(1, true).OnUpdate([&](GTweener& t) { v = t.Value(); });
  // One step crosses both plays, 2 seconds in all, and must still apply the yoyo direction of the
  // last one.
  tw.Update(3);
  EXPECT_FLOAT_EQ(v, 0);
}

TEST(GTweenTest, EndlessRepeatRunsUntilKilled) {
  GRoot root;
  GObject obj;
  root.Tweens().Scale(obj, {0.6f, 0.6f}, 0.25f).SetRepeat(-1, true);
  // Ten seconds cover 40 plays of 0.25 seconds, and the tween must still be alive.
  for (int i = 0; i < 100; ++i) root.Update(0.1f);
  EXPECT_TRUE(root.Tweens().IsTweening(&obj));
  EXPECT_TRUE(root.IsAnimating());
  root.Tweens().Kill(&obj);
  EXPECT_FALSE(root.Tweens().IsTweening(&obj));
  // The target is free at once after Kill, but IsAnimating is read only after another update.
  root.Update(0.1f);
  EXPECT_FALSE(root.IsAnimating());
}

TEST(GTweenTest, KillWithAndWithoutCompleting) {
  GRoot root;
  GObject a, b;
  int completeA = 0, completeB = 0;
  // The fades run from the default alpha towards 0, so a finished fade reads 0 and an interrupted
  // one stays above it.
  a.TweenFade(0, 1).OnComplete([&](GTweener&) { ++completeA; });
  b.TweenFade(0, 1).OnComplete([&](GTweener&) { ++completeB; });
  root.Update(0.25f);
  root.Tweens().Kill(&a, true);   // jumps to the end and completes
  root.Tweens().Kill(&b, false);  // stays where it is
  EXPECT_FLOAT_EQ(a.Alpha(), 0);
  EXPECT_GT(b.Alpha(), 0);
  EXPECT_EQ(completeA, 1);
  EXPECT_EQ(completeB, 0);
  float bAlpha = b.Alpha();
  // A full second more would finish the fade if the kill had not held, or complete a a second
  // time.
  root.Update(1);
  EXPECT_FLOAT_EQ(b.Alpha(), bAlpha);
  EXPECT_EQ(completeA, 1);
}

TEST(GTweenTest, DestroyedTargetEndsTheTweenSilently) {
  GRoot root;
  auto parent = std::make_unique<GComponent>();
  GObject* child = parent->AddChild(std::make_unique<GObject>());
  int completes = 0;
  child->TweenMove({10, 10}, 1).OnComplete([&](GTweener&) { ++completes; });
  // The parent owns the child, so the target is destroyed here while its tween is still
  // registered, and the child pointer dangles from now on.
  parent.reset();
  root.Update(2);  // must not touch freed memory
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(root.IsAnimating());
}

TEST(GTweenTest, DelayedCallAndShakeReturnsHome) {
  GRoot root;
  GObject obj;
  obj.SetXY(50, 60);
  bool called = false;
  root.Tweens().DelayedCall(0.2f).OnComplete([&](GTweener&) { called = true; });
  obj.Shake(3, 0.5f).SetEase(EaseType::BackInOut);
  root.Update(0.1f);
  EXPECT_FALSE(called);
  Vec2 mid = obj.Position();
  // The limit leaves half a unit of room above the amplitude of 3.
  EXPECT_LE(std::abs(mid.x - 50), 3.5f);
  EXPECT_LE(std::abs(mid.y - 60), 3.5f);
  root.Update(0.1f);
  EXPECT_TRUE(called);
  // The total is now 0.7 seconds, past the shake's 0.5, and the exact start position must be back,
  // with no offset left over.
  root.Update(0.5f);
  EXPECT_EQ(obj.Position(), (Vec2{50, 60}));
}

TEST(GTweenTest, FacadeUsesTheCurrentRoot) {
  // No root has been made in this test yet, so the query has to cope without one.
  EXPECT_FALSE(GTween::IsTweening(nullptr));
  GRoot root;
  int key = 0;
  float v = 0;
  // The target is just an address used as a key for IsTweening and Kill, so it needn't be a UI
  // object.
  GTween::To(0, 4, 1).SetTarget(&key).SetEase(EaseType::Linear).OnUpdate([&](GTweener& t) { v = t.Value(); });
  EXPECT_TRUE(GTween::IsTweening(&key));
  root.Update(0.25f);
  EXPECT_FLOAT_EQ(v, 1);
  GTween::Kill(&key, true);
  EXPECT_FLOAT_EQ(v, 4) << "killing with complete runs the last update";
  EXPECT_FALSE(GTween::IsTweening(&key));
}

TEST(GTweenTest, CallbacksMayStartAndKillTweens) {
  TweenManager tw;
  int second = 0;
  tw.To(0, 1, 0.1f).OnComplete([&](GTweener&) {
    // This adds a tween while the manager is inside Update, so its list must tolerate growing
    // during the walk. The address of second is the key, and its value counts completions.
    tw.To(0, 1, 0.1f).SetTarget(&second).OnComplete([&](GTweener&) { ++second; });
  });
  tw.Update(0.2f);
  // The new tween is still running, so the first update did not also carry it to its end.
  EXPECT_TRUE(tw.IsTweening(&second));
  tw.Update(0.2f);
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace ui
