// The tile-connect pause window and the give-up window behind its home button, opened the
// way the game opens them (Pause from a running board) and pressed like a finger would.
#include <gtest/gtest.h>

#include "framework/locale/LocaleText.h"
#include "framework/tables/PtUnit.h"
#include "tests/tileconnect/module/ModuleWorld.h"
#include "tileconnect/KuvJigsawData.h"
#include "tileconnect/challenge/ChallengeTargetWnd.h"
#include "tileconnect/module/GiveUpWnd.h"
#include "tileconnect/ui/KuvGameWnd.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GProgressBar.h"

namespace pl {
namespace {

using test::ModuleWorld;

// Holds one world per test, since gtest builds a new fixture for each. Pause brings the window up,
// Tap presses its buttons by name, and ThemeRed reads the dot on the theme button.
class KuvPauseTest : public ::testing::Test {
protected:
  // A running level, paused: the pause window is up.
  KuvPauseWnd& Pause(int level = 3) {
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), level);
    // A board in play is kept, whether a level or a challenge; the level passed in then only
    // changes the stored number. A new board is opened only when nothing is being played.
    if (w.module->Status() != GameCoreStatus::PLAYER) w.OpenGame(1);
    w.module->PlayCtrl()->SetState(PlayState::Start);
    MsgBus::PostNil(MsgId::Pause);
    w.Seconds(0.5);
    KuvPauseWnd* wnd = w.PauseWindow();
    EXPECT_NE(wnd, nullptr);
    EXPECT_TRUE(wnd && wnd->IsShowing());
    return *wnd;
  }
  // Presses a button by its name and lets half a second pass for the result. A missing button
  // fails the test, but the ASSERT returns only from here.
  void Tap(BaseWnd* wnd, const char* button) {
    ui::GButton* b = ModuleWorld::ButtonOf(wnd, button);
    ASSERT_NE(b, nullptr) << button;
    w.TapCentre(*b);
    w.Seconds(0.5);
  }
  // Gives -1 when the button or its controller is missing, so 0 really means that the dot is there
  // and off.
  int ThemeRed() {
    ui::GButton* theme = ModuleWorld::ButtonOf(w.PauseWindow(), "_ThemeBtn");
    ui::Controller* c = theme ? theme->GetController("ShowRed") : nullptr;
    return c ? c->SelectedIndex() : -1;
  }

  ModuleWorld w;
};

TEST_F(KuvPauseTest, HomeAsksFirstThenGivesUpOrPlaysOn) {
  // Three pictures at different stages. The bar is expected at 13 of 25, so the one in progress
  // must be chosen, neither the first with its full 25 nor the last with 0.
  KuvJigsawData::Set({PtUnit{3, 25}, PtUnit{6, 13}, PtUnit{8, 0}}, {});
  KuvPauseWnd& pause = Pause();
  EXPECT_EQ(w.module->Status(), GameCoreStatus::STOP);
  Tap(&pause, "_HomeBtn");
  EXPECT_FALSE(pause.IsShowing());
  // The interstitial is asked for by the home button itself, before the player has answered the
  // question.
  EXPECT_EQ(w.probe->Count(MsgId::ShowInterstitial), 1);
  GiveUpWnd* giveUp = pause.GiveUp();
  ASSERT_NE(giveUp, nullptr);
  ASSERT_TRUE(giveUp->IsShowing());
  EXPECT_EQ(giveUp->TitleField()->Text(), LocaleText::Get("放弃!").value_or("?"));
  // An ordinary level is not a challenge: the question says which it is.
  EXPECT_EQ(giveUp->GetView()->GetChild("_DescLab")->Text(), LocaleText::Get("放弃本关?").value_or("?"));
  // The bar fills to the current picture's pieces.
  w.Seconds(1);
  auto* bar = giveUp->GetView()->GetChildAs<ui::GProgressBar>("_Bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Max(), 25.0f);
  EXPECT_EQ(bar->Value(), 13.0f);

  // "No": play on.
  const int plays = w.probe->Count(MsgId::Play);
  Tap(giveUp, "NOBtn");
  EXPECT_FALSE(giveUp->IsShowing());
  EXPECT_EQ(w.probe->Count(MsgId::Play), plays + 1);
  EXPECT_EQ(w.probe->Count(MsgId::CloseKUV), 0);
  EXPECT_EQ(w.module->Status(), GameCoreStatus::PLAYER);
  EXPECT_TRUE(w.module->GameWnd()->IsShowing());

  // Again, and "Yes": the board closes and the main window is asked for.
  Pause();
  Tap(&pause, "_HomeBtn");
  ASSERT_TRUE(giveUp->IsShowing());
  Tap(giveUp, "OKBtn");
  // The button posts only the close; OpenMain follows from the module's handling of it.
  EXPECT_EQ(w.probe->Count(MsgId::CloseKUV), 1);
  EXPECT_EQ(w.probe->Count(MsgId::OpenMain), 1);
  EXPECT_EQ(w.probe->Count(MsgId::Play), plays + 1);
  EXPECT_EQ(w.module->Status(), GameCoreStatus::OVER);
  EXPECT_FALSE(w.module->GameWnd()->IsShowing());
}

TEST_F(KuvPauseTest, ContinueAndRestart) {
  KuvPauseWnd& pause = Pause();
  EXPECT_EQ(ModuleWorld::ButtonOf(&pause, "_ContinueBtn")->Text(), LocaleText::Get("继续").value_or("?"));
  EXPECT_EQ(ModuleWorld::ButtonOf(&pause, "_RestartBtn")->Text(), LocaleText::Get("重玩").value_or("?"));
  Tap(&pause, "_ContinueBtn");
  EXPECT_EQ(w.module->Status(), GameCoreStatus::PLAYER);
  // Continuing shows no interstitial, so the one counted after the restart comes from that button.
  EXPECT_EQ(w.probe->Count(MsgId::ShowInterstitial), 0);

  const std::string set = KuvPlayCtrl::CurrentSet();
  Pause();
  Tap(&pause, "_RestartBtn");
  EXPECT_EQ(w.probe->Count(MsgId::ShowInterstitial), 1);
  const auto opens = w.probe->Of(MsgId::OpenKUV);
  ASSERT_FALSE(opens.empty());
  // A restart goes through the ordinary open message with 0, which keeps the picture set.
  EXPECT_EQ(opens.back().ints, std::vector<int>{0});
  EXPECT_EQ(w.module->Status(), GameCoreStatus::PLAYER);
  // The fresh board is back in None, so its clock waits for a first move again although the old
  // one was running.
  EXPECT_EQ(w.module->PlayCtrl()->State(), PlayState::None);
  EXPECT_EQ(KuvPlayCtrl::CurrentSet(), set);
}

TEST_F(KuvPauseTest, RestartInAChallengeStartsThatChallengeAgain) {
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), 9);
  w.OpenGame(102);
  ASSERT_TRUE(KuvData::IsChallenge());
  if (BaseWnd* goal = w.module->ChallengeTarget()) goal->Close();
  w.Seconds(0.5);
  // The challenge is already in play, so no level is opened here. The 9 repeats the stored level,
  // which the default of 3 would overwrite.
  KuvPauseWnd& pause = Pause(9);
  Tap(&pause, "_RestartBtn");
  // In a challenge the button sends the challenge's own id, 102, where a level sends 0.
  EXPECT_EQ(w.probe->Of(MsgId::OpenKUV).back().ints, std::vector<int>{102});
  EXPECT_TRUE(KuvData::IsChallenge());
  EXPECT_EQ(KuvData::ChallengeId(), 102);
  EXPECT_GE(w.module->PlayCtrl()->Level(), KuvModule::ChallengeLevelMin);
}

TEST_F(KuvPauseTest, ThemeDotFromLevelTwentyUntilOpenedOnce) {
  const std::string key(PrefKeys::OpenTheme20LvPause);
  // One level below the limit: the dot is off, and opening the themes from here must not store the
  // flag, or the dot would never show at level 20.
  Pause(19);
  EXPECT_EQ(ThemeRed(), 0);
  Tap(w.PauseWindow(), "_ThemeBtn");
  EXPECT_EQ(PlayerPrefsMgr::GetInt(key, 0), 0);
  ASSERT_EQ(w.probe->Count(MsgId::OpenKUVThemeWnd), 1);
  EXPECT_EQ(w.probe->Of(MsgId::OpenKUVThemeWnd)[0].ints, (std::vector<int>{1, 0}));
  Tap(w.PauseWindow(), "_ContinueBtn");

  // Ends the running board, so that the next Pause finds nothing in play and opens a new one at
  // level 20.
  MsgBus::PostNil(MsgId::CloseKUV);
  Pause(20);
  EXPECT_EQ(ThemeRed(), 1);
  Tap(w.PauseWindow(), "_ThemeBtn");
  // The dot goes off on the window that is still up, and the flag is stored by the same press.
  EXPECT_EQ(ThemeRed(), 0);
  EXPECT_EQ(PlayerPrefsMgr::GetInt(key, 0), 1);
  EXPECT_EQ(w.probe->Count(MsgId::OpenKUVThemeWnd), 2);
  Tap(w.PauseWindow(), "_ContinueBtn");
  // Paused again on the same level, the dot stays off because of the stored flag.
  Pause(20);
  EXPECT_EQ(ThemeRed(), 0);
}

}  // namespace
}  // namespace pl
