/*
 * Checks the daily challenge from its stored data up to its window. Posted messages open the
 * window and mark stages won, won stages open chests, and a tap on an open chest claims it and
 * leads to the reward window that pays the prizes. The data is static state shared by the tests
 * and kept in the preferences as one list: five stage flags, three chest states and the time of
 * the next reset. Tests that depend on the day set the clock before opening the window, because
 * opening it fixes the next reset.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/time/DateUtil.h"
#include "framework/ui/BottomBar.h"
#include "tests/tileconnect/challenge/ChallengeWorld.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/challenge/ChallengeRewardWnd.h"
#include "tileconnect/challenge/DailyChallengeData.h"
#include "tileconnect/challenge/DailyChallengeWnd.h"
#include "ui/Controller.h"
#include "ui/GButton.h"

namespace pl {
namespace {

using test::ChallengeWorld;
using Data = DailyChallengeData;

std::string Stored(ChallengeWorld& w) { return w.t.app->prefs().GetString(std::string(PrefKeys::DailyChallengeWndKey)); }

// Sets the local clock to `day` of December 2026 at hh:mm:ss.
void SetClock(ChallengeWorld& w, int day, int h, int m, int s) {
  ASSERT_TRUE(w.t.app->clock().SetLocal({2026, 12, day, h, m, s, 0}));
}

// Days past the end of the month carry over: Midnight(32) is the start of 1 January and
// Midnight(33) that of 2 January.
double Midnight(int day) { return DateUtil::Seconds(DateUtil::Make(2026, 12, day)); }

// Without a value this just opens the window. A value from 0 to 4 reports that stage as won, and
// ChallengeModule::ClearStages clears the stages. The half second lets the window finish opening
// before a caller taps or reads it.
DailyChallengeWnd* OpenDaily(ChallengeWorld& w, std::optional<int> v = std::nullopt) {
  if (v)
    MsgBus::PostInt(MsgId::OpenChallengeWnd, *v);
  else
    MsgBus::PostNil(MsgId::OpenChallengeWnd);
  w.Seconds(0.5);
  return w.module->Daily();
}

ui::GButton* Button(DailyChallengeWnd* wnd, const std::string& name) {
  return dynamic_cast<ui::GButton*>(ChallengeWorld::At(wnd, name));
}

// What a player sees of a chest: 0 locked (gray, untouchable), 1 claimable, 2 claimed.
int ShownChest(DailyChallengeWnd* wnd, int i) {
  ui::GButton* chest = Button(wnd, "_Reward" + std::to_string(i));
  const int canClaim = chest->GetController("_CanClaim")->SelectedIndex();
  // The gray look, the touch state and the controller must agree. A mix such as a gray chest that
  // still takes touches gives -1, which matches none of the expected states.
  if (chest->Grayed()) return chest->Touchable() || canClaim ? -1 : 0;
  if (canClaim == 1) return chest->Touchable() ? 1 : -1;
  return chest->Touchable() ? -1 : 2;
}

std::vector<int> ShownStages(DailyChallengeWnd* wnd) {
  std::vector<int> out;
  for (int i = 0; i < Data::Stages; ++i) out.push_back(Button(wnd, "_Item" + std::to_string(i))->Selected() ? 1 : 0);
  return out;
}

std::vector<int> ShownChests(DailyChallengeWnd* wnd) { return {ShownChest(wnd, 0), ShownChest(wnd, 1), ShownChest(wnd, 2)}; }

// Each stage won in turn: which chests can be claimed afterwards.
TEST(DailyChallengeDataTest, ChestsOpenAfterTheSecondFourthAndFifthStage) {
  ChallengeWorld w;
  Data::Set({});
  // One row for each stage won, one column for each chest. Counting from 0, stage 1 opens chest 0,
  // stage 3 opens chest 1 and stage 4 opens chest 2; stages 0 and 2 open nothing.
  const std::vector<std::vector<int>> after = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}};
  for (int stage = 0; stage < Data::Stages; ++stage) {
    Data::MarkStageDone(stage);
    EXPECT_EQ((std::vector<int>{Data::ChestState(0), Data::ChestState(1), Data::ChestState(2)}), after[stage])
        << "after stage " << stage;
  }
  // A claimed chest stays claimed when its stage is won again after the stages were cleared.
  ASSERT_TRUE(Data::ClaimChest(0));
  EXPECT_FALSE(Data::ClaimChest(0));
  Data::ClearStages();
  EXPECT_EQ(Data::NextStage(), 0);
  EXPECT_EQ(Data::ChestState(1), Data::Claimable) << "clearing the stages leaves the chests";
  Data::MarkStageDone(1);
  EXPECT_EQ(Data::ChestState(0), Data::Claimed);
  // Stage 1 is won again, chest 0 stays claimed (2), chests 1 and 2 are still claimable (1), and
  // the reset time is 0 because no window has been opened to set it.
  EXPECT_EQ(Stored(w), "[0,1,0,0,0,2,1,1,0]");
  // Out of range stages change nothing.
  Data::MarkStageDone(5);
  Data::MarkStageDone(-2);
  EXPECT_EQ(Stored(w), "[0,1,0,0,0,2,1,1,0]");
}

TEST(DailyChallengeDataTest, ResetsOnlyOnceTheResetTimeIsReached) {
  ChallengeWorld w;
  // Stages 0 to 2 are won, chest 0 is claimed, chest 1 is claimable, and the reset is due at the
  // start of the 31st.
  Data::Set({1, 1, 1, 0, 0, 2, 1, 0, static_cast<int>(Midnight(31))});
  // One second early changes nothing, while the exact reset time already counts as due. The second
  // argument becomes the next reset time when a reset happens.
  EXPECT_FALSE(Data::ResetIfDue(Midnight(31) - 1, Midnight(31)));
  EXPECT_TRUE(Data::IsStageDone(2));
  EXPECT_TRUE(Data::ResetIfDue(Midnight(31), Midnight(32)));
  EXPECT_EQ(Data::Get(), (Data::Values{0, 0, 0, 0, 0, 0, 0, 0, static_cast<int>(Midnight(32))}));
  EXPECT_EQ(Stored(w), "[0,0,0,0,0,0,0,0," + std::to_string(static_cast<int>(Midnight(32))) + "]");
  // A clock set back before the last reset resets nothing: no chest can be earned twice a day.
  Data::MarkStageDone(1);
  // The reset is now due at Midnight(32), so a clock showing the 29th is far too early and the
  // chest just earned survives.
  EXPECT_FALSE(Data::ResetIfDue(Midnight(29), Midnight(30)));
  EXPECT_EQ(Data::ChestState(0), Data::Claimable);
}

TEST(DailyChallengeDataTest, BadStoredDataReadsAsAFreshDay) {
  ChallengeWorld w;
  // Too few numbers, text that is no JSON, an object in place of a list, and ten numbers where
  // nine belong.
  for (const char* bad : {"[1,1,1]", "not json", "{\"a\":1}", "[1,1,1,1,1,2,2,2,5,7]"}) {
    SCOPED_TRACE(bad);
    w.t.app->prefs().SetString(std::string(PrefKeys::DailyChallengeWndKey), bad);
    // The values in memory are filled first, so the check passes only if Load() replaces them and
    // does not just leave them alone.
    Data::Set({1, 1, 1, 1, 1, 1, 1, 1, 1});
    Data::Load();
    EXPECT_EQ(Data::Get(), Data::Values{});
    EXPECT_TRUE(Data::IsNotStarted());
  }
}

TEST(DailyChallengeDataTest, TheBadgeWaitsForLevelElevenAndGoesWithTheFirstOpening) {
  ChallengeWorld w;
  const std::string level(PrefKeys::KUVMaxNum);
  PlayerPrefsMgr::SetInt(level, 10);
  EXPECT_FALSE(Data::IsBadgeDue());
  PlayerPrefsMgr::SetInt(level, 11);
  EXPECT_TRUE(Data::IsBadgeDue());
  OpenDaily(w);
  EXPECT_FALSE(Data::IsBadgeDue());
}

TEST(DailyChallengeWndTest, AfterMidnightTheWindowShowsEverythingUndoneAndLocked) {
  ChallengeWorld w;
  SetClock(w, 30, 23, 59, 50);
  DailyChallengeWnd* wnd = OpenDaily(w);
  ASSERT_NE(wnd, nullptr);
  ASSERT_TRUE(wnd->IsShowing());
  // Opened on the 30th, the window sets the reset to the coming midnight.
  EXPECT_EQ(Data::ResetSeconds(), static_cast<int>(Midnight(31)));
  // Four wins open chests 0 and 1, and the tap then claims chest 0, which gives the states 2, 1, 0
  // below.
  for (int stage : {0, 1, 2, 3}) OpenDaily(w, stage);
  ASSERT_TRUE(w.TapAt(wnd, "_Reward0"));
  w.Seconds(0.5);
  EXPECT_EQ(ShownStages(wnd), (std::vector<int>{1, 1, 1, 1, 0}));
  EXPECT_EQ(ShownChests(wnd), (std::vector<int>{2, 1, 0}));
  const std::string before = ChallengeWorld::At(wnd, "_DescLab")->Text();
  // Ten seconds were left when the window opened. The label may show that or any smaller number of
  // seconds, and it leaves out the hours when less than one remains.
  EXPECT_TRUE(before == "00:10" || before.rfind("00:0", 0) == 0) << before;
  // The window stays open over midnight: the countdown runs out and the new day starts.
  w.t.app->clock().Advance(11);
  w.Seconds(11);
  EXPECT_EQ(ShownStages(wnd), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(ShownChests(wnd), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Data::ResetSeconds(), static_cast<int>(Midnight(32)));
  // Some seconds of the new day have already passed, so just the hour is compared.
  EXPECT_EQ(ChallengeWorld::At(wnd, "_DescLab")->Text().substr(0, 3), "23:");

  // Closed over the next midnight, it opens again on a fresh day.
  for (int stage : {0, 1}) OpenDaily(w, stage);
  wnd->Close();
  w.Seconds(0.5);
  // One second before midnight plus an hour is 00:59:59 on 1 January, so the next reset is due at
  // the start of 2 January, Midnight(33).
  SetClock(w, 31, 23, 59, 59);
  w.t.app->clock().Advance(3600);
  wnd = OpenDaily(w);
  EXPECT_EQ(ShownStages(wnd), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(ShownChests(wnd), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Stored(w), "[0,0,0,0,0,0,0,0," + std::to_string(static_cast<int>(Midnight(33))) + "]");
}

TEST(DailyChallengeWndTest, ADeviceDateMovedPastMidnightResetsTheOpenWindow) {
  ChallengeWorld w;
  SetClock(w, 30, 9, 0, 0);
  DailyChallengeWnd* wnd = OpenDaily(w);
  OpenDaily(w, 1);
  EXPECT_EQ(ShownChests(wnd), (std::vector<int>{1, 0, 0}));
  const std::string left = ChallengeWorld::At(wnd, "_DescLab")->Text();
  EXPECT_TRUE(left == "15:00:00" || left.rfind("14:59:5", 0) == 0) << left;
  // From 9:00 there were 15 hours left, so this lands on midnight. Only 1.5 seconds of frames
  // follow, hence the window has to go by the clock and not by the frames it has counted.
  w.t.app->clock().Advance(15 * 3600);
  w.Seconds(1.5);
  EXPECT_EQ(ShownStages(wnd), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(ShownChests(wnd), (std::vector<int>{0, 0, 0}));
}

TEST(DailyChallengeWndTest, WinningStageOneOpensChestZeroAndStageTwoChangesNoChest) {
  ChallengeWorld w;
  DailyChallengeWnd* wnd = OpenDaily(w);
  OpenDaily(w, 0);
  EXPECT_EQ(ShownChests(wnd), (std::vector<int>{0, 0, 0}));
  OpenDaily(w, 1);
  EXPECT_EQ(ShownStages(wnd), (std::vector<int>{1, 1, 0, 0, 0}));
  EXPECT_EQ(ShownChests(wnd), (std::vector<int>{1, 0, 0}));
  OpenDaily(w, 2);
  EXPECT_EQ(ShownChests(wnd), (std::vector<int>{1, 0, 0}));
  // -1 clears the stages; the chest earned stays claimable.
  OpenDaily(w, ChallengeModule::ClearStages);
  EXPECT_EQ(ShownStages(wnd), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(ShownChests(wnd), (std::vector<int>{1, 0, 0}));
}

TEST(DailyChallengeWndTest, StartPlaysTheFirstStageNotWonAndIsOffOnceAllFiveAreWon) {
  ChallengeWorld w;
  DailyChallengeWnd* wnd = OpenDaily(w);
  ui::GButton* start = Button(wnd, "_StarBtn");
  EXPECT_EQ(start->TextKey(), "开始游戏");
  for (int stage : {0, 1, 3}) OpenDaily(w, stage);
  w.TapCentre(*start);
  // The posted number is 100 plus the stage. With 0, 1 and 3 won the first gap is stage 2, so 102;
  // once 2 is won as well, stage 4 is next and gives 104.
  EXPECT_EQ(w.probe->Lines("OpenKUV"), (std::vector<std::string>{"OpenKUV 102"}));
  EXPECT_FALSE(wnd->IsShowing()) << "the board covers the window";
  OpenDaily(w, 2);
  ASSERT_TRUE(wnd->IsShowing());
  w.TapCentre(*start);
  EXPECT_EQ(w.probe->Lines("OpenKUV").back(), "OpenKUV 104");
  OpenDaily(w, 4);
  EXPECT_FALSE(start->Enabled());
  EXPECT_TRUE(start->Grayed());
  // The earlier starts are dropped from the record, so that an empty list proves the disabled
  // button posted nothing.
  w.probe->posted.clear();
  w.TapCentre(*start);
  EXPECT_TRUE(w.probe->Lines("OpenKUV").empty());
  EXPECT_TRUE(wnd->IsShowing());
}

TEST(DailyChallengeWndTest, TheBottomBarShowsTheChallengeEntryAndPostsTheOthers) {
  ChallengeWorld w;
  DailyChallengeWnd* wnd = OpenDaily(w);
  ASSERT_NE(wnd->Bottom(), nullptr);
  EXPECT_EQ(wnd->Bottom()->Model()->SelectedIndex(), BottomBar::Challenge);
  ASSERT_TRUE(w.TapAt(wnd, "_BottomBtn/_TaskBtn"));
  w.Seconds(0.5);
  EXPECT_EQ(w.probe->Lines("OpenTaskWnd").size(), 1u);
  // This world has no task window to go to: the daily window stays on its entry.
  EXPECT_TRUE(wnd->IsShowing());
  EXPECT_EQ(wnd->Bottom()->Model()->SelectedIndex(), BottomBar::Challenge);
}

// Each chest: claimed (stored) on the tap, its prizes granted as they land, then the window
// closes; claiming again is not possible.
// The chest's look as the package draws it: the faded gift under a check once opened.
struct ChestLook {
  // The page of the chest's "button" controller: "up" while it is shut, "down" once it is claimed.
  std::string page;
  bool check;
  float giftAlpha;
};

ChestLook LookOf(DailyChallengeWnd* wnd, int i) {
  const std::string chest = "_Reward" + std::to_string(i);
  ui::GButton* button = Button(wnd, chest);
  const ui::Controller* state = button->GetController("button");
  return {state->SelectedPage(), ChallengeWorld::At(wnd, chest + "/check")->IsVisible(),
          ChallengeWorld::At(wnd, chest + "/icon")->Alpha()};
}

TEST(DailyChallengeWndTest, AClaimedChestLooksOpenedAlsoAfterARestart) {
  // The process id in the name keeps test runs going on at the same time out of each other's file.
  // A file left by an aborted run is removed before the first world reads it.
  const std::string prefs = (std::filesystem::temp_directory_path() /
                             ("pairlink-chest-" + std::to_string(::getpid()) + ".sqlite")).string();
  std::filesystem::remove(prefs);
  {
    // The inner block ends this world before the next one opens the same file, which makes it a
    // restart.
    ChallengeWorld w(prefs);
    SetClock(w, 30, 9, 0, 0);
    DailyChallengeWnd* wnd = OpenDaily(w);
    for (int stage : {0, 1, 2, 3}) OpenDaily(w, stage);
    // Taken before the claim as the reference, so the fading is tested without fixing an alpha
    // value.
    const ChestLook shut = LookOf(wnd, 0);
    EXPECT_EQ(shut.page, "up");
    EXPECT_FALSE(shut.check);
    ASSERT_TRUE(w.TapAt(wnd, "_Reward0"));
    w.Seconds(0.5);
    const ChestLook opened = LookOf(wnd, 0);
    EXPECT_EQ(opened.page, "down");
    EXPECT_TRUE(opened.check);
    EXPECT_LT(opened.giftAlpha, shut.giftAlpha);
    for (int i : {1, 2}) {
      EXPECT_EQ(LookOf(wnd, i).page, "up") << "chest " << i << " is not claimed";
      EXPECT_FALSE(LookOf(wnd, i).check);
    }
  }
  {
    ChallengeWorld w(prefs);
    // Five minutes later on the same day, so no reset is due and the states must come from the
    // file.
    SetClock(w, 30, 9, 5, 0);
    DailyChallengeWnd* wnd = OpenDaily(w);
    EXPECT_EQ(ShownChests(wnd), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(LookOf(wnd, 0).page, "down");
    EXPECT_TRUE(LookOf(wnd, 0).check);
    EXPECT_FALSE(LookOf(wnd, 1).check);
  }
  std::filesystem::remove(prefs);
}

TEST(DailyChallengeWndTest, EachChestPaysItsPrizesThroughTheFlights) {
  // `stages` are the wins that open the chest; the numbers after it are the prizes expected on top
  // of what the player had.
  struct Case {
    int chest;
    std::vector<int> stages;
    int coins;
    int bombs, hints, shuffles, pieces;
  };
  // Each case wins just the one stage its chest needs, so the other chests stay locked.
  const Case cases[] = {{0, {1}, 100, 0, 0, 0, 0}, {1, {3}, 0, 1, 1, 0, 0}, {2, {4}, 0, 1, 1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chest);
    ChallengeWorld w;
    KuvData::Init();
    // One picture that already has 2 pieces, so the piece from chest 2 must bring it to 3.
    KuvJigsawData::Set({{3, 2}}, {});
    // The stock is read after Init(), and the checks below compare against it, so they do not
    // depend on the starting amounts.
    const int bombs = KuvData::Stock(PropKind::Bom), hints = KuvData::Stock(PropKind::Tip);
    const int shuffles = KuvData::Stock(PropKind::Refash);
    DailyChallengeWnd* wnd = OpenDaily(w);
    for (int stage : c.stages) OpenDaily(w, stage);
    const std::string chestName = "_Reward" + std::to_string(c.chest);
    ASSERT_TRUE(w.TapAt(wnd, chestName));
    EXPECT_EQ(Data::ChestState(c.chest), Data::Claimed);
    // The 2 must stand in the right place among the chest states. For chest 0 the list is
    // [0,1,0,0,0,2,0,0,…], for chest 1 [0,0,0,1,0,0,2,0,…] and for chest 2 [0,0,0,0,1,0,0,2,…],
    // each ending in the reset time.
    EXPECT_NE(Stored(w).find(c.chest == 0 ? "0,2,0,0" : c.chest == 1 ? "0,2,0" : "0,2,"), std::string::npos);
    EXPECT_EQ(ShownChest(wnd, c.chest), 2);
    w.Seconds(0.5);
    ChallengeRewardWnd* reward = wnd->RewardWnd();
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(reward->IsShowing());
    // The controller page follows the chest number, and the page for chest 2 has a claim button of
    // its own.
    EXPECT_EQ(reward->GetView()->GetController("_Model")->SelectedIndex(), c.chest);
    ASSERT_TRUE(w.TapAt(reward, c.chest == 2 ? "_ClaimBtn3" : "_ClaimBtn"));
    EXPECT_TRUE(reward->IsFlying());
    EXPECT_TRUE(w.probe->Lines("InCome").empty()) << "nothing is paid before it lands";
    w.Seconds(4);
    EXPECT_FALSE(reward->IsCreated());
    if (c.coins) {
      EXPECT_EQ(w.probe->Lines("InCome"), (std::vector<std::string>{"InCome 100"}));
      EXPECT_EQ(w.probe->Lines("UmengLog").back(), "UmengLog InCome 挑战礼包1=>100");
    } else {
      EXPECT_TRUE(w.probe->Lines("InCome").empty());
    }
    EXPECT_EQ(KuvData::Stock(PropKind::Bom), bombs + c.bombs);
    EXPECT_EQ(KuvData::Stock(PropKind::Tip), hints + c.hints);
    EXPECT_EQ(KuvData::Stock(PropKind::Refash), shuffles + c.shuffles);
    // The claim is stored at the tap, but stock and pieces are checked after the flights have
    // landed and the window has closed.
    EXPECT_EQ(KuvJigsawData::Units()[0]._PtNum, 2 + c.pieces);
    // A claimed chest takes no more taps.
    w.TapAt(wnd, chestName);
    w.Seconds(0.5);
    EXPECT_FALSE(reward->IsCreated());
  }
}

}  // namespace
}  // namespace pl
