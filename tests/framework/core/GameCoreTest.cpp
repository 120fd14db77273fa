/*
 * Checks the state changes of the game-mode base: what it posts as it starts, pauses, resumes and
 * restarts, and how its status and the static playing flag follow. Two modes and a listener share
 * one bus, so a posted message reaches both modes, while a handler called directly, such as
 * OnStart, acts on one. The listener turns what it hears into journal lines, and comparing the
 * whole journal checks both order and payload.
 */
#include "framework/core/GameCore.h"

#include <gtest/gtest.h>

#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/config/Settings.h"
#include "framework/pool/ObjectPool.h"
#include "tests/framework/core/FrameworkTestSupport.h"

namespace pl {
namespace {

using test::Journal;

class Mode : public GameCore {
public:
  explicit Mode(int kind) : kind_(kind) {}
  int GameKind() const override { return kind_; }

private:
  int kind_;
};

// Records what the game-mode base posts to the rest of the app, payload included.
class Listener : public GameModule {
public:
  explicit Listener(Journal& journal) : journal_(journal) {}
  void InitMgr() override {
    Note(MsgId::OpenPauseWnd, [](IMsg* m) { return std::to_string(static_cast<MsgInt*>(m)->_Value); });
    Note(MsgId::CompleteTask, [](IMsg* m) {
      auto* t = static_cast<MsgTaskType*>(m);
      return std::to_string(t->_TaskType) + "," + std::to_string(t->_Value) + "," + std::to_string(t->_Flag);
    });
    Note(MsgId::UmengLog, [](IMsg* m) {
      auto* s = static_cast<MsgString2*>(m);
      return s->_Text1 + "," + s->_Text2;
    });
    Note(MsgId::BeginRealTimePhb, [](IMsg* m) { return static_cast<MsgString*>(m)->_Text; });
    Note(MsgId::PlayClipSound, [](IMsg* m) {
      auto* s = static_cast<MsgStringInt*>(m);
      return s->_Text + "," + std::to_string(s->_Value);
    });
  }

private:
  void Note(MsgId id, std::function<std::string(IMsg*)> text) {
    Register(id, [this, id, text](IMsg* m) -> IMsgResult* {
      journal_.push_back(std::string(MsgIdName(id)) + " " + text(m));
      return nullptr;
    });
  }
  Journal& journal_;
};

class GameCoreTest : public ::testing::Test {
protected:
  GameCoreTest() {
    for (GameModule* m : std::initializer_list<GameModule*>{&listener, &kuv, &els}) {
      m->OnCreate();
      m->InitMgr();
    }
    // Different ids let a journal line show which mode posted it. IsPlaying is static and survives
    // from test to test, so it is cleared here.
    kuv.SetLeaderboardId("board-kuv");
    els.SetLeaderboardId("board-els");
    GameCore::IsPlaying = false;
  }
  int Post(MsgId id) {
    IMsgResult* r = MsgBus::PostNil(id);
    return r ? r->AsInt() : -1;
  }

  // Comes before the modules: it must exist when the constructor registers them, and it is
  // destroyed after them.
  MsgBus bus;
  Journal journal;
  Listener listener{journal};
  Mode kuv{0};
  Mode els{2};
};

TEST_F(GameCoreTest, StartPlaysTheStartSoundAndBeginsTheLiveLeaderboard) {
  kuv.OnStart(nullptr);
  EXPECT_EQ(kuv.Status(), GameCoreStatus::PLAYER);
  EXPECT_TRUE(GameCore::IsPlaying);
  EXPECT_EQ(journal, (Journal{"PlayClipSound 通用-开始,1", "BeginRealTimePhb board-kuv"}));
}

TEST_F(GameCoreTest, PauseActsOnlyOnThePlayingModeAndAlwaysAnswersOne) {
  els.OnStart(nullptr);
  journal.clear();
  EXPECT_EQ(Post(MsgId::Pause), 1);  // both modes get it; only the playing one reacts
  // els has kind 2, and that is the payload; a reaction from kuv would have added a second line
  // with 0.
  EXPECT_EQ(journal, (Journal{"OpenPauseWnd 2"}));
  EXPECT_EQ(els.Status(), GameCoreStatus::STOP);
  EXPECT_EQ(kuv.Status(), GameCoreStatus::NONE);
  EXPECT_FALSE(GameCore::IsPlaying);

  journal.clear();
  EXPECT_EQ(Post(MsgId::Pause), 1);  // already stopped
  els.OnOver(nullptr);
  EXPECT_EQ(Post(MsgId::Pause), 1);  // over
  EXPECT_TRUE(journal.empty());
}

TEST_F(GameCoreTest, PlayResumesOnlyAStoppedMode) {
  kuv.OnStart(nullptr);
  Post(MsgId::Play);  // playing: nothing changes
  EXPECT_EQ(kuv.Status(), GameCoreStatus::PLAYER);
  Post(MsgId::Pause);
  EXPECT_EQ(Post(MsgId::Play), -1);  // no answer
  EXPECT_EQ(kuv.Status(), GameCoreStatus::PLAYER);
  EXPECT_TRUE(GameCore::IsPlaying);
  // Called directly, so the result comes to the test, which has to give it back to the pool. After
  // closing, the status is OVER and a later Play no longer resumes.
  IMsgResult* closed = kuv.OnClose(nullptr);
  EXPECT_EQ(closed->AsInt(), 1);
  ObjectPool::Release(closed);
  Post(MsgId::Play);
  EXPECT_EQ(kuv.Status(), GameCoreStatus::OVER);
  EXPECT_FALSE(GameCore::IsPlaying);
}

TEST_F(GameCoreTest, RestartReportsTheDailyTaskAndTheGameName) {
  struct Case {
    int kind;
    Journal posts;
  };
  // Kinds 0 to 2 have a name to log; 3 and -1 post the task line alone. The three numbers are the
  // task type, value and flag, in that order.
  const Case cases[] = {
      {0, {"CompleteTask 4,1,1", "UmengLog Enter_Game,kuv"}},
      {1, {"CompleteTask 4,1,1", "UmengLog Enter_Game,1010"}},
      {2, {"CompleteTask 4,1,1", "UmengLog Enter_Game,2048"}},
      {3, {"CompleteTask 4,1,1"}},
      {-1, {"CompleteTask 4,1,1"}},
  };
  for (const Case& c : cases) {
    journal.clear();
    // The temporary mode gets no OnCreate or InitMgr: OnRestart is called directly and only its
    // posts matter, which the listener hears.
    Mode(c.kind).OnRestart(nullptr);
    EXPECT_EQ(journal, c.posts) << c.kind;
  }
}

TEST_F(GameCoreTest, LastModeToChangeTheFlagWins) {
  kuv.OnStart(nullptr);
  kuv.OnPause(nullptr);
  EXPECT_FALSE(GameCore::IsPlaying);
  els.OnStart(nullptr);
  EXPECT_TRUE(GameCore::IsPlaying);
}

TEST_F(GameCoreTest, DerivedHandlerRegisteredFirstReplacesTheBasePause) {
  class OwnPause : public GameCore {
  public:
    void InitMgr() override {
      // Must come before the base call: the first registration of an id is the one kept, so the
      // base handler for Pause never runs and the mode stays in PLAYER.
      Register(MsgId::Pause, [](IMsg*) { return MsgRstInt::Create(7); });
      GameCore::InitMgr();
    }
  };
  MsgBus localBus;  // a bus of its own: only this mode answers
  OwnPause mode;
  mode.OnCreate();
  mode.InitMgr();
  mode.OnStart(nullptr);
  EXPECT_EQ(Post(MsgId::Pause), 7);
  EXPECT_EQ(mode.Status(), GameCoreStatus::PLAYER);
}

TEST(GameCoreSettingsTest, LeaderboardIdComesFromTheSettings) {
  Settings::Current().Set("leaderboardKuv", "CgkIboard0000000001");
  GameCore mode;
  EXPECT_EQ(mode.LeaderboardId(), "CgkIboard0000000001");
  // The settings are global, so the value would otherwise reach later tests.
  Settings::Current().Reset();
}

}  // namespace
}  // namespace pl
