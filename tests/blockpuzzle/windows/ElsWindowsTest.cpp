// The block puzzle's windows around the game on the real bus and window manager: the continue
// offer (free once ever, then by video, the countdown and its interstitial), the game-over
// window's coins and its way out, the no-move notice, the new-best celebration and the pause
// window's choices.
#include <gtest/gtest.h>

#include <string>

#include "blockpuzzle/windows/ElsContinueWnd.h"
#include "blockpuzzle/windows/ElsGameOverWnd.h"
#include "blockpuzzle/windows/ElsPauseWnd.h"
#include "blockpuzzle/windows/NewScoreWnd.h"
#include "blockpuzzle/windows/NoMoveWnd.h"
#include "framework/config/Settings.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "tests/blockpuzzle/windows/ElsWindowsWorld.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GProgressBar.h"

namespace pl {
namespace {

using test::ElsWindowsWorld;

// Looks among the direct children of the view only, and gives null while the window has no view.
ui::GObject* Child(const BaseWnd& wnd, const char* name) { return wnd.GetView() ? wnd.GetView()->GetChild(name) : nullptr; }

// Counts how often each callback ran. The callbacks hold it by reference, so it must outlive the
// window's use of them.
struct Outcomes {
  int accepted = 0;
  int declined = 0;
};

void OpenContinue(ElsContinueWnd& wnd, Outcomes& out) {
  wnd.SetOutcomes([&out] { ++out.accepted; }, [&out] { ++out.declined; });
  wnd.Open();
}

// One window object is opened three times with the same tally, so the counts add up: free accept
// 1, watched video 2, then one decline by the close button.
TEST(ElsContinueWndTest, FirstContinueEverIsFreeLaterOnesCostAVideo) {
  ElsWindowsWorld w;
  ElsContinueWnd wnd;
  Outcomes out;
  OpenContinue(wnd, out);
  EXPECT_EQ(wnd.GetAdsPos(), 6);
  EXPECT_TRUE(wnd.FirstFree());
  // Read before any button is tapped: merely opening the window uses up the free offer.
  EXPECT_EQ(PlayerPrefsMgr::GetInt(std::string(PrefKeys::ElsContinueWndKey), 0), 1) << "stored at once";
  EXPECT_EQ(w.probe->Count(MsgId::RefashPhb), 1);
  ASSERT_NE(Child(wnd, "_FreeBtn"), nullptr);
  EXPECT_TRUE(Child(wnd, "_FreeBtn")->IsVisible());
  EXPECT_FALSE(Child(wnd, "_LookAdsBtn")->IsVisible());
  EXPECT_EQ(Child(wnd, "_DescLab")->TextKey(), "获取3个单块！");
  EXPECT_EQ(Child(wnd, "title")->TextKey(), "继续游戏?");
  EXPECT_EQ(wnd.TitleField()->TextKey(), "继续[大]");
  EXPECT_FALSE(wnd.CloseButton()->Visible()) << "hidden until shown";
  // The close button appears during this half second, so a tap on it has to wait for the opening
  // to finish.
  w.Seconds(0.5);
  EXPECT_TRUE(wnd.CloseButton()->Visible());
  w.TapCentre(*Child(wnd, "_FreeBtn"));
  w.Seconds(0.5);
  EXPECT_FALSE(wnd.IsCreated());
  EXPECT_EQ(out.accepted, 1);
  EXPECT_EQ(out.declined, 0);

  // The next offer (in this or a later game): the video button; a failed video keeps it open.
  OpenContinue(wnd, out);
  w.Seconds(0.5);
  EXPECT_FALSE(wnd.FirstFree());
  EXPECT_FALSE(Child(wnd, "_FreeBtn")->IsVisible());
  ASSERT_TRUE(Child(wnd, "_LookAdsBtn")->IsVisible());
  w.probe->videoWatched = false;
  w.TapCentre(*Child(wnd, "_LookAdsBtn"));
  w.Seconds(0.5);
  EXPECT_TRUE(wnd.IsCreated());
  EXPECT_TRUE(wnd.IsCounting()) << "the count goes on after a failed video";
  w.probe->videoWatched = true;
  w.TapCentre(*Child(wnd, "_LookAdsBtn"));
  w.Seconds(0.5);
  EXPECT_FALSE(wnd.IsCreated());
  // Both requests count as videos, the failed one too, while accepted rises only for the watched
  // one: 1 from the free offer plus 1 makes 2.
  EXPECT_EQ(w.probe->videos, 2);
  EXPECT_EQ(out.accepted, 2);

  // The close button declines.
  OpenContinue(wnd, out);
  w.Seconds(0.5);
  w.TapCentre(*wnd.CloseButton());
  w.Seconds(0.5);
  EXPECT_FALSE(wnd.IsCreated());
  EXPECT_EQ(out.accepted, 2);
  EXPECT_EQ(out.declined, 1);
}

// With no button tapped, the count runs out by itself and the answer of the interstitial decides:
// watched accepts, skipped declines. Each round has its own world, so the stored flag and the
// probe's counts start afresh.
TEST(ElsContinueWndTest, CountdownEndsInTheRewardedInterstitial) {
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "skipped");
    ElsWindowsWorld w;
    ElsContinueWnd wnd;
    Outcomes out;
    OpenContinue(wnd, out);
    w.Seconds(0.4);
    // A count that begins somewhere in the first 0.4 s has run 9 to 9.4 s here and 10.1 to 10.5 s
    // after the next wait, so the two checks lie on either side of its 10 s.
    w.Seconds(9);
    EXPECT_TRUE(wnd.IsCounting());
    auto* bar = dynamic_cast<ui::GProgressBar*>(Child(wnd, "bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Max(), 10000.0f);
    // The bar is measured in milliseconds and follows the time left, so it empties from 10000
    // towards 0.
    EXPECT_EQ(bar->Value(), wnd.LeftMs());
    EXPECT_EQ(w.probe->Count(MsgId::ShowIntersVideo), 0);
    w.Seconds(1.1);
    EXPECT_EQ(w.probe->Count(MsgId::ShowIntersVideo), 1);
    // One tick for each second of the count.
    EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, ElsContinueWnd::TickSound), 10);
    EXPECT_TRUE(wnd.IsCreated()) << "waits for the ad";
    // Nothing closes the window until this runs the callback the probe kept from the post.
    w.probe->AnswerKept(watched);
    w.Seconds(0.5);
    EXPECT_FALSE(wnd.IsCreated());
    EXPECT_EQ(out.accepted, watched ? 1 : 0);
    EXPECT_EQ(out.declined, watched ? 0 : 1);
  }
}

TEST(ElsGameOverWndTest, CoinsByScore) {
  // Each pair sits at the edge of a band: below 400 pays 10, from 400 up to 1199 pays 30, and from
  // 1200 on pays 50.
  const std::pair<int, int> cases[] = {{0, 10}, {399, 10}, {400, 30}, {1199, 30}, {1200, 50}, {90000, 50}};
  for (auto [score, coins] : cases) EXPECT_EQ(ElsGameOverWnd::CoinsFor(score), coins) << score;
}

// The order is the point here: the tap pays the coins, the window closes and asks for the
// interstitial, and only the answer to that runs the restart or home callback.
TEST(ElsGameOverWndTest, EitherButtonPaysTheCoinsThenTheInterstitialLeadsToItsOutcome) {
  for (const bool home : {false, true}) {
    SCOPED_TRACE(home ? "home" : "restart");
    ElsWindowsWorld w;
    ElsGameOverWnd wnd;
    int restarts = 0, homes = 0;
    wnd.SetOutcomes([&] { ++restarts; }, [&] { ++homes; });
    wnd.Open();
    // A score of 420 lies in the middle band, hence the +30 on the label and the 30 in the income
    // post.
    wnd.SetScore(420, 900, 500);
    EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, ElsGameOverWnd::FireworkSound), 1);
    EXPECT_EQ(Child(wnd, "_BestLab")->Text(), "900");
    EXPECT_EQ(Child(wnd, "_CoinLab")->Text(), "+30");
    // The score is a progress bar nested inside _TipCom, so Child, which sees direct children
    // only, cannot reach it.
    auto* score = dynamic_cast<ui::GProgressBar*>(wnd.GetView()->GetChildAs<ui::GComponent>("_TipCom")->GetChild("_ScoreLab"));
    ASSERT_NE(score, nullptr);
    w.Seconds(0.6);
    EXPECT_EQ(score->Value(), 0.0f) << "the count starts after 0.65 s";
    // At 1.3 s in total the count has reached the full score.
    w.Seconds(0.7);
    EXPECT_EQ(score->Value(), 420.0f);
    EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, ElsGameOverWnd::ScoreSound), 1);
    w.TapCentre(*Child(wnd, home ? "_HomeBtn" : "_RestatBtn"));
    EXPECT_EQ(w.flights, 1);
    // The probe lands the flight inside the post itself, so the income is already there right
    // after the tap.
    EXPECT_EQ(w.probe->Ints(MsgId::InCome), std::vector<int>{30});
    w.Seconds(0.5);
    EXPECT_FALSE(wnd.IsCreated());
    EXPECT_EQ(wnd.Choice(), home ? ClooseStatus::HOME : ClooseStatus::Restart);
    EXPECT_EQ(w.probe->Count(MsgId::ShowInterstitial), 1);
    // The sum covers both callbacks, so a call to the wrong one would show up here as well.
    EXPECT_EQ(restarts + homes, 0) << "after the interstitial";
    w.probe->AnswerKept(true);
    EXPECT_EQ(restarts, home ? 0 : 1);
    EXPECT_EQ(homes, home ? 1 : 0);
  }
}

// The rating button sends the player to the store page; an installation without one does not
// show it, since a tap would lead nowhere.
TEST(ElsGameOverWndTest, RateAndShareButtons) {
  // Settings are shared by the whole process, so the value is kept here and put back after the
  // loop. The loop uses only EXPECT, which goes on after a failure; an ASSERT would return early
  // and leave the changed value to later tests.
  const std::string kept = Settings::Current().GetString("storePageUrl");
  for (const bool store : {true, false}) {
    SCOPED_TRACE(store ? "store page" : "no store page");
    // Set before the window opens, since the button's visibility is checked without any later
    // refresh.
    Settings::Current().Set("storePageUrl", store ? "https://store.example.org" : "");
    ElsWindowsWorld w;
    ElsGameOverWnd wnd;
    wnd.Open();
    wnd.SetScore(10, 10, 0);
    w.Seconds(0.5);
    EXPECT_EQ(Child(wnd, "_StarBtn")->IsVisible(), store);
    if (store) w.TapCentre(*Child(wnd, "_StarBtn"));
    w.TapCentre(*Child(wnd, "_ShareBtn"));
    EXPECT_EQ(w.probe->Count(MsgId::SendGood), store ? 1 : 0);
    EXPECT_EQ(w.probe->Count(MsgId::OnShare), 1);
    // Neither button closes the window, so the player can still choose restart or home.
    EXPECT_TRUE(wnd.IsCreated());
  }
  Settings::Current().Set("storePageUrl", kept);
}

TEST(NoMoveWndTest, ShowsItsTitleAndClosesAfterItsTransition) {
  ElsWindowsWorld w;
  NoMoveWnd wnd;
  int closed = 0;
  wnd.Setup("没有方块\u200b\u200b可以移动！", [&] { ++closed; }, 1);
  wnd.Open();
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, NoMoveWnd::Sound), 1);
  auto* panel = wnd.GetView()->GetChildAs<ui::GComponent>("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->GetChild("_Title")->Text().empty());
  // The two waits bracket the closing time: still open at 1 s, gone by 2.5 s, with the callback
  // run once.
  w.Seconds(1);
  EXPECT_TRUE(wnd.IsCreated());
  w.Seconds(1.5);
  EXPECT_FALSE(wnd.IsCreated());
  EXPECT_EQ(closed, 1);
}

TEST(NewScoreWndTest, ClosesAfterItsTimeAndRunsTheActionOnce) {
  ElsWindowsWorld w;
  NewScoreWnd wnd;
  int acts = 0;
  wnd.Show([&] { ++acts; });
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, NewScoreWnd::Sound), 1);
  // The closing time lies between 2.4 s and 3 s, and the action must not run before it.
  w.Seconds(2.4);
  EXPECT_TRUE(wnd.IsCreated());
  EXPECT_EQ(acts, 0);
  w.Seconds(0.6);
  EXPECT_FALSE(wnd.IsCreated());
  EXPECT_EQ(acts, 1);
  // Opened again without an action: nothing runs twice.
  wnd.Open();
  w.Seconds(3);
  EXPECT_EQ(acts, 1);
}

// Continue posts its message directly, while restart and home wait for the interstitial's answer.
// A new world for each case keeps the counts from adding up.
TEST(ElsPauseWndTest, ChoicesLeadToPlayRestartAndHome) {
  struct Case {
    const char* button;
    MsgId expected;
    bool viaInterstitial;
  };
  for (const Case c : {Case{"_ContinueBtn", MsgId::Play, false}, Case{"_RestartBtn", MsgId::Restart1010, true},
                       Case{"_HomeBtn", MsgId::Close1010, true}}) {
    SCOPED_TRACE(c.button);
    ElsWindowsWorld w;
    ElsPauseWnd wnd;
    wnd.Open();
    w.Seconds(0.5);
    EXPECT_EQ(wnd.GetAdsPos(), 6);
    EXPECT_EQ(wnd.TitleField()->TextKey(), "暂停！");
    ASSERT_NE(Child(wnd, c.button), nullptr);
    w.TapCentre(*Child(wnd, c.button));
    w.Seconds(0.5);
    EXPECT_FALSE(wnd.IsCreated());
    if (c.viaInterstitial) {
      // The window is already closed at this point, but the message must not go out before the ad
      // is answered.
      EXPECT_EQ(w.probe->Count(c.expected), 0);
      w.probe->AnswerKept(true);
    }
    EXPECT_EQ(w.probe->Count(c.expected), 1);
    if (c.expected == MsgId::Restart1010) {
      EXPECT_EQ(w.probe->Ints(MsgId::Restart1010), std::vector<int>{0});
    }
  }
}

}  // namespace
}  // namespace pl
