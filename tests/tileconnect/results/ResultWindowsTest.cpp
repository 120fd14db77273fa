// The level-win and level-fail windows over the real bus, window manager, coin owner and
// flights: coins by size and stars, the touch block until the bar is done, the twenty-level
// box, stars outside challenges, the new-set window, and what closing moves on.
#include <gtest/gtest.h>

#include "framework/tables/ImagesManager.h"
#include "tests/tileconnect/results/ResultsWorld.h"
#include "tileconnect/KuvWinRecord.h"
#include "tileconnect/results/AutoUnlockWnd.h"
#include "tileconnect/results/GameOverFailWnd.h"
#include "tileconnect/results/GameOverWinWnd.h"
#include "tileconnect/results/OpenStarWnd.h"
#include "ui/Controller.h"
#include "ui/GLoader.h"
#include "ui/GProgressBar.h"

namespace pl {
namespace {

using test::ResultsWorld;

float BarValue(GameOverWinWnd& win) {
  auto* bar = win.GetView()->GetChildAs<ui::GProgressBar>("_Bar");
  return bar ? bar->Value() : -1;
}

TEST(GameOverWinWndTest, CoinsBySizeModeAndStars) {
  struct Case {
    int size, stars, coins;
  };
  for (const Case c : {Case{0, 1, 20}, Case{0, 2, 25}, Case{0, 3, 30}, Case{1, 1, 25}, Case{1, 2, 30}, Case{1, 3, 35},
                       Case{2, 1, 30}, Case{2, 2, 35}, Case{2, 3, 40}, Case{2, 0, 0}, Case{0, 0, 0}, Case{3, 3, 0},
                       Case{-1, 2, 0}})
    EXPECT_EQ(GameOverWinWnd::CoinsFor(c.size, c.stars), c.coins) << c.size << " " << c.stars;
}

TEST(GameOverWinWndTest, TwentyLevelBarStartsAndEnds) {
  struct Case {
    int level, start, end;
  };
  for (const Case c : {Case{1, 0, 1}, Case{2, 1, 2}, Case{19, 18, 19}, Case{20, 0, 20}, Case{21, 0, 1},
                       Case{39, 18, 19}, Case{40, 0, 20}, Case{41, 0, 1}}) {
    EXPECT_EQ(GameOverWinWnd::BarStart(c.level), c.start) << c.level;
    EXPECT_EQ(GameOverWinWnd::BarEnd(c.level), c.end) << c.level;
  }
}

// A whole win: the coins the table pays arrive after the flight, the stars join the total,
// Next does nothing while the bar runs, and closing raises the level, grants a piece and
// shows the jigsaw window. Zero stars pay nothing and still move the player on.
TEST(GameOverWinWndTest, WinPaysAndMovesThePlayerOn) {
  struct Case {
    int level, size, stars, coins;
  };
  for (const Case c : {Case{5, 2, 3, 40}, Case{7, 0, 0, 0}, Case{12, 1, 2, 30}}) {
    SCOPED_TRACE(c.level);
    ResultsWorld w;
    ResultsWorld::SetLevel(c.level);
    ResultsWorld::SetStars(4);
    const int balance = MsgBus::GetCoin();
    GameOverWinWnd win;
    win.Setup(c.level, 30, c.stars, c.size, false);
    win.Open();
    w.Seconds(0.5);
    ASSERT_TRUE(win.IsShowing());
    EXPECT_EQ(w.probe->Count("CompleteTask 1703 1 1"), 1);
    EXPECT_EQ(KuvLevelData::TotalStars(), 4 + c.stars);
    EXPECT_EQ(win.GetView()->GetChild("_CoinLab")->Text(), "+" + std::to_string(c.coins));
    EXPECT_FLOAT_EQ(BarValue(win), static_cast<float>(GameOverWinWnd::BarStart(c.level)));

    EXPECT_TRUE(w.TapAt(&win, "_NextBtn"));  // blocked while the bar waits and runs
    w.Seconds(3);
    EXPECT_TRUE(win.IsShowing());
    EXPECT_FALSE(win.IsCanTouch());
    w.Seconds(1);
    EXPECT_TRUE(win.IsCanTouch());
    EXPECT_FLOAT_EQ(BarValue(win), static_cast<float>(c.level % 20));
    EXPECT_EQ(win.LevelBox(), nullptr);
    EXPECT_EQ(MsgBus::GetCoin(), balance);
    EXPECT_EQ(KuvLevelData::CurrentLevel(), c.level);

    EXPECT_TRUE(w.TapAt(&win, "_NextBtn"));  // a second press while the coins fly changes nothing
    w.Seconds(3);
    EXPECT_FALSE(win.IsCreated());
    EXPECT_EQ(MsgBus::GetCoin(), balance + c.coins);
    EXPECT_EQ(w.probe->Count("UmengLog InCome OverWin:" + std::to_string(c.coins)), 1);
    EXPECT_EQ(KuvLevelData::CurrentLevel(), c.level + 1);
    EXPECT_EQ(w.probe->Count("UmengLvSuccess " + std::to_string(c.level)), 1);
    EXPECT_EQ(KuvJigsawData::Units()[0]._PtNum, 1);
    EXPECT_EQ(w.probe->Count("OpenPtGameWndOnOver 1"), 1);
    EXPECT_EQ(KuvLevelData::TotalStars(), 4 + c.stars);
  }
}

// A win the window did not finish: the record pays what is still due exactly once, also
// across a second settle; coins nobody takes (no coin module) stay due; a record of another
// level is dropped with its log line instead of raising the level twice.
TEST(GameOverWinWndTest, AnUnfinishedWinIsSettledOnce) {
  ResultsWorld w;
  ResultsWorld::SetLevel(6);
  ResultsWorld::SetStars(2);
  const int balance = MsgBus::GetCoin();
  {
    GameOverWinWnd win;
    win.Setup(6, 30, 3, 1, false);
    win.Open();
    w.Seconds(0.5);
    ASSERT_TRUE(win.IsShowing());
  }  // the window is gone with its stars shown and its coins unpaid
  EXPECT_EQ(KuvLevelData::TotalStars(), 5);
  EXPECT_TRUE(KuvWinRecord::IsDue());
  EXPECT_TRUE(KuvWinRecord::SettleInterrupted());
  EXPECT_FALSE(KuvWinRecord::SettleInterrupted());
  KuvWinRecord::Settle();
  EXPECT_EQ(KuvLevelData::CurrentLevel(), 7);
  EXPECT_EQ(KuvLevelData::TotalStars(), 5);
  EXPECT_EQ(MsgBus::GetCoin(), balance + 35);
  EXPECT_EQ(KuvJigsawData::Units()[0]._PtNum, 1);

  PlayerPrefsMgr::SetString(std::string(PrefKeys::KUVWinDue), R"({"target":[3,2,30]})");
  EXPECT_FALSE(KuvWinRecord::SettleInterrupted());
  EXPECT_FALSE(KuvWinRecord::IsDue());
  EXPECT_EQ(KuvLevelData::CurrentLevel(), 7);

  KuvWinRecord::Begin(7, 2, 30);
  MsgBus::Instance()->DetachOwners();  // as while the app is torn down
  KuvWinRecord::Settle();
  EXPECT_EQ(KuvLevelData::CurrentLevel(), 7);
  EXPECT_EQ(KuvLevelData::TotalStars(), 7);
  EXPECT_TRUE(KuvWinRecord::IsDue());
}

TEST(GameOverWinWndTest, StarsAppearOneByOneWithTheirSounds) {
  ResultsWorld w;
  ResultsWorld::SetLevel(3);
  GameOverWinWnd win;
  win.Setup(3, 10, 2, 0, false);
  win.Open();
  w.Seconds(0.3);
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, "KUV_结算跳星星1"), 1);
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, "KUV_结算跳星星2"), 0);
  w.Seconds(0.5);
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, "KUV_结算跳星星2"), 1);
  w.Seconds(1);
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, "KUV_结算跳星星3"), 0);

  // Under a notch the stars sit lower by the inset, in UI units.
  ScreenInfo::SetMetrics(1440, 2620, 120);
  GameOverWinWnd notched;
  notched.Setup(3, 10, 2, 0, false);
  notched.Open();
  for (const char* star : {"_Star1", "_Star2", "_Star3"})
    EXPECT_FLOAT_EQ(notched.GetView()->GetChild(star)->Y(), win.GetView()->GetChild(star)->Y() + 60) << star;
}

TEST(GameOverWinWndTest, ChallengeWinAddsNoStars) {
  ResultsWorld w;
  ResultsWorld::SetLevel(8);
  ResultsWorld::SetStars(10);
  KuvData::SetChallenge(true, 102);
  GameOverWinWnd win;
  win.Setup(8, 30, 3, 1, false);
  win.Open();
  w.Seconds(1.5);
  EXPECT_EQ(KuvLevelData::TotalStars(), 10);
}

// Level 20 fills the bar; the box then opens without blocking touches or its sound, pays as
// any star gift, and its closing shows the three stars again.
TEST(GameOverWinWndTest, TwentiethLevelOpensTheStarBox) {
  ResultsWorld w;
  ResultsWorld::SetLevel(20);
  const int bombs = KuvData::Stock(PropKind::Bom);
  const int balance = MsgBus::GetCoin();
  GameOverWinWnd win;
  win.Setup(20, 30, 3, 2, true);
  win.Open();
  w.Seconds(0.5);
  EXPECT_FLOAT_EQ(BarValue(win), 0);
  for (int i = 0; i < 100 && !win.LevelBox(); ++i) w.Frames(1);
  EXPECT_FLOAT_EQ(BarValue(win), 20);
  OpenStarWnd* box = win.LevelBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsLevelBox());
  ASSERT_TRUE(box->IsShowing());
  EXPECT_TRUE(box->IsCanTouch());  // in the very frame it opens
  w.Seconds(0.5);
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, "通用-礼包奖励"), 0);
  win.GetView()->GetChild("_Star3")->SetVisible(false);

  EXPECT_TRUE(w.TapAt(box, "_Claim"));
  w.Seconds(3);
  EXPECT_FALSE(box->IsCreated());
  EXPECT_EQ(MsgBus::GetCoin(), balance + 100);
  EXPECT_EQ(KuvData::Stock(PropKind::Bom), bombs + 1);
  EXPECT_TRUE(win.GetView()->GetChild("_Star3")->Visible());
  EXPECT_TRUE(win.IsShowing());
  EXPECT_EQ(KuvLevelData::CurrentLevel(), 20);
}

TEST(GameOverWinWndTest, TaskButtonAndItsRedDot) {
  struct Case {
    int answer;  // -1: GetTaskRed unanswered
    int page;
  };
  for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{3, 1}}) {
    SCOPED_TRACE(c.answer);
    ResultsWorld w;
    w.taskRed = c.answer;
    GameOverWinWnd win;
    win.Setup(2, 5, 1, 0, false);
    win.Open();
    w.Seconds(4.5);
    auto* task = win.GetView()->GetChildAs<ui::GComponent>("_TaskBtn");
    ASSERT_NE(task, nullptr);
    ui::Controller* red = task->GetController("RedStatus");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->SelectedIndex(), c.page);
    win.SetTaskRed(c.page == 0 ? 2 : 0);
    EXPECT_EQ(red->SelectedIndex(), c.page == 0 ? 1 : 0);
    EXPECT_TRUE(w.TapAt(&win, "_TaskBtn"));
    EXPECT_EQ(w.probe->Count("OpenTaskWnd 1"), 1);
  }
}

// Winning the unlock level of a picture set announces it; the win window waits for it and
// moves the player on when it closes.
TEST(GameOverWinWndTest, UnlockLevelAnnouncesTheNewSet) {
  ResultsWorld w;
  const int level = KuvLevelData::UnlockLevel(3);
  ResultsWorld::SetLevel(level);
  GameOverWinWnd win;
  win.Setup(level, 30, 2, 0, false);
  win.Open();
  w.Seconds(4.5);
  EXPECT_TRUE(w.TapAt(&win, "_NextBtn"));
  w.Seconds(3);
  AutoUnlockWnd* unlock = win.UnlockWnd();
  ASSERT_NE(unlock, nullptr);
  ASSERT_TRUE(unlock->IsShowing());
  EXPECT_TRUE(win.IsCreated());
  EXPECT_EQ(unlock->SetIndex(), 3);
  const Images* row = ImagesManager::instance().GetSingleData(4);
  ASSERT_NE(row, nullptr);
  auto* icon = unlock->GetView()->GetChildAs<ui::GLoader>("icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->URL(), "ui://Game/zt_" + row->ResName);
  EXPECT_EQ(KuvLevelData::CurrentLevel(), level);

  EXPECT_TRUE(w.TapAt(unlock, "_ThemeBtn"));
  EXPECT_EQ(w.probe->Count("OpenKUVThemeWnd 1 0"), 1);
  EXPECT_TRUE(w.TapAt(unlock, "_OkBtn"));
  w.Seconds(1);
  EXPECT_FALSE(unlock->IsCreated());
  EXPECT_FALSE(win.IsCreated());
  EXPECT_EQ(KuvLevelData::CurrentLevel(), level + 1);
  EXPECT_EQ(w.probe->Count("OpenPtGameWndOnOver 1"), 1);
}

TEST(AutoUnlockWndTest, UnknownSetLeavesTheIconEmpty) {
  ResultsWorld w;
  engine::test::LogCapture log;
  bool closed = false;
  AutoUnlockWnd wnd;
  wnd.Setup(500, [&closed] { closed = true; });
  wnd.Open();
  w.Seconds(0.5);
  ASSERT_TRUE(wnd.IsShowing());
  EXPECT_EQ(wnd.GetView()->GetChildAs<ui::GLoader>("icon")->URL(), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没查到：Images 501"));
  EXPECT_TRUE(w.TapAt(&wnd, "_OkBtn"));
  w.Seconds(0.5);
  EXPECT_TRUE(closed);
}

TEST(GameOverFailWndTest, ReportsTheFailAndReplaysTheLevel) {
  ResultsWorld w;
  ResultsWorld::SetLevel(7);
  GameOverFailWnd fail;
  fail.Open();
  w.Seconds(0.5);
  ASSERT_TRUE(fail.IsShowing());
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, "通用-失败"), 1);
  EXPECT_EQ(w.probe->Count("UmengLvFail 7"), 1);
  EXPECT_EQ(w.probe->Count("OpenKUV 0"), 0);
  EXPECT_TRUE(w.TapAt(&fail, "_NextBtn"));
  w.Seconds(0.5);
  EXPECT_FALSE(fail.IsCreated());
  EXPECT_EQ(w.probe->Count("OpenKUV 0"), 1);
  EXPECT_EQ(KuvLevelData::CurrentLevel(), 7);
}

}  // namespace
}  // namespace pl
