/*
 * Checks the cache that stands between game code and the engine's preference store. A read fills
 * the cache, and a write changes it at once and marks the entry as pending; a countdown in scaled
 * game time then hands all pending entries to the engine in one batch. Hiding the window, quitting
 * and ending the app flush without waiting for it. The base fixture keeps the store in memory,
 * while the file tests open the database a second time to see what has reached the disk.
 */
#include "framework/store/PlayerPrefsMgr.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "framework/store/PrefKeys.h"
#include "tests/engine/FullDisk.h"
#include "tests/engine/TestSupport.h"
#include "tests/framework/core/FrameworkTestSupport.h"

namespace pl {
namespace {

class PlayerPrefsMgrTest : public ::testing::Test {
protected:
  // Frames last 1/60 s, so 60 of them make one second of countdown. The store is in memory unless
  // a derived fixture names a file.
  explicit PlayerPrefsMgrTest(std::string prefsFile = ":memory:") : app(1.0 / 60.0, std::move(prefsFile)) {
    app.app->CreateObject("main").AddComponent<PlayerPrefsMgr>();
  }
  engine::Prefs& Engine() { return app.app->prefs(); }

  test::TestApp app;
};

TEST_F(PlayerPrefsMgrTest, ReadsAreCachedWithTheFirstReadersDefault) {
  EXPECT_EQ(PlayerPrefsMgr::GetInt("X", 5), 5);
  // The first read stored its default 5 for the missing key, so the 7 given here is not used.
  EXPECT_EQ(PlayerPrefsMgr::GetInt("X", 7), 5);
  EXPECT_EQ(PlayerPrefsMgr::GetString("S"), "");

  Engine().SetInt("X", 42);  // written behind the manager's back
  Engine().SetString("S", "direct");
  EXPECT_EQ(PlayerPrefsMgr::GetInt("X", 0), 5);
  EXPECT_EQ(PlayerPrefsMgr::GetString("S"), "");
  // A default cached by a read is not a write, so it is never due to be flushed.
  EXPECT_EQ(PlayerPrefsMgr::PendingCount(), 0);
}

TEST_F(PlayerPrefsMgrTest, WritesAreSeenAtOnceAndReachTheEngineInOneBatchAfterASecond) {
  const std::string coin(PrefKeys::RXCoin);
  EXPECT_EQ(PlayerPrefsMgr::GetInt(coin, 100), 100);
  PlayerPrefsMgr::SetInt(coin, 130);
  PlayerPrefsMgr::SetInt(coin, 150);  // same entry: listed once, last value wins
  PlayerPrefsMgr::SetString("lge", "English");
  EXPECT_EQ(PlayerPrefsMgr::GetInt(coin, 0), 150);
  EXPECT_EQ(PlayerPrefsMgr::PendingCount(), 2);
  EXPECT_FALSE(Engine().HasKey(coin));

  // Half a second, still too early. The 32 frames after it bring the total to 62, just over one
  // second, with two frames to spare.
  app.Frames(30);
  EXPECT_FALSE(Engine().HasKey(coin));
  app.Frames(32);
  EXPECT_EQ(Engine().GetInt(coin, 0), 150);
  EXPECT_EQ(Engine().GetString("lge"), "English");
  EXPECT_EQ(PlayerPrefsMgr::PendingCount(), 0);
  EXPECT_FALSE(Engine().HasPending());  // flushed means saved
}

TEST_F(PlayerPrefsMgrTest, NowFlushesOnTheNextFrame) {
  // The third argument sets the countdown to zero instead of writing inside the call. The next
  // frame flushes and sets it back to one second.
  PlayerPrefsMgr::SetInt("StarNum", 12, true);
  EXPECT_EQ(PlayerPrefsMgr::Countdown(), 0.0f);
  app.Frames(1);
  EXPECT_EQ(Engine().GetInt("StarNum", 0), 12);
  EXPECT_EQ(PlayerPrefsMgr::Countdown(), 1.0f);
}

TEST_F(PlayerPrefsMgrTest, NothingFlushesWhileTimeStandsStillNotEvenNowWrites) {
  app.app->time().setTimeScale(0.0f);
  app.Frames(1);  // the scale applies from this frame's delta on
  PlayerPrefsMgr::SetInt("BoxCurTime", 3, true);
  // More than three seconds at normal speed, but with a scale of 0 the countdown does not move.
  // The value stays pending and goes out on the first frame after time runs again.
  app.Frames(200);
  EXPECT_FALSE(Engine().HasKey("BoxCurTime"));
  app.app->time().setTimeScale(1.0f);
  app.Frames(1);
  EXPECT_EQ(Engine().GetInt("BoxCurTime", 0), 3);
}

TEST_F(PlayerPrefsMgrTest, DeletedStringKeyIsNotWrittenBackByALaterFlush) {
  PlayerPrefsMgr::SetString("ZfxDic", "{\"a\":1}", true);
  app.Frames(1);
  ASSERT_TRUE(Engine().HasKey("ZfxDic"));
  PlayerPrefsMgr::SetString("ZfxDic", "{\"a\":2}");  // pending again
  // Removes the key from the engine at once and drops the pending write as well. Without the
  // second part the flush within the following 70 frames would bring the key back.
  PlayerPrefsMgr::DeleteKey("ZfxDic");
  EXPECT_FALSE(Engine().HasKey("ZfxDic"));
  EXPECT_EQ(PlayerPrefsMgr::PendingCount(), 0);
  app.Frames(70);
  EXPECT_FALSE(Engine().HasKey("ZfxDic"));
  EXPECT_EQ(PlayerPrefsMgr::GetString("ZfxDic"), "");
}

class PlayerPrefsMgrFileTest : public PlayerPrefsMgrTest {
protected:
  PlayerPrefsMgrFileTest() : PlayerPrefsMgrTest("prefs.sqlite") {}
  // What a fresh process would read from the file now.
  int OnDisk(const std::string& key) { return engine::Prefs::Open(app.dir.File("prefs.sqlite"))->GetInt(key, -1); }
};

TEST_F(PlayerPrefsMgrFileTest, LeavingTheForegroundWritesAndSavesAtOnceWhateverTheTimeScale) {
  struct Case {
    const char* name;
    engine::BackendEvent::Kind event;
  };
  // Only a hidden (minimized) window is the background; a focus loss alone is not.
  const Case cases[] = {{"hidden", engine::BackendEvent::Kind::Hidden}};
  int value = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stopped time rules out the normal countdown, so only the event can cause the write.
    app.app->time().setTimeScale(0.0f);
    app.Frames(1);
    PlayerPrefsMgr::SetInt("RXCoin", ++value);
    app.Inject(c.event);
    app.Frames(1);
    EXPECT_EQ(OnDisk("RXCoin"), value);
    // Puts the app back in the foreground with time running, so another case would start from the
    // same state.
    app.Inject(engine::BackendEvent::Kind::FocusGained);
    app.Inject(engine::BackendEvent::Kind::Shown);
    app.app->time().setTimeScale(1.0f);
    app.Frames(1);
  }
}

// On a full disk the flush backs off (1, 2, 4 ... s, at most a minute) instead of trying every
// second, "now" writes do not cut the wait short, and the first flush after space returns
// writes every value changed meanwhile.
TEST(PlayerPrefsMgrFullDiskTest, FlushesBackOffWhileTheDiskIsFullAndCatchUpWhenSpaceReturns) {
  // Declared before the app so that it is destroyed after it.
  engine::test::FullDisk disk;
  test::TestApp app(1.0 / 60.0, "prefs.sqlite");
  app.app->CreateObject("main").AddComponent<PlayerPrefsMgr>();
  const auto onDisk = [&](const std::string& key) {
    return engine::Prefs::Open(app.dir.File("prefs.sqlite"))->GetInt(key, -1);
  };
  PlayerPrefsMgr::SetInt("KUVMaxNum", 3);
  // One ordinary flush first: it proves that saving works and leaves 3 on disk as the value to
  // compare with during the outage.
  app.Frames(62);
  ASSERT_EQ(onDisk("KUVMaxNum"), 3);
  EXPECT_TRUE(PlayerPrefsMgr::IsSaving());

  disk.SetFull(true);
  engine::test::LogCapture log;
  for (int second = 0; second < 120; ++second) {
    // Asks for an immediate flush every second, which would give 120 tries if "now" could shorten
    // the wait.
    PlayerPrefsMgr::SetInt("StarNum", second, true);
    app.Frames(60);
  }
  PlayerPrefsMgr::SetInt("KUVMaxNum", 4);
  EXPECT_FALSE(PlayerPrefsMgr::IsSaving());
  // 1 + 2 + 4 + 8 + 16 + 32 + 60 s: seven tries in two minutes, not 120.
  EXPECT_GE(disk.RefusedWrites(), 5);
  EXPECT_LE(disk.RefusedWrites(), 8);
  // One error for the whole outage, not one for each failed try.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(onDisk("KUVMaxNum"), 3);

  disk.SetFull(false);
  // Sixty-one seconds is longer than the longest wait of one minute, so a retry must fall within
  // it wherever the countdown stood.
  app.Frames(60 * 61);
  EXPECT_TRUE(PlayerPrefsMgr::IsSaving());
  EXPECT_EQ(onDisk("KUVMaxNum"), 4);
  // The last value the loop wrote (seconds 0 to 119); the earlier ones were replaced while
  // pending.
  EXPECT_EQ(onDisk("StarNum"), 119);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  // Saving again: back to one flush a second.
  PlayerPrefsMgr::SetInt("KUVMaxNum", 5);
  app.Frames(62);
  EXPECT_EQ(onDisk("KUVMaxNum"), 5);
}

TEST_F(PlayerPrefsMgrFileTest, QuitWritesPendingValuesAndANormalFlushReachesTheDisk) {
  PlayerPrefsMgr::SetInt("KUVMaxNum", 7);
  app.Frames(62);
  EXPECT_EQ(OnDisk("KUVMaxNum"), 7);

  PlayerPrefsMgr::SetInt("KUVMaxNum", 8);
  app.app->Quit();
  // No frame was stepped after the write, so Quit itself must have saved the value.
  EXPECT_EQ(OnDisk("KUVMaxNum"), 8);
}

TEST(PlayerPrefsMgrLifeTest, EachAppStartsWithAnEmptyCacheAndPendingValuesSurviveTheEnd) {
  {
    test::TestApp app(1.0 / 60.0);
    app.app->CreateObject("main").AddComponent<PlayerPrefsMgr>();
    EXPECT_EQ(PlayerPrefsMgr::GetInt("X", 5), 5);
    PlayerPrefsMgr::SetInt("Y", 1);
  }
  // The functions are static and stay callable between apps, so the ended app must leave no
  // pending entries behind.
  EXPECT_EQ(PlayerPrefsMgr::PendingCount(), 0);
  {
    test::TestApp app(1.0 / 60.0, "prefs.sqlite");
    app.app->CreateObject("main").AddComponent<PlayerPrefsMgr>();
    EXPECT_EQ(PlayerPrefsMgr::GetInt("X", 9), 9);  // nothing cached from the previous app
    PlayerPrefsMgr::SetInt("Z", 3);
    const std::string file = app.dir.File("prefs.sqlite");
    // Ends only the engine app; the test's temporary folder stays, so the file can be opened again
    // below.
    app.app.reset();  // ending the app writes what is pending
    EXPECT_EQ(engine::Prefs::Open(file)->GetInt("Z", 0), 3);
  }
}

TEST(PlayerPrefsMgrLifeTest, WithoutTheComponentValuesGoStraightToTheEngineStore) {
  test::TestApp app;
  PlayerPrefsMgr::SetInt("A", 4);
  EXPECT_EQ(app.app->prefs().GetInt("A", 0), 4);
  // Without the component there is no later flush to rely on, so the write has to be saved at
  // once.
  EXPECT_FALSE(app.app->prefs().HasPending());
  app.app->prefs().SetInt("A", 6);
  EXPECT_EQ(PlayerPrefsMgr::GetInt("A", 0), 6);  // nothing cached either
  EXPECT_EQ(PlayerPrefsMgr::PendingCount(), 0);
}

}  // namespace
}  // namespace pl
