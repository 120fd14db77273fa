/*
 * Plays whole levels through KuvPlayCtrl with a fake host and a fake view, which record the calls
 * they receive as text. A level begins with Init, the clock runs once the state is Start, matches
 * remove tiles and fill the star meter, and Tick notices a win, a time-out or an explosion. Result
 * windows are reached through callbacks and delayed calls, so the tests run these by hand. Several
 * cases also read the preferences to see what a level leaves behind.
 */
#include "tileconnect/KuvPlayCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "KuvTestSupport.h"
#include "framework/store/PrefKeys.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvLevelData.h"

namespace pl {
namespace {

using test::FakeHost;
using test::FakeView;

// The default of -1 keeps a missing key apart from a stored 0.
int Pref(std::string_view key) { return PlayerPrefsMgr::GetInt(std::string(key), -1); }

class KuvPlayCtrlTest : public ::testing::Test {
protected:
  // The set names, the challenge flag and the current set are static and would carry over from the
  // previous test, so they are put back here.
  KuvPlayCtrlTest() {
    KuvLevelData::SetNames({"fruit", "sea", "toys", "cars", "sport"});
    KuvLevelData::LoadLists();
    KuvData::SetChallenge(false, 0);
    KuvPlayCtrl::SetCurrentSet("");
  }
  void SetLevel(int level) { PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), level); }
  // A model whose drawn time is exactly `ms`.
  static LevelModel Model(int level, int ms) {
    LevelModel m = NormalModel(level);
    // Times are drawn above the lower bound and up to the upper one. For 150000 the bounds are 149
    // and 150, which leaves one value. ms has to be a whole number of seconds.
    m.upperSeconds = ms / 1000;
    m.lowerSeconds = ms / 1000 - 1;
    return m;
  }
  void Start(int level, int ms = 150000, bool restart = false) {
    ctrl.Init(Model(level, ms), &view, level, restart, KuvData::IsChallenge());
  }
  // Removes every pair the move test offers, as a player would.
  void ClearBoard() {
    // A board can run out of moves while tiles remain, so it is reshuffled and searched again. An
    // ASSERT in a helper leaves only the helper, and the test itself carries on after a failure.
    while (ctrl.LiveCount() > 0) {
      test::LinkPair pair = test::LinkablePair(ctrl);
      if (!pair) {
        ctrl.RandomPos(false, true);
        continue;
      }
      ASSERT_TRUE(ctrl.Match(*pair.a, *pair.b, pair.path, false, true));
    }
    ASSERT_EQ(ctrl.LiveCount(), 0);
  }

  // Members are built in this order and destroyed in reverse. The controller is given host and
  // random, so it comes after them.
  test::KuvWorld world;
  FakeHost host;
  FakeView view;
  SeededRandom random{77};
  KuvPlayCtrl ctrl{host, random};
};

TEST_F(KuvPlayCtrlTest, InitBuildsTheLevelAndShowsIt) {
  SetLevel(1);
  Start(1);
  EXPECT_EQ(ctrl.LiveCount(), 10);
  EXPECT_EQ(ctrl.State(), PlayState::None);
  EXPECT_EQ(ctrl.LevelTime(), 150000);
  EXPECT_EQ(KuvPlayCtrl::CurrentSet(), "fruit");  // level 1 shows the first set
  EXPECT_EQ(ctrl.Tiles()[0]->_BigImgIndex, "fruit");
  EXPECT_EQ(ctrl.Meter().OneStar(), 10);  // below level 6 the base is the tile count
  EXPECT_EQ(view.title, "Lv.1");
  EXPECT_EQ(view.calls.front(), "rebuild 10");
  // Init itself ticks the window once with the full time, before the clock starts.
  EXPECT_EQ(view.ticks, (std::vector<int>{150000}));
  // A normal level's start goes to analytics with UmengLvEnter, not a second time from here.
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "start 1"), 0);
  CellPath path;
  EXPECT_TRUE(ctrl.AnyMove(path));  // the deal leaves a move
  EXPECT_EQ(world.observer.Texts(MsgId::PlayClipSound), (std::vector<std::string>{"KUV_复活"}));
  EXPECT_EQ(Pref(PrefKeys::BoxMaxTime), 150000);

  // Level 12 on a 6 x 10 board: the base is the grid.
  SetLevel(12);
  Start(12);
  // 6 x 10 gives a base of 60, three stars at 210 and a bonus of 224.
  EXPECT_EQ(ctrl.Meter().OneStar(), 60);
  EXPECT_EQ(ctrl.Meter().Bonus(), 224);
}

TEST_F(KuvPlayCtrlTest, ClockWaitsForTheFirstTapAndStopsWhileTheShopIsOpen) {
  SetLevel(3);
  Start(3, 150000);
  ctrl.Tick(1000);
  EXPECT_EQ(ctrl.RemainingTime(), 150000);
  ctrl.SetState(PlayState::Start);
  ctrl.Tick(1000);
  EXPECT_EQ(ctrl.RemainingTime(), 149000);
  // Shop open or paused: neither the clock nor the window tick (and so the fuse) runs.
  const std::size_t windowTicks = view.ticks.size();
  world.shopOpen = true;
  ctrl.Tick(1000);
  EXPECT_EQ(ctrl.RemainingTime(), 149000);
  world.shopOpen = false;
  ctrl.Pause();
  ctrl.Tick(1000);
  EXPECT_EQ(ctrl.RemainingTime(), 149000);
  EXPECT_EQ(view.ticks.size(), windowTicks);
  // The window tick sees the time before the tick.
  ctrl.SetState(PlayState::Start);
  ctrl.Tick(500);
  EXPECT_EQ(view.ticks.back(), 149000);
  EXPECT_EQ(ctrl.RemainingTime(), 148500);
}

TEST_F(KuvPlayCtrlTest, TimeOutOffersAContinueWithHalfTheLevelTime) {
  SetLevel(2);
  Start(2, 200000);
  ctrl.SetState(PlayState::Start);
  // One millisecond short of the limit, no continue may be offered yet; the next tick uses it up.
  ctrl.Tick(199999);
  EXPECT_TRUE(host.continueCb == nullptr);
  ctrl.Tick(1);
  EXPECT_EQ(ctrl.State(), PlayState::End);
  EXPECT_EQ(host.calls.back(), "time 20 20 200000");
  EXPECT_EQ(world.observer.Texts(MsgId::PlayClipSound).back(), "通用-失败继续游戏");
  // The argument tells whether the player gives up: false continues with half of 200000, true ends
  // the level.
  host.continueCb(false);
  EXPECT_EQ(ctrl.State(), PlayState::Start);
  EXPECT_EQ(ctrl.RemainingTime(), 100000);

  // Giving up: the fail window and an empty, stored board.
  ctrl.Tick(100000);
  host.continueCb(true);
  EXPECT_EQ(host.calls.back(), "fail");
  EXPECT_EQ(ctrl.LiveCount(), 0);
  EXPECT_EQ(Pref(PrefKeys::BoxCurTime), 0);
}

TEST_F(KuvPlayCtrlTest, MatchCountsPathCellsAndStoresTheKeys) {
  SetLevel(1);
  Start(1);
  const auto [a, b, route] = test::LinkablePair(ctrl);
  ASSERT_TRUE(a && b);
  // The demonstration search finds a route but removes nothing.
  CellPath demo;
  // The last two arguments are unrestricted search and removal. Without removal neither the tiles
  // nor the meter may change.
  EXPECT_TRUE(ctrl.Match(*a, *b, demo, true, false));
  EXPECT_EQ(ctrl.LiveCount(), 10);
  EXPECT_EQ(ctrl.MeterCount(), 0);
  CellPath path;
  ASSERT_TRUE(ctrl.Match(*a, *b, path, false, true));
  EXPECT_EQ(ctrl.State(), PlayState::Start);
  EXPECT_EQ(ctrl.LiveCount(), 8);
  // The meter grows by the cells of the path, both tiles included, so neighbours bring 2 and
  // detours bring more. The same number is stored at once.
  EXPECT_EQ(ctrl.MeterCount(), static_cast<int>(path.size()));
  EXPECT_EQ(Pref(PrefKeys::StarNum), static_cast<int>(path.size()));
}

TEST_F(KuvPlayCtrlTest, WinningReportsTheLevelAddsTheTimeBonusAndOpensTheResult) {
  struct Case {
    int level;
    int remaining;
    int bonus;
    bool interstitial;
  };
  // Each full two seconds left add one: 7000 ms gives 3, 1900 gives 0 and 9000 gives 4. Level 1
  // shows no interstitial and level 6 does.
  for (const Case c : {Case{1, 7000, 3, false}, Case{1, 1900, 0, false}, Case{6, 9000, 4, true}}) {
    SetLevel(c.level);
    Start(c.level);
    // Drops the messages from Init, so the sounds and reports compared below belong to the win
    // alone.
    world.observer.posted.clear();
    host.calls.clear();
    view.calls.clear();
    ClearBoard();
    const int count = ctrl.MeterCount();
    // The last pair goes in the tick in which the time runs out: still a win.
    ctrl.SetRemainingTime(c.remaining + 16);
    ctrl.Tick(16);
    EXPECT_EQ(ctrl.State(), PlayState::End);
    EXPECT_EQ(view.calls.back(), "touch off");
    ASSERT_EQ(host.delayed.size(), 3u);
    // The time bonus and the result window come through the delayed calls, so the meter is
    // compared after they have run.
    host.RunDelayed();
    EXPECT_EQ(ctrl.MeterCount(), count + c.bonus) << c.level << " " << c.remaining;
    EXPECT_EQ(world.observer.Lines("ReportScore"),
              (std::vector<std::string>{"ReportScore CgkI0123456789ABCD " + std::to_string(c.level)}));
    if (c.interstitial) {
      ASSERT_TRUE(world.observer.kept != nullptr);
      EXPECT_EQ(world.observer.Lines("ShowInterstitial").size(), 1u);
      // The result window waits for this callback. The challenge test passes true and also reaches
      // its window.
      world.observer.kept(false);
    } else {
      EXPECT_TRUE(world.observer.Lines("ShowInterstitial").empty());
    }
    EXPECT_EQ(host.calls.back(), "win " + std::to_string(c.level) + " " + std::to_string(count + c.bonus) + " " +
                                     std::to_string(ctrl.StarCount()) + " " + std::to_string(ctrl.SizeModeValue()) +
                                     " -");
    EXPECT_EQ(view.calls.back(), "touch on");
    EXPECT_EQ(world.observer.Texts(MsgId::PlayClipSound),
              (std::vector<std::string>{"通用-good前配音", "通用-good",
                                        "通用-胜利1"}));
    // Clearing posted does not clear the kept callback, so it is reset here; otherwise a later
    // case could find an old one.
    world.observer.kept = nullptr;
  }
}

TEST_F(KuvPlayCtrlTest, ChallengeWinGoesToTheChallengeWindowAndAGiveUpOpensNothing) {
  SetLevel(4);
  KuvData::SetChallenge(true, 102);
  // The model comes from challenge 102, while 150 is the level number that the host reports and
  // the interstitial rule looks at. The windows are opened with 2.
  ctrl.Init(ChallengeModel(102), &view, 150, false, true);
  EXPECT_EQ(view.title, "挑战");
  EXPECT_EQ(host.calls.back(), "start 150");
  EXPECT_EQ(ctrl.LiveCount(), 60);
  ClearBoard();
  ctrl.Tick(16);
  host.RunDelayed();
  ASSERT_TRUE(world.observer.kept != nullptr);  // level number 150 > 5
  world.observer.kept(true);
  EXPECT_EQ(world.observer.Lines("OpenChallengeWnd"), (std::vector<std::string>{"OpenChallengeWnd 2"}));
  EXPECT_EQ(host.calls.back(), "challengewin 2");

  ctrl.Init(ChallengeModel(102), &view, 150, false, true);
  ctrl.SetState(PlayState::Start);
  // Ticking by the whole remaining time brings the time-out in one step.
  ctrl.Tick(ctrl.RemainingTime());
  host.continueCb(true);
  EXPECT_EQ(host.calls.back(), "leavechallenge");
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "fail"), 0);
  EXPECT_EQ(ctrl.LiveCount(), 0);
}

TEST_F(KuvPlayCtrlTest, BombExplosionOffersAContinueThatDropsTheFuse) {
  SetLevel(3);
  Start(3);
  ctrl.SetState(PlayState::Start);
  // Makes the fake view report an explosion on the next tick, without setting up a bomb tile.
  view.explode = true;
  ctrl.Tick(16);
  EXPECT_EQ(ctrl.State(), PlayState::End);
  EXPECT_EQ(host.calls.back(), "bomb");
  host.continueCb(false);
  EXPECT_EQ(view.calls.back(), "dropfuse");
  EXPECT_EQ(ctrl.State(), PlayState::Start);
  // Continuing after an explosion removes the fuse but no tiles, so the board is still complete.
  EXPECT_EQ(ctrl.LiveCount(), 28);
}

TEST_F(KuvPlayCtrlTest, PictureRemovalTakesEveryTileOfOnePictureForFourStarsEach) {
  SetLevel(3);
  Start(3);
  // Four 7s and two 8s.
  auto& tiles = ctrl.MutableTiles();
  tiles.resize(6);
  for (std::size_t i = 0; i < 6; ++i) tiles[i]->_ImgIndex = i < 4 ? 7 : 8;
  // The picture to remove is drawn at random. When the 8s go first, the board is set up again,
  // until the 7s are taken and two tiles remain.
  for (int round = 0; round < 20 && ctrl.LiveCount() == 6; ++round) {
    const int before = ctrl.MeterCount();
    ctrl.RemovePicture(true, {10, 20});
    EXPECT_EQ(ctrl.State(), PlayState::Start);
    if (ctrl.LiveCount() == 2) {
      // Four stars for each tile: four 7s bring 16, two 8s bring 8.
      EXPECT_EQ(ctrl.MeterCount(), before + 16);
      EXPECT_EQ(view.calls.back(), "cuizi 4");
      EXPECT_EQ(ctrl.Tiles()[0]->_ImgIndex, 8);
    } else {
      // The 8s went: put them back as a fresh pair and draw again.
      ASSERT_EQ(ctrl.LiveCount(), 4);
      EXPECT_EQ(ctrl.MeterCount(), before + 8);
      SetLevel(3);
      Start(3);
      tiles.resize(6);
      for (std::size_t i = 0; i < 6; ++i) tiles[i]->_ImgIndex = i < 4 ? 7 : 8;
    }
  }
  EXPECT_EQ(ctrl.LiveCount(), 2);
  // The UFO clears the hint first, then takes the last picture.
  ctrl.UfoSweep();
  EXPECT_EQ(ctrl.LiveCount(), 0);
  // The hint has to be cleared before the tiles leave, so the order of the two calls is checked,
  // not just their presence.
  EXPECT_EQ(view.calls[view.calls.size() - 2], "clearhint");
  EXPECT_EQ(view.calls.back(), "ufo 2");
  // Nothing left: nothing happens.
  ctrl.RemovePicture(false, {});
  EXPECT_EQ(view.calls.back(), "ufo 2");
}

TEST_F(KuvPlayCtrlTest, ShiftsOnlyAboveTheFloorAndAfterLevelFive) {
  struct Case {
    int level;
    int keep;
    const char* expect;
  };
  // Level 6: 6 x 10, floor 12. Level 22: 5 x 8 four-direction, floor 10. Level 5: too early.
  // Level 2: a DOWN level below 6.
  for (const Case c : {Case{6, 13, "shifted"}, Case{6, 12, "still"}, Case{22, 11, "shifted"}, Case{22, 10, "still"},
                       Case{5, 20, "still"}, Case{2, 20, "still"}}) {
    SetLevel(c.level);
    Start(c.level);
    // Cuts the list to the wanted count without playing. The 20 tiles on level 5 are well above a
    // floor of 10, so there the level number alone prevents the shift.
    ctrl.MutableTiles().resize(static_cast<std::size_t>(c.keep));
    ctrl.AfterRemoval();
    EXPECT_EQ(view.calls.back(), c.expect) << c.level << " " << c.keep;
  }
}

// The match query keeps its marks between taps: after removals, shifts, reshuffles, hammers and
// the UFO it must still answer every same-picture pair as a grid marked afresh does.
TEST_F(KuvPlayCtrlTest, MatchAgreesWithAFreshlyMarkedGridThroughEveryBoardChange) {
  // Compares the controller's search with a new grid for each pair of equal pictures, in both
  // search modes and without removing anything. Whole paths are compared, so a detour through a
  // wrongly marked cell fails as well.
  auto agree = [&](const char* step) {
    const auto& tiles = ctrl.Tiles();
    PathGrid fresh;
    CellPath got;
    CellPath want;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      for (std::size_t j = i + 1; j < tiles.size(); ++j) {
        if (tiles[i]->_ImgIndex != tiles[j]->_ImgIndex) continue;
        for (const bool unrestricted : {false, true}) {
          // The grid is new in each call of agree, so it has no marks from an earlier board.
          fresh.Find(tiles, *tiles[i], *tiles[j], ctrl.Width(), ctrl.Height(), want, unrestricted, 2, 0);
          ctrl.Match(*tiles[i], *tiles[j], got, unrestricted, false);
          ASSERT_EQ(got, want) << step << " pair " << i << "," << j << " unrestricted " << unrestricted;
        }
      }
    }
  };
  for (const int level : {7, 22, 40}) {  // shifts down, four ways, and a 7 x 12 board
    SCOPED_TRACE(level);
    SetLevel(level);
    Start(level);
    agree("start");
    CellPath path;
    MoveTest::Result r;
    // The limit of 60 steps ends the loop even if reshuffles keep failing to open a move.
    for (int step = 0; ctrl.LiveCount() > 0 && step < 60; ++step) {
      // The remainders spread the events over the run: pictures go at steps 4, 13 and 22, the UFO
      // comes at 6 and 19, and a reshuffle is forced at 3, 14 and 25. Steps 4 and 13 also switch
      // the first argument of RemovePicture.
      if (step % 9 == 4) {
        ctrl.RemovePicture(step % 2 == 0, {0, 0});
        agree("picture removal");
      } else if (step % 13 == 6) {
        ctrl.UfoSweep();
        agree("ufo");
      } else if (!ctrl.AnyMove(path, &r) || step % 11 == 3) {
        ctrl.RandomPos(false, true);
        agree("reshuffle");
        // The tiles have just moved, so the step ends here and the next one looks for a move
        // again.
        continue;
      }
      // A picture removal or the UFO may have taken the last tiles, which leaves nothing to link.
      if (ctrl.LiveCount() == 0) continue;
      test::LinkPair pair = test::LinkablePair(ctrl);
      // Tiles can remain without a legal link; the next step then usually reshuffles.
      if (!pair) continue;
      ASSERT_TRUE(ctrl.Match(*pair.a, *pair.b, pair.path, false, true));
      agree("removal");
      ctrl.AfterRemoval();
      agree("shift");
    }
  }
}

TEST_F(KuvPlayCtrlTest, TutorialUsesTheFixedBoardAndStoresNothing) {
  host.guide = true;
  // Saved values from a level in progress, written before Start because the tutorial must read
  // them and not overwrite them. The 150000 passed by Start gives way to the 90000 stored here.
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::BoxMaxTime), 90000);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::BoxCurTime), 80000);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::StarNum), 7);
  SetLevel(1);
  Start(1);
  EXPECT_EQ(ctrl.LiveCount(), 16);
  EXPECT_EQ(ctrl.Tiles()[0]->_ImgIndex, 1);  // not dealt
  EXPECT_EQ(ctrl.Tiles()[0]->X, 1);
  EXPECT_EQ(ctrl.Tiles()[0]->Y, 3);
  EXPECT_EQ(ctrl.LevelTime(), 90000);
  EXPECT_EQ(ctrl.RemainingTime(), 80000);
  EXPECT_EQ(ctrl.MeterCount(), 7);
  // The base is the 10 tiles a dealt level 1 would have, not the 16 on the tutorial board.
  EXPECT_EQ(ctrl.Meter().OneStar(), 10);
  EXPECT_EQ(view.calls.front(), "rebuild 16");
  // Ticks move only the UFOs.
  ctrl.SetState(PlayState::Start);
  ctrl.Tick(1000);
  EXPECT_EQ(ctrl.RemainingTime(), 80000);
  EXPECT_EQ(view.ufoTicks, 1);
  CellPath path;
  ASSERT_TRUE(ctrl.Match(*ctrl.Tiles()[5], *ctrl.Tiles()[10], path, false, true));  // step 1: (2,5)-(4,5)
  EXPECT_EQ(path.size(), 3u);
  // The match brought 3 cells, yet the stored count is still 7, so the tutorial leaves the
  // player's saved level alone.
  EXPECT_EQ(Pref(PrefKeys::StarNum), 7);
}

}  // namespace
}  // namespace pl
