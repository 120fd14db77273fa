// The tile-connect module through the real bus, hub and window manager: building the game once,
// the tutorial, the per-tick rule, the UFO sweep, leaving the board, and the tip windows.
#include <gtest/gtest.h>

#include <map>

#include "framework/locale/LocaleText.h"
#include "framework/time/CountdownText.h"
#include "shell/GuideHand.h"
#include "tests/tileconnect/KuvTestSupport.h"
#include "tests/tileconnect/module/ModuleWorld.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/KuvLevelData.h"
#include "tileconnect/LLLBox.h"
#include "tileconnect/challenge/ChallengeTargetWnd.h"
#include "tileconnect/challenge/ChallengeWinWnd.h"
#include "tileconnect/jigsaw/JigsawWnd.h"
#include "tileconnect/module/Guide.h"
#include "tileconnect/props/BuyToolsWnd.h"
#include "tileconnect/results/GameOverFailWnd.h"
#include "tileconnect/results/GameOverWinWnd.h"
#include "tileconnect/windows/ContinueBomWnd.h"
#include "tileconnect/windows/ContinueWnd.h"
#include "tileconnect/ui/KuvGameWnd.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/ObjectPath.h"

namespace pl {
namespace {

using test::ModuleWorld;

// Reads the first int of each recorded KUVGuide post, in the order the probe hands them back.
// at(0) throws on a post without a payload, so an empty message fails the test instead of being
// read past its end.
std::vector<int> Steps(const test::PostProbe& probe) {
  std::vector<int> steps;
  for (const auto& p : probe.Of(MsgId::KUVGuide)) steps.push_back(p.ints.at(0));
  return steps;
}

// Moves the tutorial on without touching the board: each KUVGuideUpdate counts as one finished
// pair, so three posts take it from step 1 to step 4.
void UpdateGuide(int times) {
  for (int i = 0; i < times; ++i) MsgBus::PostNil(MsgId::KUVGuideUpdate);
}

// Drives a Guide directly, without the module, counting the calls of its stop callback and the
// steps it posts.
TEST(Guide, OfferedOnceEverAndEndsAfterTheTenthStep) {
  ModuleWorld w(true);
  int stops = 0;
  Guide guide([&stops] { ++stops; });
  EXPECT_TRUE(guide.IsActive());
  // The flag is stored as soon as the guide is constructed, before any step is done, so an offer
  // alone uses up the one chance.
  EXPECT_EQ(PlayerPrefsMgr::GetInt(std::string(PrefKeys::KUV_GUIDE), 0), 1);
  // A new guide stands before step 1, so LastStep (10) advances post steps 1 to 10 and leave it on
  // step 10, still active. The last step has to be played too, so reaching it must not end the
  // tutorial.
  for (int i = 0; i < Guide::LastStep; ++i) guide.Advance();
  EXPECT_TRUE(guide.IsActive());
  EXPECT_EQ(guide.Step(), 10);
  EXPECT_EQ(Steps(*w.probe), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(stops, 0);
  // The eleventh advance is the one that ends it: the callback runs and no eleventh step is
  // posted.
  guide.Advance();
  EXPECT_FALSE(guide.IsActive());
  EXPECT_EQ(stops, 1);
  // Once ended, both calls do nothing: the callback is not run a second time, the step stays at 10
  // and the post count does not grow.
  guide.Advance();
  guide.Restart();
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(guide.Step(), 10);
  EXPECT_EQ(w.probe->Count(MsgId::KUVGuide), 10);

  // Once stored, a new tutorial is never offered.
  Guide later([] {});
  // With the flag already stored the guide is inactive from construction, and Advance on it posts
  // nothing, so the count stays at the first guide's ten.
  EXPECT_FALSE(later.IsActive());
  later.Advance();
  EXPECT_EQ(w.probe->Count(MsgId::KUVGuide), 10);
}

TEST(KuvModule, TheSecondOpenBuildsNothingAgainAndOffersNoTutorial) {
  ModuleWorld w(true);
  // The controller is built by the first open and not with the module, so it is null until then.
  EXPECT_EQ(w.module->PlayCtrl(), nullptr);
  w.OpenGame(1);
  KuvPlayCtrl* ctrl = w.module->PlayCtrl();
  KuvGameWnd* wnd = w.module->GameWnd();
  ASSERT_NE(ctrl, nullptr);
  ASSERT_NE(wnd, nullptr);
  EXPECT_TRUE(wnd->IsShowing());
  EXPECT_TRUE(w.module->IsGuideActive());
  // Opening the board makes the first advance itself, which is why one step has been posted before
  // any pair is matched.
  EXPECT_EQ(w.module->GuideStep(), 1);
  EXPECT_EQ(ctrl->LiveCount(), 16);  // the tutorial board
  EXPECT_EQ(Steps(*w.probe), std::vector<int>{1});

  // The tutorial's own pairs: the advance after step 10 ends it and stops the hand.
  UpdateGuide(9);
  EXPECT_EQ(w.module->GuideStep(), 10);
  // The hand's stop shows as a higher generation. It is read at step 10 so that only the final
  // advance lies between the two readings.
  const int generation = GuideHand::Generation();
  UpdateGuide(1);
  EXPECT_FALSE(w.module->IsGuideActive());
  EXPECT_GT(GuideHand::Generation(), generation);

  MsgBus::PostNil(MsgId::CloseKUV);
  w.Seconds(0.5);
  // The stored level is changed while the board is closed. The second open must therefore keep the
  // same controller and window objects yet deal level 12, which the tile count below tells apart
  // from the 16 tiles of the tutorial.
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), 12);
  w.OpenGame(1);
  EXPECT_EQ(w.module->PlayCtrl(), ctrl);
  EXPECT_EQ(w.module->GameWnd(), wnd);
  EXPECT_TRUE(wnd->IsShowing());
  EXPECT_FALSE(w.module->IsGuideActive());
  // Still ten posts from the first round: the second open sent no step of its own.
  EXPECT_EQ(w.probe->Count(MsgId::KUVGuide), 10);
  EXPECT_EQ(ctrl->LiveCount(), NormalModel(12).TileCount());
}

// The whole tutorial with real taps: each step leaves only its two tiles open; after the tenth
// the tutorial ends and the emptied board wins.
TEST(KuvModule, TheTutorialPlayedThroughItsTenStepsEndsInAWin) {
  ModuleWorld w(true);
  w.OpenGame(1);
  KuvGameWnd& wnd = *w.module->GameWnd();
  for (int step = 1; step <= Guide::LastStep; ++step) {
    SCOPED_TRACE(step);
    // The loop and the tutorial must stay in lockstep. Asserting here stops at the first step that
    // did not advance, before later taps go to the wrong tiles.
    ASSERT_EQ(w.module->GuideStep(), step);
    std::vector<ui::GButton*> open;
    for (ui::GButton* b : wnd.TileButtons())
      if (b->Touchable()) open.push_back(b);
    // This has to be an assertion that stops the test, because open[0] and open[1] are indexed
    // right below.
    ASSERT_EQ(open.size(), 2u);
    w.TapCentre(*open[0]);
    w.Frames(1);
    w.TapCentre(*open[1]);
    // Time for the match to play out, so that the next round reads the step and the touchable
    // tiles of the following pair.
    w.Seconds(1.2);
  }
  EXPECT_FALSE(w.module->IsGuideActive());
  EXPECT_EQ(w.module->PlayCtrl()->LiveCount(), 0);
  // The win window does not come up with the last match, so its delay is waited out before asking
  // for it.
  w.Seconds(5.5);
  ASSERT_NE(w.module->LevelWin(), nullptr);
  EXPECT_TRUE(w.module->LevelWin()->IsShowing());
}

// Opening with 0 deals the board again. While the tutorial is active that must also take it back
// to step 1, or its step would no longer match the full set of 16 tiles.
TEST(KuvModule, ATutorialBoardDealtAgainStartsAtItsFirstStep) {
  ModuleWorld w(true);
  w.OpenGame(1);
  UpdateGuide(3);
  ASSERT_EQ(w.module->GuideStep(), 4);
  w.OpenGame(0);
  EXPECT_TRUE(w.module->IsGuideActive());
  EXPECT_EQ(w.module->GuideStep(), 1);
  EXPECT_EQ(w.module->PlayCtrl()->LiveCount(), 16);
  // The restart posts step 1 again, so whatever listens for KUVGuide is told of the new start as
  // well.
  EXPECT_EQ(Steps(*w.probe), (std::vector<int>{1, 2, 3, 4, 1}));
}

// The int of the open message picks the board: 1 opens the stored level, 0 deals the current one
// again, and the other ids used here open challenges.
TEST(KuvModule, OpenStartsTheLevelTheChallengeOrTheRestart) {
  ModuleWorld w;
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), 7);
  w.OpenGame(1);
  KuvPlayCtrl& ctrl = *w.module->PlayCtrl();
  EXPECT_EQ(ctrl.Level(), 7);
  EXPECT_FALSE(KuvData::IsChallenge());
  ASSERT_EQ(w.probe->Count(MsgId::UmengLvEnter), 1);
  EXPECT_EQ(w.probe->Of(MsgId::UmengLvEnter)[0].ints, std::vector<int>{7});
  // Reported once, by UmengLvEnter; the direct report is the challenges' (they post none).
  EXPECT_TRUE(w.levelStarts.empty());
  EXPECT_EQ(w.module->Status(), GameCoreStatus::PLAYER);
  EXPECT_TRUE(GameCore::IsPlaying);
  EXPECT_EQ(w.probe->Count(MsgId::BeginRealTimePhb), 1);
  ASSERT_EQ(w.probe->Count(MsgId::CompleteTask), 1);
  EXPECT_EQ(w.probe->Of(MsgId::CompleteTask)[0].ints, (std::vector<int>{GameCore::TaskDailyPlayGame, 1, 1}));

  // A restart keeps the picture set, again and again.
  const std::string set = KuvPlayCtrl::CurrentSet();
  for (int i = 0; i < 3; ++i) {
    w.OpenGame(0);
    EXPECT_EQ(KuvPlayCtrl::CurrentSet(), set);
    EXPECT_EQ(ctrl.Level(), 7);
  }

  // Any other value is a challenge: its own model and a level number in 100..199.
  const int entered = w.probe->Count(MsgId::UmengLvEnter);
  for (int id : {100, 103, 104}) {
    SCOPED_TRACE(id);
    w.OpenGame(id);
    EXPECT_TRUE(KuvData::IsChallenge());
    EXPECT_EQ(KuvData::ChallengeId(), id);
    // Only the range is checked, since the number a challenge runs under is not fixed by its id.
    // Whatever it is, the same number must be the one reported as the level start.
    EXPECT_GE(ctrl.Level(), KuvModule::ChallengeLevelMin);
    EXPECT_LE(ctrl.Level(), KuvModule::ChallengeLevelMax);
    EXPECT_EQ(ctrl.LiveCount(), ChallengeModel(id).TileCount());
    EXPECT_EQ(w.levelStarts.back(), ctrl.Level());
  }
  EXPECT_EQ(w.probe->Count(MsgId::UmengLvEnter), entered);
  // Going back to 1 clears the challenge and finds level 7 again, so the challenge numbers never
  // reached the stored level.
  w.OpenGame(1);
  EXPECT_FALSE(KuvData::IsChallenge());
  EXPECT_EQ(ctrl.Level(), 7);
}

// Remaining time is compared over the same second of game time in each situation: untouched,
// started, paused, resumed and closed.
TEST(KuvModule, TheClockRunsOnlyWhilePlaying) {
  ModuleWorld w;
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), 3);
  w.OpenGame(1);
  KuvPlayCtrl& ctrl = *w.module->PlayCtrl();
  // Shown but untouched: the clock waits for the first move.
  int before = ctrl.RemainingTime();
  w.Seconds(1);
  EXPECT_EQ(ctrl.RemainingTime(), before);

  // Setting the state to Start stands in for the first move. The 30 frames after it then take off
  // 30 * 33 = 990 ms, not a full 1000, because the fraction of each frame is dropped.
  ctrl.SetState(PlayState::Start);
  before = ctrl.RemainingTime();
  w.Frames(30);
  // Each tick takes the frame's milliseconds truncated (33.3 → 33).
  EXPECT_EQ(before - ctrl.RemainingTime(), 30 * 33);

  MsgBus::PostNil(MsgId::Pause);
  EXPECT_EQ(w.module->Status(), GameCoreStatus::STOP);
  before = ctrl.RemainingTime();
  w.Seconds(1);
  EXPECT_EQ(ctrl.RemainingTime(), before);

  // Play restores the running state by itself: the board is in Start again and the clock moves
  // without another SetState.
  MsgBus::PostNil(MsgId::Play);
  EXPECT_EQ(w.module->Status(), GameCoreStatus::PLAYER);
  EXPECT_EQ(ctrl.State(), PlayState::Start);
  w.Seconds(1);
  EXPECT_LT(ctrl.RemainingTime(), before);

  // Leaving freezes the time too. The controller outlives the closed board and can still be asked,
  // so a clock left running would show here.
  MsgBus::PostNil(MsgId::CloseKUV);
  before = ctrl.RemainingTime();
  w.Seconds(1);
  EXPECT_EQ(ctrl.RemainingTime(), before);
}

// Opens the window over a running clock, grants stock behind it, and checks that the bar label and
// the clock catch up only after the close.
TEST(KuvModule, TheBuyPropsWindowStopsTheClockAndItsCloseRefreshesTheBar) {
  ModuleWorld w;
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), 6);
  w.OpenGame(1);
  KuvPlayCtrl& ctrl = *w.module->PlayCtrl();
  ctrl.SetState(PlayState::Start);
  auto* tipBtn = w.module->GameWnd()->GetView()->GetChildAs<ui::GButton>("tipbtn");
  ASSERT_NE(tipBtn, nullptr);
  ui::GObject* stock = tipBtn->GetChild("_IconLabel");
  ASSERT_NE(stock, nullptr);
  // The label as it stands before the grant. It is compared twice: it must not change while the
  // window is up, and must differ afterwards.
  const std::string shown = stock->Text();

  // The int is the kind of prop on sale, which the window gives back through Kind().
  MsgBus::PostInt(MsgId::OpenBuyToolsWnd, 3);
  w.Seconds(0.5);
  BuyToolsWnd* buy = w.module->BuyTools();
  ASSERT_NE(buy, nullptr);
  ASSERT_TRUE(buy->IsShowing());
  EXPECT_EQ(buy->Kind(), 3);
  // Read after the window has come up, because the time that passes during opening is not what is
  // being measured.
  const int before = ctrl.RemainingTime();
  w.Seconds(1);
  EXPECT_EQ(ctrl.RemainingTime(), before);

  // Stock that arrives while the window is up shows once it closes.
  KuvData::Grant(PropKind::Tip, 4);
  EXPECT_EQ(stock->Text(), shown);
  ASSERT_NE(buy->CloseButton(), nullptr);
  w.TapCentre(*buy->CloseButton());
  w.Seconds(0.6);
  EXPECT_FALSE(buy->IsShowing());
  // Checked against the real stock and then against the old text, so a label that was never
  // refreshed cannot pass.
  EXPECT_EQ(stock->Text(), std::to_string(KuvData::Stock(PropKind::Tip)));
  EXPECT_NE(stock->Text(), shown);
  // No Play message is posted here: closing the window is enough to set the clock going again.
  w.Seconds(1);
  EXPECT_LT(ctrl.RemainingTime(), before);
}

TEST(KuvModule, TheUfoMessageSweepsOnePictureOffTheBoard) {
  ModuleWorld w;
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), 2);
  w.OpenGame(1);
  KuvPlayCtrl& ctrl = *w.module->PlayCtrl();
  // Counts the tiles per picture. A picture with no tiles left has no entry at all, which is how
  // the comparison below recognises the one that was swept.
  auto pictures = [&ctrl] {
    std::map<int, int> n;
    for (const LLLBox* t : ctrl.Tiles()) ++n[t->_ImgIndex];
    return n;
  };
  const auto before = pictures();
  const int live = ctrl.LiveCount();
  // The board must be untouched at this point, or the Start seen after the sweep would prove
  // nothing.
  ASSERT_EQ(ctrl.State(), PlayState::None);
  // No frames are run after the post: the tiles leave the controller's list while the message is
  // being handled.
  MsgBus::PostNil(MsgId::KUV_UFO3Box);
  const auto after = pictures();
  // The first removal starts the clock.
  EXPECT_EQ(ctrl.State(), PlayState::Start);
  // Exactly one picture may vanish, and it must vanish whole. With counts {1:4, 2:2, 3:2} before
  // and {1:4, 3:2} after, the sizes give 2 + 1 = 3, picture 2 is the missing one, and the live
  // count must have dropped by 2.
  ASSERT_EQ(after.size() + 1, before.size());
  for (const auto& [picture, n] : before) {
    auto it = after.find(picture);
    if (it == after.end()) {
      EXPECT_GE(n, 2);
      EXPECT_EQ(ctrl.LiveCount(), live - n);
    } else {
      EXPECT_EQ(it->second, n);
    }
  }
}

TEST(KuvModule, LeavingTheBoardHidesItAndEndsTheGame) {
  // One way of leaving: the message that leaves, the message the module must post in turn, and the
  // ints that one must carry.
  struct Case {
    MsgId id;
    MsgId follows;
    std::vector<int> followInts;
  };
  const Case cases[] = {{MsgId::CloseKUV, MsgId::OpenMain, {}}, {MsgId::OpenPtGameWndOnOver, MsgId::OpenPtGameWnd, {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(MsgIdName(c.id));
    // A new world for each case, so the probe's count of 1 belongs to this message alone.
    ModuleWorld w;
    w.OpenGame(1);
    // The module answers 1 and has already ended the game and hidden the window when the post
    // returns; no frame runs before these checks.
    IMsgResult* answer = MsgBus::PostNil(c.id);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->AsInt(), 1);
    EXPECT_EQ(w.module->Status(), GameCoreStatus::OVER);
    EXPECT_FALSE(GameCore::IsPlaying);
    EXPECT_FALSE(w.module->GameWnd()->IsShowing());
    ASSERT_EQ(w.probe->Count(c.follows), 1);
    EXPECT_EQ(w.probe->Of(c.follows)[0].ints, c.followInts);
    // This message goes on to the jigsaw, which needs some time to come up. The board must still
    // be hidden underneath it.
    if (c.id == MsgId::OpenPtGameWndOnOver) {
      w.Seconds(0.5);
      ASSERT_NE(w.module->Jigsaw(), nullptr);
      EXPECT_TRUE(w.module->Jigsaw()->IsShowing());
      EXPECT_FALSE(w.module->GameWnd()->IsShowing());
    }
  }
}

// Plays the level out with real taps on the board, pair by pair.
void PlayOut(ModuleWorld& w) {
  KuvPlayCtrl& ctrl = *w.module->PlayCtrl();
  KuvGameWnd& wnd = *w.module->GameWnd();
  // The guard limits the rounds, waiting ones included, so a board that never offers a pair ends
  // the loop at 60 and fails at the last assertion instead of hanging.
  for (int guard = 0; ctrl.LiveCount() > 0 && guard < 60; ++guard) {
    // Looked up anew each round, because every match changes which tiles can be linked.
    const test::LinkPair pair = test::LinkablePair(ctrl);
    // With no pair to link nothing is tapped; a second of game time passes and the board is asked
    // again.
    if (!pair) {
      w.Seconds(1);
      continue;
    }
    const LLLBox* a = pair.a;
    const LLLBox* b = pair.b;
    ui::GButton* ba = wnd.ButtonAt(a->X, a->Y);
    ui::GButton* bb = wnd.ButtonAt(b->X, b->Y);
    // An ASSERT in a helper returns from the helper only. The calling test runs on, already marked
    // as failed.
    ASSERT_TRUE(ba && bb);
    w.TapCentre(*ba);
    w.Frames(1);
    w.TapCentre(*bb);
    w.Seconds(0.8);
  }
  ASSERT_EQ(ctrl.LiveCount(), 0);
}

TEST(KuvModule, AWonLevelOpensTheWinWindowThatTaskRedReaches) {
  ModuleWorld w;
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), 2);
  w.OpenGame(1);
  // No window yet: the dot has nowhere to go and nothing is made for it.
  MsgBus::PostInt(MsgId::TaskRed, 1);
  EXPECT_EQ(w.module->LevelWin(), nullptr);
  PlayOut(w);
  // The last round of PlayOut already ran 0.8 s, so this makes 4.3 s, short of the 5.1 s. The next
  // wait brings it to 5.8 s, past it.
  w.Seconds(3.5);
  EXPECT_EQ(w.module->LevelWin(), nullptr);  // the win runs 5.1 s of game time first
  w.Seconds(1.5);
  GameOverWinWnd* win = w.module->LevelWin();
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(win->IsShowing());
  const KuvPlayCtrl& ctrl = *w.module->PlayCtrl();
  EXPECT_EQ(win->Level(), 2);
  // Compared with the controller rather than with fixed numbers, since stars and meter depend on
  // how the board was played out.
  EXPECT_EQ(win->Stars(), ctrl.StarCount());
  EXPECT_EQ(win->MeterCount(), ctrl.MeterCount());
  EXPECT_EQ(win->SizeMode(), 0);
  EXPECT_FALSE(win->Bonus());

  ui::GButton* task = ModuleWorld::ButtonOf(win, "_TaskBtn");
  ASSERT_NE(task, nullptr);
  ui::Controller* red = task->GetController("RedStatus");
  ASSERT_NE(red, nullptr);
  // The number only switches the dot: 2 selects page 1 of the controller, and 0 goes back to page
  // 0.
  MsgBus::PostInt(MsgId::TaskRed, 2);
  EXPECT_EQ(red->SelectedIndex(), 1);
  MsgBus::PostInt(MsgId::TaskRed, 0);
  EXPECT_EQ(red->SelectedIndex(), 0);
}

// A challenge board: its goal first, the challenge title, and its win goes to the daily
// challenge and the challenge win window; the level, the stars and the jigsaw stay as they were.
TEST(KuvModule, AChallengeShowsItsGoalAndItsWinLeavesTheLevelAlone) {
  ModuleWorld w;
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), 7);
  // Readings from before the challenge, compared again at the very end. The unit list may be
  // empty, which counts as 0 pieces both times.
  const int stars = KuvLevelData::TotalStars();
  const int pieces = KuvJigsawData::Units().empty() ? 0 : KuvJigsawData::Units()[0]._PtNum;
  w.OpenGame(103);
  KuvPlayCtrl& ctrl = *w.module->PlayCtrl();
  ChallengeTargetWnd* goal = w.module->ChallengeTarget();
  ASSERT_NE(goal, nullptr);
  ASSERT_TRUE(goal->IsShowing());
  // The limit is not a single value for this challenge: it lies between 221000 and 240000 ms, 3:41
  // to 4:00. The goal text is therefore checked against the time actually dealt.
  EXPECT_GE(ctrl.LevelTime(), 221000);
  EXPECT_LE(ctrl.LevelTime(), 240000);
  ui::GComponent* goalView = goal->GetView();
  EXPECT_NE(goalView->GetChild("_DescLab")->Text().find(CountdownText::Format(ctrl.LevelTime(), false)),
            std::string::npos);
  ui::GObject* title = ui::FindByPath(*w.module->GameWnd()->GetView(), "title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->TextKey(), "挑战");
  ui::GButton* start = ModuleWorld::ButtonOf(goal, "_StartBtn");
  ASSERT_NE(start, nullptr);
  w.TapCentre(*start);
  w.Seconds(0.5);
  // The goal window is taken down when it closes, not merely hidden, unlike the tip windows, which
  // are kept.
  EXPECT_FALSE(goal->IsCreated());

  PlayOut(w);
  // Together with the 0.8 s at the end of PlayOut this is 6.3 s, beyond the win delay, so a level
  // win window would be up by now if a challenge opened one.
  w.Seconds(5.5);
  EXPECT_EQ(w.module->LevelWin(), nullptr);
  ASSERT_EQ(w.probe->Count(MsgId::OpenChallengeWnd), 1);
  // The daily challenge is told which stage was won: 3 for the challenge opened as 103.
  EXPECT_EQ(w.probe->Of(MsgId::OpenChallengeWnd)[0].ints, std::vector<int>{3});
  ChallengeWinWnd* win = w.module->ChallengeWin();
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(win->IsShowing());
  EXPECT_EQ(win->Coins(), 70);
  ui::GButton* claim = ModuleWorld::ButtonOf(win, "_RewardClaimBtn");
  ASSERT_NE(claim, nullptr);
  w.TapCentre(*claim);
  w.Seconds(1);
  EXPECT_FALSE(win->IsCreated());
  // The coins are paid once, on the claim, and in the amount the window showed.
  ASSERT_EQ(w.probe->Count(MsgId::InCome), 1);
  EXPECT_EQ(w.probe->Of(MsgId::InCome)[0].ints, std::vector<int>{70});
  // The stage is over: the board is gone and the game stopped.
  EXPECT_FALSE(w.module->GameWnd()->IsShowing());
  EXPECT_EQ(w.module->Status(), GameCoreStatus::OVER);
  EXPECT_EQ(KuvLevelData::CurrentLevel(), 7);
  EXPECT_EQ(KuvLevelData::TotalStars(), stars);
  EXPECT_EQ(KuvJigsawData::Units().empty() ? 0 : KuvJigsawData::Units()[0]._PtNum, pieces);
}

// Given up in a challenge: no fail window; the board goes and the daily challenge comes back.
TEST(KuvModule, AChallengeGivenUpLeavesTheBoardForTheDailyChallenge) {
  ModuleWorld w;
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), 7);
  w.OpenGame(101);
  // The goal window covers the board first and has to be gone before play can start.
  if (BaseWnd* goal = w.module->ChallengeTarget()) goal->Close();
  w.Seconds(0.5);
  KuvPlayCtrl& ctrl = *w.module->PlayCtrl();
  ctrl.SetState(PlayState::Start);
  // Each frame takes 33 ms, so 50 goes to 17 and runs out on the second frame; the third is spare.
  ctrl.SetRemainingTime(50);
  w.Frames(3);
  ContinueWnd* offer = w.module->TimeContinue();
  ASSERT_NE(offer, nullptr);
  w.Seconds(0.5);
  ASSERT_TRUE(offer->IsShowing());
  ASSERT_NE(offer->CloseButton(), nullptr);
  // Closing the offer without continuing is the give-up.
  w.TapCentre(*offer->CloseButton());
  w.Seconds(1);
  EXPECT_EQ(w.module->LevelFail(), nullptr);
  EXPECT_EQ(ctrl.LiveCount(), 0);
  EXPECT_FALSE(w.module->GameWnd()->IsShowing());
  EXPECT_EQ(w.module->Status(), GameCoreStatus::OVER);
  // The same message as after a win, but without a stage number, so the daily challenge comes back
  // with nothing marked as won.
  ASSERT_EQ(w.probe->Count(MsgId::OpenChallengeWnd), 1);
  EXPECT_TRUE(w.probe->Of(MsgId::OpenChallengeWnd)[0].ints.empty()) << "no stage was won";
  EXPECT_EQ(KuvLevelData::CurrentLevel(), 7);
}

TEST(KuvModule, TimeUpAndBombOpenTheirContinueOffersAndAGiveUpFailsTheLevel) {
  {
    SCOPED_TRACE("time up");
    ModuleWorld w;
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), 4);
    w.OpenGame(1);
    KuvPlayCtrl& ctrl = *w.module->PlayCtrl();
    ctrl.SetState(PlayState::Start);
    ctrl.SetRemainingTime(50);
    // Taken before time runs out, to check that the offer reports the tiles still on the board.
    const int live = ctrl.LiveCount();
    w.Frames(3);
    EXPECT_EQ(ctrl.State(), PlayState::End);
    ContinueWnd* offer = w.module->TimeContinue();
    ASSERT_NE(offer, nullptr);
    w.Seconds(0.5);
    ASSERT_TRUE(offer->IsShowing());
    // Only the window for this cause is made; the bomb's offer stays null, and the other way round
    // in the second block.
    EXPECT_EQ(w.module->BombContinue(), nullptr);
    EXPECT_EQ(offer->TilesLeft(), live);
    EXPECT_EQ(offer->ExtraTimeMs(), ctrl.LevelTime() / 2);
    // The free continue: the time stars land on the board's countdown bar, then play goes on
    // with half the level time.
    ui::GButton* free = ModuleWorld::ButtonOf(offer, "_FreeBtn");
    ASSERT_TRUE(free && free->Visible());
    w.TapCentre(*free);
    // Steps one frame at a time and stops on the first frame with a star landed, since the bar's
    // text is checked for exactly one star. The 300 frames, about 10 s, only keep the loop from
    // running forever.
    for (int i = 0; i < 300 && offer->StarsArrived() == 0; ++i) w.Frames(1);
    ASSERT_EQ(offer->StarsArrived(), 1);
    ASSERT_NE(w.module->GameWnd()->DjsBar(), nullptr);
    // Each star is worth a fifth of the extra time: with 100000 ms on offer the bar reads 20000 ms
    // after the first one.
    EXPECT_EQ(w.module->GameWnd()->DjsBar()->Text(), CountdownText::Format(offer->ExtraTimeMs() / 5, false));
    w.Seconds(3);
    EXPECT_FALSE(offer->IsShowing());
    EXPECT_EQ(ctrl.State(), PlayState::Start);
    // Play has resumed during the wait, so part of the half level time may be used up already. Up
    // to 4 s is allowed for that, and more than half must never be granted.
    EXPECT_GT(ctrl.RemainingTime(), ctrl.LevelTime() / 2 - 4000);
    EXPECT_LE(ctrl.RemainingTime(), ctrl.LevelTime() / 2);

    // Out of time again: closing the offer gives up.
    ctrl.SetRemainingTime(50);
    w.Frames(3);
    w.Seconds(0.5);
    ASSERT_TRUE(offer->IsShowing());
    // The second offer reuses the window made for the first, so the pointer taken earlier stays
    // good.
    EXPECT_EQ(w.module->TimeContinue(), offer);
    ASSERT_NE(offer->CloseButton(), nullptr);
    w.TapCentre(*offer->CloseButton());
    w.Seconds(1);
    EXPECT_FALSE(offer->IsShowing());
    ASSERT_NE(w.module->LevelFail(), nullptr);
    EXPECT_TRUE(w.module->LevelFail()->IsShowing());
    // Giving up also clears the tiles off the board.
    EXPECT_EQ(ctrl.LiveCount(), 0);
  }
  {
    SCOPED_TRACE("bomb");
    ModuleWorld w;
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), 15);  // a bomb on every board
    w.OpenGame(1);
    KuvPlayCtrl& ctrl = *w.module->PlayCtrl();
    LLLBox* bomb = nullptr;
    // A bomb is told by a _maxtime above 0; with several on the board the last one is used. The
    // mutable list is needed because its timer is written below.
    for (LLLBox* t : ctrl.MutableTiles())
      if (t->_maxtime > 0) bomb = t;
    ASSERT_NE(bomb, nullptr);
    ctrl.SetState(PlayState::Start);
    // Three frames come to about 100 ms, more than the 50 left to the bomb, while the level's own
    // time is untouched.
    bomb->_BomTime = 50;
    w.Frames(3);
    EXPECT_EQ(ctrl.State(), PlayState::End);
    w.Seconds(0.5);
    ASSERT_NE(w.module->BombContinue(), nullptr);
    EXPECT_TRUE(w.module->BombContinue()->IsShowing());
    EXPECT_EQ(w.module->TimeContinue(), nullptr);
  }
}

TEST(KuvModule, NextRaisesTheLevelAndOpensItsBoard) {
  ModuleWorld w;
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), 4);
  // Nothing has been opened yet, so this one message has to store level 5, build the game and show
  // its board.
  MsgBus::PostNil(MsgId::NextKUV);
  w.Seconds(1.8);
  EXPECT_EQ(KuvLevelData::CurrentLevel(), 5);
  ASSERT_NE(w.module->PlayCtrl(), nullptr);
  EXPECT_EQ(w.module->PlayCtrl()->Level(), 5);
  EXPECT_TRUE(w.module->GameWnd()->IsShowing());
  EXPECT_EQ(w.module->Status(), GameCoreStatus::PLAYER);
}

TEST(KuvModule, EachTipMessageOpensItsWindowAndOkClosesIt) {
  // The message, the window it must open, and the component name the window's view must carry.
  struct Case {
    MsgId id;
    TipKind kind;
    const char* component;
  };
  const Case cases[] = {{MsgId::OpenTipsWnd, TipKind::Rules, "TipsWnd"},
                        {MsgId::OpenBomTipWnd, TipKind::Bom, "BomTipWnd"},
                        {MsgId::OpenCuiziTipsWnd, TipKind::Cuizi, "CuiziTipWnd"},
                        {MsgId::OpenUFOTipsWnd, TipKind::UFO, "UFOTipWnd"}};
  // One world serves all the cases, so each window is opened with the earlier ones already made
  // and kept.
  ModuleWorld w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    MsgBus::PostNil(c.id);
    w.Seconds(0.5);
    TipWnd* tip = w.module->Tip(c.kind);
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->IsShowing());
    EXPECT_EQ(tip->GetView()->Name(), c.component);
    ASSERT_NE(tip->TitleField(), nullptr);
    // A key without a text in the current language gives "?", so the comparison needs no value to
    // be present.
    EXPECT_EQ(tip->TitleField()->Text(), LocaleText::Get(tip->TitleKey()).value_or("?"));
    // A window without a description key explains itself in rows instead. Their names count from 1
    // and RuleTexts from 0, so row _TipCom1 shows RuleTexts[0].
    if (tip->DescKey()) {
      EXPECT_EQ(tip->GetView()->GetChild("_DescLab")->Text(), LocaleText::Get(tip->DescKey()).value_or("?"));
    } else {
      for (int i = 0; i < TipWnd::RuleRows; ++i) {
        ui::GObject* row = tip->GetView()->GetChild("_TipCom" + std::to_string(i + 1));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Text(), LocaleText::Get(TipWnd::RuleTexts[i]).value_or("?"));
      }
    }
    ui::GButton* ok = ModuleWorld::ButtonOf(tip, "_OkBtn");
    ASSERT_NE(ok, nullptr);
    w.TapCentre(*ok);
    w.Seconds(0.5);
    EXPECT_FALSE(tip->IsShowing());
    // Made once and kept.
    MsgBus::PostNil(c.id);
    w.Seconds(0.5);
    EXPECT_EQ(w.module->Tip(c.kind), tip);
    EXPECT_TRUE(tip->IsShowing());
    // Closed once more so the next window does not open on top of this one.
    w.TapCentre(*ModuleWorld::ButtonOf(tip, "_OkBtn"));
    w.Seconds(0.5);
  }
}

}  // namespace
}  // namespace pl
