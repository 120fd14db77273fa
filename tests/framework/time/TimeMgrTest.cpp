#include "framework/time/TimeMgr.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "tests/framework/core/FrameworkTestSupport.h"

namespace pl {
namespace {

class TimeMgrTest : public ::testing::Test {
protected:
  explicit TimeMgrTest(double step = 0.05) : app(step) {
    timeMgr = &app.app->CreateObject("main").AddComponent<TimeMgr>();
  }
  void Step(double seconds, int frames = 1) {
    app.backend().SetStep(seconds);
    app.Frames(frames);
  }

  test::TestApp app;
  TimeMgr* timeMgr = nullptr;
};

TEST_F(TimeMgrTest, IntervalWithCountThreeFiresThreeTimesThenLeavesWithoutFiring) {
  std::vector<float> fired;
  TimerEntry* t = timeMgr->AddInterval([&](int, float now) { fired.push_back(now); }, 100, 3);
  Step(0.05, 6);  // up to 300 ms
  EXPECT_EQ(fired.size(), 3u);
  EXPECT_TRUE(t->linked);
  Step(0.05, 1);  // 350: not yet due again
  EXPECT_TRUE(t->linked);
  Step(0.05, 1);  // 400: fourth due time
  EXPECT_FALSE(t->linked);
  Step(0.05, 10);
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_NEAR(fired[0], 100.0f, 0.01f);
  EXPECT_NEAR(fired[2], 300.0f, 0.01f);
  TimeMgr::Stop(t);  // a run-out handle stays safe to stop
}

TEST_F(TimeMgrTest, StoppedTimerNeverFiresAgain) {
  int a = 0, b = 0;
  TimerEntry* ta = timeMgr->AddInterval([&](int, float) { ++a; }, 50, -1);
  timeMgr->AddInterval([&](int, float) { ++b; }, 50, -1);
  Step(0.05, 3);
  EXPECT_EQ(a, 3);
  TimeMgr::Stop(ta);
  Step(0.05, 5);
  EXPECT_EQ(a, 3);
  EXPECT_FALSE(ta->linked);
  EXPECT_EQ(b, 8);  // its neighbour in the chain goes on
}

TEST_F(TimeMgrTest, LateTimerCatchesUpOneIntervalPerFrame) {
  int fired = 0;
  timeMgr->AddInterval([&](int, float) { ++fired; }, 100, -1);
  Step(0.3);  // 300 ms in one frame: three intervals due, one fires
  EXPECT_EQ(fired, 1);
  Step(0.001);
  EXPECT_EQ(fired, 2);
  Step(0.001);
  EXPECT_EQ(fired, 3);
  Step(0.001);
  EXPECT_EQ(fired, 3);
}

TEST_F(TimeMgrTest, CallbacksMayStopThemselvesAndAddTimersInTheSameWalk) {
  int self = 0, added = 0;
  TimerEntry* me = nullptr;
  me = timeMgr->AddInterval(
      [&](int, float) {
        ++self;
        TimeMgr::Stop(me);
        timeMgr->AddInterval([&](int, float) { ++added; }, 50, 1);
      },
      50, -1);
  TimerEntry* silent = timeMgr->AddInterval(nullptr, 50, 1);  // no callback: never unlinked
  Step(0.05, 4);
  EXPECT_EQ(self, 1);
  EXPECT_EQ(added, 1);
  EXPECT_TRUE(silent->linked);
  EXPECT_NEAR(silent->lastTime, 200.0f, 0.01f);
  EXPECT_EQ(timeMgr->TopLevelCount(), 1u);  // everything hangs off the root
}

// Entries of finished and stopped timers serve new timers, and let go of their callbacks at
// once: a game adding short timers all the time stays at a few entries.
TEST_F(TimeMgrTest, FinishedAndStoppedTimersAreReused) {
  int fired = 0;
  auto held = std::make_shared<int>(0);
  std::weak_ptr<int> watch = held;
  timeMgr->AddInterval([held](int, float) {}, 16, 1);
  held.reset();
  for (int round = 0; round < 200; ++round) {
    timeMgr->AddInterval([&](int, float) { ++fired; }, 16, 1);
    TimerEntry* s = timeMgr->AddInterval([&](int, float) { ++fired; }, 16, -1);
    Step(0.05, 2);
    TimeMgr::Stop(s);
    Step(0.05, 1);
  }
  EXPECT_EQ(fired, 600);
  EXPECT_TRUE(watch.expired());
  EXPECT_LE(timeMgr->EntryCount(), 4u);
}

TEST_F(TimeMgrTest, PerFrameKindsGetTheirShareOfTheFrame) {
  std::vector<float> floats, shares;
  std::vector<int> steps;
  timeMgr->AddPerFrame(TimerFlag::Float, [&](int i, float f) {
    EXPECT_EQ(i, 0);
    floats.push_back(f);
  });
  timeMgr->AddPerFrame(TimerFlag::Index, [&](int i, float f) {
    EXPECT_EQ(f, 0.0f);
    steps.push_back(i);
  });
  timeMgr->AddPerFrame(TimerFlag::Share, [&](int, float f) { shares.push_back(f); });
  EXPECT_EQ(timeMgr->TopLevelCount(), 4u);

  Step(0.025, 3);  // 25 ms frames: whole 16 ms steps, the remainder carried
  EXPECT_EQ(steps, (std::vector<int>{16, 32, 16}));
  ASSERT_EQ(floats.size(), 3u);
  EXPECT_NEAR(floats[2], 25.0f, 0.01f);

  shares.clear();
  Step(0.2);    // 200 ms lag: paid out in 80 ms slices
  Step(0.001);  // 121 ms still owed
  Step(0.001);  // 42 ms: below six steps, paid in full
  ASSERT_EQ(shares.size(), 3u);
  EXPECT_NEAR(shares[0], 80.0f, 0.01f);
  EXPECT_NEAR(shares[1], 80.0f, 0.01f);
  EXPECT_NEAR(shares[2], 42.0f, 0.01f);

  timeMgr->SetTimeScale(20.0f);  // a stall beyond 300 steps is paid at once
  Step(0.001);
  shares.clear();
  Step(0.3);
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_NEAR(shares[0], 6000.0f, 1.0f);
}

TEST_F(TimeMgrTest, PerFrameChainEntriesShareTheHeadsElapsedAndNullOnesAreSkipped) {
  std::vector<float> got;
  timeMgr->AddPerFrame(TimerFlag::Float, [&](int, float f) { got.push_back(f); });
  timeMgr->AddPerFrame(TimerFlag::Float, nullptr);
  Step(0.05);
  timeMgr->AddPerFrame(TimerFlag::Float, [&](int, float f) { got.push_back(-f); });
  Step(0.05);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_NEAR(got[1], 50.0f, 0.01f);
  EXPECT_NEAR(got[2], -50.0f, 0.01f);
  EXPECT_EQ(timeMgr->AddPerFrame(TimerFlag::InterTimer, nullptr), nullptr);
}

TEST_F(TimeMgrTest, ClockFollowsTheScaledEngineTime) {
  Step(1.0 / 60.0, 1);
  EXPECT_NEAR(timeMgr->CurrentTime(), 16.667f, 0.01f);
  EXPECT_EQ(TimeMgr::MsTime, 16);
  timeMgr->SetTimeScale(0.0f);
  Step(0.05, 1);  // applied to the engine at this frame, effective from the next
  const float frozen = timeMgr->CurrentTime();
  int fired = 0;
  timeMgr->AddInterval([&](int, float) { ++fired; }, 10, -1);
  Step(0.05, 5);
  EXPECT_EQ(timeMgr->CurrentTime(), frozen);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(app.app->time().timeScale(), 0.0f);
}

TEST(TimeMgrStartTest, TargetFrameRateIsTheScreenRefreshRate) {
  test::TestApp app;
  dynamic_cast<engine::FakeDevice&>(app.app->device()).screen.refreshRate = 144;
  app.app->CreateObject("main").AddComponent<TimeMgr>();
  EXPECT_EQ(app.app->time().targetFrameRate(), 144);
  EXPECT_NE(TimeMgr::Instance(), nullptr);
}

}  // namespace
}  // namespace pl
