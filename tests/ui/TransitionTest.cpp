/*
 * Plays the sample panel's transitions and checks the values they set, how often they call back
 * and what happens when objects vanish. The panel is never added to the root, yet the root's
 * Update is what moves its transitions on, so each test steps time by calling it. The "show"
 * transition runs for 1 s: "mover" slides from 0 to 100, fades out in the second half, and "onlyB"
 * is hidden by the end.
 */
#include "ui/Transition.h"

#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "ui/GComponent.h"

namespace ui {
namespace {

using test::UiWorld;

// The result is null if the created object isn't a component. Callers declare the panel after the
// world, so it is destroyed first.
std::unique_ptr<GComponent> Panel(UiWorld& w) {
  auto obj = w.root.Packages().CreateObject("Sample", "Panel");
  return std::unique_ptr<GComponent>(dynamic_cast<GComponent*>(obj.release()));
}

TEST(TransitionTest, KeyframesApplyOverTimeAndCompleteOnce) {
  UiWorld w;
  auto panel = Panel(w);
  Transition* show = panel->GetTransition("show");
  ASSERT_TRUE(show);
  GObject* mover = panel->GetChild("mover");
  GObject* onlyB = panel->GetChild("onlyB");
  int done = 0;
  show->Play([&] { ++done; });
  EXPECT_TRUE(show->IsPlaying());
  EXPECT_EQ(mover->Position(), (Vec2{0, 0})) << "items at time 0 apply when play starts";
  w.root.Update(0.25f);
  EXPECT_FLOAT_EQ(mover->X(), 25);
  EXPECT_FLOAT_EQ(mover->Alpha(), 1) << "the fade starts at 0.5 s";
  w.root.Update(0.5f);
  EXPECT_FLOAT_EQ(mover->X(), 75);
  // At 0.75 s the fade, which runs from 0.5 to 1 s, is half done.
  EXPECT_FLOAT_EQ(mover->Alpha(), 0.5f);
  EXPECT_TRUE(onlyB->Visible());
  // The total is now 1.25 s; values stop at their end state instead of running past it.
  w.root.Update(0.5f);
  EXPECT_FLOAT_EQ(mover->X(), 100);
  EXPECT_FLOAT_EQ(mover->Alpha(), 0);
  EXPECT_FALSE(onlyB->Visible());
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(show->IsPlaying());
  w.root.Update(1);
  EXPECT_EQ(done, 1);
}

TEST(TransitionTest, PlayTimesLoopAndStop) {
  UiWorld w;
  auto panel = Panel(w);
  Transition* show = panel->GetTransition("show");
  int done = 0;
  show->Play([&] { ++done; }, 2);
  // The time left over from the first 1 s play carries into the second: 0.5 s in, x is 50. The
  // callback waits for the last play.
  w.root.Update(1.5f);
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(panel->GetChild("mover")->X(), 50) << "second play, half way";
  w.root.Update(0.6f);
  EXPECT_EQ(done, 1);

  Transition* loop = panel->GetTransition("loop");
  // With -1 the transition repeats without end, so it is still playing after the 5 s below.
  ASSERT_EQ(loop->Times(), -1);
  int loopDone = 0;
  loop->Play([&] { ++loopDone; });
  for (int i = 0; i < 50; ++i) w.root.Update(0.1f);
  EXPECT_TRUE(loop->IsPlaying());
  loop->Stop();  // to the end state, no callback
  EXPECT_FALSE(loop->IsPlaying());
  EXPECT_FLOAT_EQ(panel->GetChild("bg")->Rotation(), 10);
  EXPECT_EQ(loopDone, 0);
}

TEST(TransitionTest, RestartFromCallbackAndOwnerDestroyedWhilePlaying) {
  UiWorld w;
  auto panel = Panel(w);
  Transition* show = panel->GetTransition("show");
  int plays = 0;
  // The function refers to itself, so each finished play starts the next from inside its own
  // callback. It has to outlive every play that was handed it.
  std::function<void()> again = [&] {
    if (++plays < 3) show->Play(again);
  };
  show->Play(again);
  // Together 4 s, enough for the three plays of 1 s.
  for (int i = 0; i < 40; ++i) w.root.Update(0.1f);
  EXPECT_EQ(plays, 3);

  show->Play([] { FAIL() << "no callback after the owner is gone"; });
  // Destroying the owner ends the play; the 2 s below would otherwise reach its end and call back.
  panel.reset();
  w.root.Update(2);
  EXPECT_FALSE(w.root.IsAnimating());
}

TEST(TransitionTest, ATargetDisposedBeforePlayIsSkipped) {
  UiWorld w;
  auto panel = Panel(w);
  Transition* show = panel->GetTransition("show");
  panel->GetChild("mover")->Dispose();
  w.root.Update(0);  // the disposed child is gone now
  int done = 0;
  show->Play([&] { ++done; });
  // Just past the end at 1 s: a missing target must not keep the transition from finishing.
  w.root.Update(1.1f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(panel->GetChild("onlyB")->Visible()) << "the other items still run";
}

}  // namespace
}  // namespace ui
