#include <gtest/gtest.h>

#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "tests/tileconnect/main/MainWorld.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/main/OnlineInAppBtn.h"
#include "tileconnect/main/PigWnd.h"
#include "ui/GProgressBar.h"

namespace pl {
namespace {

using test::MainWorld;

// The translation of `key` with its "{0}" filled in.
std::string Filled(const char* key, const std::string& value) {
  std::string text = LocaleText::Get(key).value_or("?");
  if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

TEST(KuvMainWnd, LevelButtonStartsANewGameAndHidesTheWindow) {
  MainWorld w;
  MainWorld::SetLevel(7);
  KuvMainWnd wnd;
  wnd.Open();
  w.Seconds(0.5);
  EXPECT_EQ(MainWorld::At(&wnd, "LoginBtn")->Text(), "Lv.7");

  EXPECT_TRUE(w.FingerOn(&wnd, "LoginBtn"));
  const auto kuv = w.probe->Of(MsgId::OpenKUV);
  ASSERT_EQ(kuv.size(), 1u);
  EXPECT_EQ(kuv[0].ints, std::vector<int>{1});
  EXPECT_FALSE(wnd.IsShowing());
  EXPECT_TRUE(wnd.IsCreated());  // hidden, kept for the way back
}

// The leaderboard button is marked only once the player is more than three levels past the
// level of the last visit (set when the window is made); a visit clears the mark.
TEST(KuvMainWnd, LeaderboardMarkAfterMoreThanThreeLevels) {
  MainWorld w;
  MainWorld::SetLevel(10);
  KuvMainWnd wnd;
  EXPECT_EQ(KuvMainWnd::LastPhbLevel, 10);
  wnd.Open();
  w.Frames(2);
  struct Case {
    int level;
    int model;
  };
  for (const Case c : {Case{10, 0}, Case{13, 0}, Case{14, 1}, Case{30, 1}}) {
    MainWorld::SetLevel(c.level);
    wnd.Hide();
    wnd.Open();
    EXPECT_EQ(MainWorld::Model(wnd, "_PhbBtn"), c.model) << "level " << c.level;
  }
  w.Seconds(0.5);
  EXPECT_TRUE(w.FingerOn(&wnd, "_PhbBtn"));
  EXPECT_EQ(w.probe->Of(MsgId::OpenSourcePhb).size(), 1u);
  EXPECT_EQ(KuvMainWnd::LastPhbLevel, 30);
  EXPECT_EQ(MainWorld::Model(wnd, "_PhbBtn"), 0);
  MainWorld::SetLevel(33);
  wnd.Refresh();
  EXPECT_EQ(MainWorld::Model(wnd, "_PhbBtn"), 0);
  MainWorld::SetLevel(34);
  wnd.Refresh();
  EXPECT_EQ(MainWorld::Model(wnd, "_PhbBtn"), 1);
}

// What a game changes (level, stars, jigsaw progress, piggy, tasks) shows when the window
// comes back; a task query nobody answers counts as no red dot.
TEST(KuvMainWnd, EveryShowRefreshesWhatPlayChanged) {
  MainWorld w;
  MainWorld::SetLevel(3);
  w.taskRed = 2;
  KuvMainWnd wnd;
  wnd.Open();
  w.Frames(2);
  auto* bar = dynamic_cast<ui::GComponent*>(MainWorld::At(&wnd, "_BottomBtn"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetController("RedStatus")->SelectedIndex(), 1);
  EXPECT_EQ(MainWorld::At(&wnd, "_ImageBtn")->Text(), "STAGE1-4");
  EXPECT_EQ(MainWorld::At(&wnd, "_ImageBtn")->Icon(), "ui://Game/zjm_bj_slt_3");
  EXPECT_EQ(MainWorld::At(&wnd, "_PigBtn")->Text(), "0/2000");

  wnd.Hide();
  MainWorld::SetLevel(4);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxStar), 37);
  KuvJigsawData::Set({{3, 25}, {6, 1}, {8, 0}}, {});
  MainWorld::SetPig(2000);
  w.answerTaskRed = false;
  wnd.Open();
  EXPECT_EQ(MainWorld::At(&wnd, "LoginBtn")->Text(), "Lv.4");
  auto* star = dynamic_cast<ui::GComponent*>(MainWorld::At(&wnd, "_StarBtn"));
  auto* starBar = star->GetChildAs<ui::GProgressBar>("bar");
  ASSERT_NE(starBar, nullptr);
  EXPECT_EQ(starBar->Max(), 50.0f);
  EXPECT_EQ(starBar->Value(), 37.0f);
  EXPECT_EQ(MainWorld::At(&wnd, "_ImageBtn")->Text(), "STAGE2-1");
  EXPECT_EQ(MainWorld::At(&wnd, "_ImageBtn")->Icon(), "ui://Game/zjm_bj_slt_6");
  EXPECT_EQ(MainWorld::At(&wnd, "_PigBtn")->Text(), "2000/2000");
  EXPECT_EQ(MainWorld::Model(wnd, "_PigBtn"), 1);
  EXPECT_EQ(bar->GetController("RedStatus")->SelectedIndex(), 0);
}

TEST(KuvMainWnd, LanguageChangeResetsTheTexts) {
  LocaleMgr::Instance().Reset();
  MainWorld w;
  LocaleMgr::Instance().ChangeLanguage("English");
  MainWorld::SetLevel(7);
  KuvMainWnd wnd;
  wnd.Open();
  w.Frames(2);
  LocaleMgr::Instance().ChangeLanguage("Russian");
  ASSERT_EQ(LocaleMgr::Instance().Current(), "Russian");
  w.Frames(1);
  EXPECT_EQ(MainWorld::At(&wnd, "LoginBtn")->Text(), "Ур. 7");
  EXPECT_EQ(MainWorld::At(&wnd, "LoginBtn")->Text(), Filled("Lv.{0}", "7"));
  EXPECT_EQ(MainWorld::At(&wnd, "_PhbBtn")->Text(), LocaleText::Get("排行榜").value_or("?"));
  EXPECT_EQ(MainWorld::At(&wnd, "_OnlineBtn")->Text(), LocaleText::Get("折扣").value_or("?"));
  EXPECT_EQ(MainWorld::At(&wnd, "_ImageBtn")->Text(), Filled("STAGE{0}", "1-4"));
  LocaleMgr::Instance().Reset();
}

TEST(KuvMainWnd, ButtonsAskForTheirWindows) {
  struct Case {
    const char* child;
    MsgId id;
    std::vector<int> ints;
  };
  const Case cases[] = {{"_StarBtn", MsgId::OpenStarWnd, {}},
                        {"_ImageBtn", MsgId::OpenPtGameWnd, {0}},
                        {"_SettingBtn", MsgId::OpenSettingWnd, {}},
                        {"_ExitBtn", MsgId::OpenExitWnd, {}},
                        {"_OnlineBtn", MsgId::OpenOnlineInAppWnd, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.child);
    MainWorld w;
    KuvMainWnd wnd;
    wnd.Open();
    w.Seconds(0.5);
    EXPECT_TRUE(w.FingerOn(&wnd, c.child));
    const auto got = w.probe->Of(c.id);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].ints, c.ints);
    EXPECT_TRUE(wnd.IsShowing());
  }
}

// The bottom bar starts on the home entry; another entry asks for its window, and with no
// window answering here the home screen stays, on the home entry.
TEST(KuvMainWnd, BottomBarAsksForAnotherPage) {
  MainWorld w;
  KuvMainWnd wnd;
  wnd.Open();
  w.Seconds(0.5);
  auto* bar = dynamic_cast<ui::GComponent*>(MainWorld::At(&wnd, "_BottomBtn"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetController("_Model")->SelectedIndex(), 2);
  w.FingerOn(*bar->GetChild("_HomeBtn"));
  EXPECT_TRUE(w.probe->Of(MsgId::OpenMain).empty());
  w.FingerOn(*bar->GetChild("_ShopBtn"));
  w.Seconds(1);
  EXPECT_TRUE(wnd.IsShowing());
  EXPECT_EQ(w.probe->Of(MsgId::OpenShop).size(), 1u);
  EXPECT_EQ(bar->GetController("_Model")->SelectedIndex(), 2);
  // Closed and opened again: a fresh view, on the home entry again.
  wnd.Close();
  w.Seconds(1);
  wnd.Open();
  w.Seconds(0.5);
  bar = dynamic_cast<ui::GComponent*>(MainWorld::At(&wnd, "_BottomBtn"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetController("_Model")->SelectedIndex(), 2);
}

TEST(KuvMainWnd, MoreGamesHidesTheWindowUntilItsCallback) {
  MainWorld w;
  KuvMainWnd wnd;
  wnd.Open();
  w.Frames(2);
  ui::GObject* more = MainWorld::At(&wnd, "_MoreGameBtn");
  EXPECT_FALSE(more->Visible());
  // The list of other games arrives while the window is up.
  w.moreGame = true;
  w.Seconds(0.5);
  ASSERT_TRUE(more->Visible());

  w.FingerOn(*more);
  EXPECT_EQ(w.probe->Count(MsgId::MoreGameOpen), 1);
  EXPECT_FALSE(wnd.IsShowing());
  const auto logs = w.probe->Of(MsgId::UmengLog);
  ASSERT_FALSE(logs.empty());
  EXPECT_EQ(logs.back().texts, (std::vector<std::string>{"OpenMoreGameWnd", "MainWnd"}));
  ASSERT_TRUE(w.probe->kept);
  w.probe->kept(true);
  EXPECT_TRUE(wnd.IsShowing());
}

TEST(KuvMainWnd, StarterPackButtonGoesOnceClaimed) {
  MainWorld w;
  KuvMainWnd wnd;
  wnd.Open();
  w.Frames(2);
  ASSERT_NE(wnd.OnlineBtn(), nullptr);
  ui::GObject* online = MainWorld::At(&wnd, "_OnlineBtn");
  EXPECT_TRUE(online->Visible());
  EXPECT_EQ(online->Text(), LocaleText::Get("折扣").value_or("?"));
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::OnlineInAppBtnClaimed), 1);
  w.Frames(1);
  EXPECT_FALSE(online->Visible());
  // A new view of a later run starts hidden.
  wnd.Close();
  w.Seconds(0.5);
  wnd.Open();
  EXPECT_FALSE(MainWorld::At(&wnd, "_OnlineBtn")->Visible());
}

// The piggy button opens the piggy bank; breaking it there shows on the button after closing.
TEST(KuvMainWnd, PiggyButtonRefreshesWhenThePiggyCloses) {
  MainWorld w;
  MainWorld::SetPig(2000);
  KuvMainWnd wnd;
  wnd.Open();
  w.Seconds(0.5);
  EXPECT_TRUE(w.FingerOn(&wnd, "_PigBtn"));
  ASSERT_NE(wnd.Pig(), nullptr);
  w.Seconds(0.5);
  ASSERT_TRUE(wnd.Pig()->IsShowing());
  EXPECT_TRUE(w.FingerOn(wnd.Pig(), "_UseCoinBtn"));
  w.Seconds(3);
  EXPECT_EQ(KuvData::PigCoins(), 0);
  EXPECT_EQ(MainWorld::At(&wnd, "_PigBtn")->Text(), "2000/2000");  // not before the close
  ASSERT_NE(wnd.Pig()->CloseButton(), nullptr);
  w.FingerOn(*wnd.Pig()->CloseButton());
  w.Seconds(1);
  EXPECT_FALSE(wnd.Pig()->IsCreated());
  EXPECT_EQ(MainWorld::At(&wnd, "_PigBtn")->Text(), "0/2000");
  EXPECT_EQ(MainWorld::Model(wnd, "_PigBtn"), 0);
}

}  // namespace
}  // namespace pl
