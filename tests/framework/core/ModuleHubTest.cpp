/*
 * Checks how the hub turns a list of module factories into running modules. Its constructor sets
 * up the bus and the phase-1 modules, and the InitMgrCtrl message creates phase 2; in both,
 * creation comes before initialisation. Ticks depend on TimeMgr, which the fixture adds before a
 * hub is built. Probe modules write their calls to a journal, so the tests can compare order as
 * well as content.
 */
#include "framework/core/ModuleHub.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgResults.h"
#include "framework/core/TableStatusModule.h"
#include "framework/time/TimeMgr.h"
#include "tests/framework/core/FrameworkTestSupport.h"

namespace pl {
namespace {

using test::Journal;
using test::Probe;

// A module with handlers but no tick.
class Quiet : public GameModule {
public:
  explicit Quiet(Journal& journal) : journal_(journal) {}
  void InitMgr() override { journal_.push_back("quiet.init"); }

private:
  Journal& journal_;
};

class ModuleHubTest : public ::testing::Test {
protected:
  ModuleHubTest() { app.app->CreateObject("timer").AddComponent<TimeMgr>(); }

  ModuleList::Factory ProbeFactory(const std::string& name, std::vector<MsgId> ids = {}) {
    return [this, name, ids] { return std::make_unique<Probe>(name, journal, ids); };
  }

  test::TestApp app;
  Journal journal;
};

TEST_F(ModuleHubTest, PhaseOneCreatesInSlotOrderThenInitialisesThenTicksTickablesOnly) {
  ModuleList list;  // no framework modules: only what the test puts in
  // Filled in a different order than the slots; the hub goes by slot: Analytics, Wnd, Task.
  list.Set(ModuleSlot::Task, ProbeFactory("task"));
  list.Set(ModuleSlot::Analytics, ProbeFactory("analytics"));
  list.Set(ModuleSlot::Wnd, [this] { return std::make_unique<Quiet>(journal); });
  list.Set(ModuleSlot::Coin, ProbeFactory("coin"));  // phase 2
  ModuleHub hub(std::move(list));

  // Every create comes before the first init, so a module can rely on the others existing when it
  // initialises. Quiet has no create line because it overrides InitMgr only.
  EXPECT_EQ(journal, (Journal{"analytics.create", "task.create", "analytics.init", "quiet.init", "task.init"}));
  ASSERT_EQ(hub.Phase1().size(), 4u);  // bus + three
  EXPECT_EQ(hub.Phase1().front().get(), &hub.Bus());
  // Find returns the first match, here the analytics probe, which sits right after the bus.
  EXPECT_EQ(hub.Find<Probe>(), hub.Phase1()[1].get());

  journal.clear();
  app.Frames(1);
  EXPECT_EQ(journal, (Journal{"analytics.tick", "task.tick"}));

  journal.clear();
  IMsgResult* r = MsgBus::PostNil(MsgId::InitMgrCtrl);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->AsInt(), 1);
  EXPECT_EQ(journal, (Journal{"coin.create", "coin.init"}));

  journal.clear();
  app.Frames(1);
  // Phase-1 modules first, then phase 2.
  EXPECT_EQ(journal, (Journal{"analytics.tick", "task.tick", "coin.tick"}));
}

TEST_F(ModuleHubTest, PhaseTwoRunsOnce) {
  ModuleList list;
  list.Set(ModuleSlot::Sound, ProbeFactory("sound"));
  ModuleHub hub(std::move(list));
  MsgBus::PostNil(MsgId::InitMgrCtrl);
  // The second post is answered with 1 like the first, but creates nothing.
  IMsgResult* again = MsgBus::PostNil(MsgId::InitMgrCtrl);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->AsInt(), 1);
  EXPECT_EQ(hub.Phase2().size(), 1u);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "sound.create"), 1);
  EXPECT_TRUE(hub.Phase2Done());
}

TEST_F(ModuleHubTest, PhaseTwoModulesHearTheMessageThatCreatedThem) {
  ModuleList list;
  list.Set(ModuleSlot::KuvGame, ProbeFactory("kuv", {MsgId::InitMgrCtrl}));
  ModuleHub hub(std::move(list));
  // The new owner joins the bus while the message is being delivered, and the walk must still
  // reach it; walking a copy of the owner list would miss it.
  MsgBus::PostNil(MsgId::InitMgrCtrl);
  // Created, initialised and then asked by the same walk of the owners.
  EXPECT_EQ(journal, (Journal{"kuv.create", "kuv.init", "kuv:InitMgrCtrl"}));
}

TEST_F(ModuleHubTest, TickGetsTheScaledElapsedAndZeroWhileTimeStands) {
  ModuleList list;
  list.Set(ModuleSlot::Task, ProbeFactory("task"));
  ModuleHub hub(std::move(list));
  auto* probe = hub.Find<Probe>();
  // A step of 0.05 s reaches the modules as 50: ticks are given in milliseconds.
  app.backend().SetStep(0.05);
  app.Frames(2);
  EXPECT_NEAR(probe->lastElapsed, 50.0f, 0.01f);

  TimeMgr::Instance()->SetTimeScale(0.0f);
  app.Frames(1);  // the engine applies the scale from the next frame on
  journal.clear();
  // Ticks go on at scale zero; only the elapsed time is 0.
  app.Frames(3);
  EXPECT_EQ(journal, (Journal{"task.tick", "task.tick", "task.tick"}));
  EXPECT_EQ(probe->lastElapsed, 0.0f);
}

TEST_F(ModuleHubTest, FrameworkListAnswersTableStatusTrueFromPhaseOne) {
  ModuleHub hub;
  ASSERT_NE(hub.Find<TableStatusModule>(), nullptr);
  IMsgResult* r = MsgBus::PostNil(MsgId::GetTableStatus);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->AsBool());
}

TEST_F(ModuleHubTest, FirstRegistrationOfAnIdWins) {
  class Twice : public GameModule {
  public:
    void InitMgr() override {
      Register(MsgId::GetCoin, [](IMsg*) { return MsgRstInt::Create(1); });
      // Ignored, as GetCoin is already taken; otherwise the answer would be 2.
      Register(MsgId::GetCoin, [](IMsg*) { return MsgRstInt::Create(2); });
    }
  };
  ModuleList list;
  list.Set<Twice>(ModuleSlot::Coin);
  ModuleHub hub(std::move(list));
  // Coin is a phase-2 slot, so the module does not exist until this post.
  MsgBus::PostNil(MsgId::InitMgrCtrl);
  EXPECT_EQ(MsgBus::GetCoin(), 1);
}

TEST_F(ModuleHubTest, DestroyedHubStopsTickingAndLeavesNoBus) {
  {
    ModuleList list;
    list.Set(ModuleSlot::Task, ProbeFactory("task"));
    ModuleHub hub(std::move(list));
  }
  // The bus belongs to the hub and goes with it.
  EXPECT_EQ(MsgBus::Instance(), nullptr);
  journal.clear();
  app.Frames(2);  // the frame timer is still listed but detached
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace pl
