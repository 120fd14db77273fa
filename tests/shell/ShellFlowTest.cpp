// Main flow, auto-open, idle dimming, stop and exit windows on the real packages, the real bus
// and the desktop bridge.
#include <gtest/gtest.h>

#include <string>

#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "framework/time/DateUtil.h"
#include "framework/time/TimeMgr.h"
#include "shell/ExitWnd.h"
#include "shell/GoodWnd.h"
#include "shell/StopWnd.h"
#include "tests/engine/TestSupport.h"
#include "tests/shell/ShellWorld.h"
#include "ui/GButton.h"

namespace pl {
namespace {

// Runs the shell modules in a ShellWorld by posting bus messages, then checks which windows show,
// which messages the probe recorded and what was stored or sent to the device. Most tests set the
// stored values first, post one message, let frames pass and tap buttons by their centre. Each
// test owns its world, and the table-driven ones build a new world per row, so stored values and
// recorded posts do not carry over. The small window class here stands in for the main window,
// which the flow gets from a factory.
class PlainMainWnd : public BaseWnd {
public:
  std::string PackageName() const override { return "Game"; }
  std::string ComponentName() const override { return "BtmPanelS"; }
};

// A missing button is reported as a failure, and a shared empty button is returned so that the
// caller still has a valid reference.
ui::GButton& Button(BaseWnd& w, const std::string& name) {
  auto* b = w.GetView() ? w.GetView()->GetChildAs<ui::GButton>(name) : nullptr;
  EXPECT_NE(b, nullptr) << name;
  static ui::GButton none;
  return b ? *b : none;
}

// Joins the first two texts of each post, as in "OpenStopTime|离线时间【插页】:10". A post without texts
// gives an empty string, and one with texts must carry at least two.
std::vector<std::string> Texts(const std::vector<test::Posted>& posted) {
  std::vector<std::string> out;
  for (const test::Posted& p : posted) out.push_back(p.texts.empty() ? "" : p.texts[0] + "|" + p.texts[1]);
  return out;
}

class ShellFlowTest : public ::testing::Test {
protected:
  void SetUp() override { LocaleMgr::Instance().Reset(); }
  void TearDown() override { LocaleMgr::Instance().Reset(); }
};

TEST_F(ShellFlowTest, FirstOpenMainStartsTheGameThenTheMainWindowIsMadeOnceAndKept) {
  int made = 0;
  // The counter is declared before the world because the factory holds a reference to it for as
  // long as the world lives.
  test::ShellWorld w(":memory:", [&made]() -> std::unique_ptr<BaseWnd> {
    ++made;
    return std::make_unique<PlainMainWnd>();
  });
  auto& flow = w.Module<MainFlowModule>();
  const std::string key(PrefKeys::FirstLogin);

  // With no first-login mark stored, this post starts the game with argument 1 and stores the
  // mark. It returns no result and makes no window.
  EXPECT_EQ(MsgBus::PostNil(MsgId::OpenMain), nullptr);
  ASSERT_EQ(w.probe->Of(MsgId::OpenKUV).size(), 1u);
  EXPECT_EQ(w.probe->Of(MsgId::OpenKUV)[0].ints, std::vector<int>{1});
  EXPECT_EQ(PlayerPrefsMgr::GetInt(key, 0), 1);
  EXPECT_EQ(flow.MainWnd(), nullptr);

  // Now the mark is set, so the same message builds the main window. The count of game starts
  // stays at one.
  MsgBus::PostInt(MsgId::OpenMain, 0);
  ASSERT_NE(flow.MainWnd(), nullptr);
  EXPECT_TRUE(flow.MainWnd()->IsShowing());
  EXPECT_EQ(w.probe->Of(MsgId::OpenKUV).size(), 1u);

  MsgBus::PostNil(MsgId::HideMain);
  EXPECT_TRUE(flow.MainWnd()->IsCreated());
  EXPECT_FALSE(flow.MainWnd()->IsShowing());
  // Hiding keeps the window created, so the next open must show this same object. The factory
  // count of 1 confirms it.
  BaseWnd* first = flow.MainWnd();
  MsgBus::PostNil(MsgId::OpenMain);
  EXPECT_EQ(flow.MainWnd(), first);
  EXPECT_TRUE(first->IsShowing());
  EXPECT_EQ(made, 1);
  EXPECT_EQ(PlayerPrefsMgr::GetInt(key, 0), 1);
}

TEST_F(ShellFlowTest, WithoutAFactoryTheMainWindowIsReportedMissing) {
  test::ShellWorld w;
  // Setting the mark skips the first-launch path, which would start the game and never ask for the
  // window.
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::FirstLogin), 1);
  // The capture must exist before the post, or the error line would be missed.
  engine::test::LogCapture log;
  MsgBus::PostNil(MsgId::OpenMain);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "窗口未提供：MainWnd"));
  EXPECT_EQ(w.Module<MainFlowModule>().MainWnd(), nullptr);
  EXPECT_TRUE(w.probe->Of(MsgId::OpenKUV).empty());
  MsgBus::PostNil(MsgId::HideMain);  // nothing to hide
}

TEST_F(ShellFlowTest, AutoOpenByLaunch) {
  struct Case {
    int autoFirst;       // launches before this one
    bool signedToday;
    bool sentToStore;
    bool sign;           // the sign-in window is asked for
    bool review;         // the review window opens
  };
  // Sign-in is asked for from the second launch on when today is not signed. The review needs a
  // signed day, an odd count of earlier launches and no earlier visit to the store. With 3 earlier
  // launches and today signed, it opens.
  const Case cases[] = {
      {0, false, false, false, false},  // first launch: nothing
      {1, false, false, true, false},
      {1, true, false, false, true},
      {1, true, true, false, false},
      {2, false, false, true, false},
      {2, true, false, false, false},  // even launch: no review prompt
      {3, true, false, false, true},
  };
  const int today = 123;
  for (const Case& c : cases) {
    SCOPED_TRACE("launches " + std::to_string(c.autoFirst) + (c.signedToday ? " signed" : "") +
                 (c.sentToStore ? " store" : ""));
    test::ShellWorld w;
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::AutoFirst), c.autoFirst);
    // Only equality with today counts as signed, so day 122 against 123 stands for a player who
    // has not signed in yet.
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::SignDay), c.signedToday ? today : today - 1);
    // This has to come before AutoOpen, which decides on the review from what the message leaves
    // behind.
    if (c.sentToStore) MsgBus::PostNil(MsgId::SendGood);
    AutoOpenModule::AutoOpen(today);
    // LaunchCount keeps the number of earlier launches while the stored value moves on by one:
    // from 1, the field reads 1 and the store 2.
    EXPECT_EQ(AutoOpenModule::LaunchCount, c.autoFirst);
    EXPECT_EQ(PlayerPrefsMgr::GetInt(std::string(PrefKeys::AutoFirst), 0), c.autoFirst + 1);
    EXPECT_EQ(w.probe->Of(MsgId::OpenSignWnd).size(), c.sign ? 1u : 0u);
    GoodWnd* good = w.Module<ReviewModule>().Window();
    // The review window may never have been made, so a null pointer counts as not showing.
    EXPECT_EQ(good != nullptr && good->IsShowing(), c.review);
  }
}

TEST_F(ShellFlowTest, AutoOpenWndCountsTheLaunchAndComparesWithTheDayOfTheYear) {
  test::ShellWorld w;
  EXPECT_EQ(AutoOpenModule::LaunchCount, 0);
  // Readers before the step (the ads module) see the count of this launch from the start.
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::AutoFirst), 1);
  // No launch count is -1, so reading 1 afterwards proves that InitMgr wrote the field.
  AutoOpenModule::LaunchCount = -1;
  w.Module<AutoOpenModule>().InitMgr();
  EXPECT_EQ(AutoOpenModule::LaunchCount, 1);
  // Signing today with one earlier launch selects the review branch, so the sign-in window must
  // stay out.
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::SignDay), DateUtil::DayOfYear());
  IMsgResult* r = MsgBus::PostNil(MsgId::AutoOpenWnd);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->AsInt(), 1);
  EXPECT_EQ(AutoOpenModule::LaunchCount, 1);
  EXPECT_TRUE(w.probe->Of(MsgId::OpenSignWnd).empty());
  ASSERT_NE(w.Module<ReviewModule>().Window(), nullptr);
  EXPECT_TRUE(w.Module<ReviewModule>().Window()->IsShowing());
}

TEST_F(ShellFlowTest, IdleDimsOnceOpensTheStopWindowAndATouchRestores) {
  test::ShellWorld w;
  engine::App& app = *w.t.app;
  AutoBrightness& dim = *w.brightness;
  w.Seconds(AutoBrightness::IdleLimit - 5);
  EXPECT_FALSE(dim.IsDimmed());
  EXPECT_TRUE(w.probe->Of(MsgId::OpenStopWnd).empty());
  // The first wait ends 5 s short of the limit, and 6 more seconds cross it by about one.
  w.Seconds(6);
  ASSERT_TRUE(dim.IsDimmed());
  EXPECT_FLOAT_EQ(w.Device().brightness, AutoBrightness::DimBrightness);
  EXPECT_EQ(app.time().targetFrameRate(), 0);
  EXPECT_EQ(Texts(w.probe->Of(MsgId::UmengLog)), std::vector<std::string>{"Brightness|触发降低屏幕亮度"});
  EXPECT_EQ(w.probe->Of(MsgId::OpenStopWnd).size(), 1u);
  StopWnd* stop = w.Module<StopModule>().Window();
  ASSERT_NE(stop, nullptr);
  EXPECT_TRUE(stop->IsShowing());
  EXPECT_EQ(app.time().timeScale(), 0.0f);

  // The clock stands still under the stop window: no second dimming however long it stays.
  w.Frames(2);
  // Dimming has restarted the idle count, hence a value under 1 s. It is compared exactly after
  // twice the limit, because a frozen clock must add nothing at all.
  const float idle = dim.IdleSeconds();
  w.Seconds(2 * AutoBrightness::IdleLimit);
  EXPECT_EQ(w.probe->Of(MsgId::OpenStopWnd).size(), 1u);
  EXPECT_EQ(dim.IdleSeconds(), idle);
  EXPECT_LT(idle, 1.0f);
  EXPECT_EQ(w.Calls("screenBrightness").size(), 1u);

  // A tap within one frame still counts (it also lands on the stop window's backdrop).
  app.input().Push({engine::TouchPhase::Began, 10, 10});
  app.input().Push({engine::TouchPhase::Ended, 10, 10});
  w.Frames(1);
  EXPECT_FALSE(dim.IsDimmed());
  EXPECT_FLOAT_EQ(w.Device().brightness, AutoBrightness::SystemBrightness);
  // The frame rate was 0 while dimmed and now takes the screen's refresh rate. The second
  // brightness call is the restore.
  EXPECT_EQ(app.time().targetFrameRate(), w.Device().Screen().refreshRate);
  ASSERT_EQ(w.Calls("screenBrightness").size(), 2u);
}

TEST_F(ShellFlowTest, ClosingTheStopWindowAsksForAnAdByTheTimeAway) {
  struct Case {
    double away;
    bool interVideoReady;
    MsgId ad;
    std::string log;
  };
  // The time away is cut to whole seconds, so 10.5 is logged as 10. At 300 the plain interstitial
  // is still chosen; at 400 the video one is, but only if it is ready.
  const Case cases[] = {
      {10.5, true, MsgId::ShowInterstitial, "OpenStopTime|离线时间【插页】:10"},
      {400.5, true, MsgId::ShowIntersVideo, "OpenStopTime|离线时间【插页激励】:400"},
      {400.5, false, MsgId::ShowInterstitial, "OpenStopTime|离线时间【插页】:400"},
      {300.5, true, MsgId::ShowInterstitial, "OpenStopTime|离线时间【插页】:300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    test::ShellWorld w;
    w.interVideoReady = c.interVideoReady;
    MsgBus::PostNil(MsgId::OpenStopWnd);
    StopWnd* stop = w.Module<StopModule>().Window();
    ASSERT_NE(stop, nullptr);
    ASSERT_TRUE(stop->IsShowing());
    EXPECT_EQ(TimeMgr::Instance()->TimeScale(), 0.0f);
    ASSERT_FALSE(w.probe->Of(MsgId::AdsPos).empty());
    EXPECT_EQ(w.probe->Of(MsgId::AdsPos).back().ints, std::vector<int>{6});
    ASSERT_NE(stop->TitleField(), nullptr);
    EXPECT_EQ(stop->TitleField()->Text(), LocaleText::Get("继续[大]").value_or("?"));

    // One frame with a huge step makes the clock jump by the time away, then the normal step
    // returns. The time must be counted although the time scale is 0. The spare half second keeps
    // the few ordinary frames from changing the whole number.
    w.t.backend().SetStep(c.away);
    w.Frames(1);
    w.t.backend().SetStep(1.0 / test::ShellWorld::kFps);
    w.Frames(2);
    EXPECT_TRUE(w.probe->Of(MsgId::ShowInterstitial).empty());
    w.TapCentre(Button(*stop, "_Continue"));
    // Closing destroys the view, unlike hiding the main window, but the window object remains and
    // can be asked.
    EXPECT_FALSE(stop->IsCreated());
    EXPECT_EQ(TimeMgr::Instance()->TimeScale(), 1.0f);
    EXPECT_EQ(Texts(w.probe->Of(MsgId::UmengLog)), std::vector<std::string>{c.log});
    // Exactly one kind of ad may be requested, so the other kind is checked to be absent.
    const MsgId other = c.ad == MsgId::ShowInterstitial ? MsgId::ShowIntersVideo : MsgId::ShowInterstitial;
    EXPECT_EQ(w.probe->Of(c.ad).size(), 1u);
    EXPECT_TRUE(w.probe->Of(other).empty());
    // TimeMgr reads 1 right after the tap. The engine's own clock is checked after two frames, so
    // a late write of the old scale would show.
    w.Frames(2);
    EXPECT_EQ(w.t.app->time().timeScale(), 1.0f);
  }
}

TEST_F(ShellFlowTest, StopWindowClosesFromItsCloseButtonWhileTheClockStandsStill) {
  test::ShellWorld w;
  MsgBus::PostNil(MsgId::OpenStopWnd);
  StopWnd* stop = w.Module<StopModule>().Window();
  // Counted frames are used here because game time does not advance at scale 0; the close button
  // has to work without it.
  w.Frames(3);
  ASSERT_NE(stop->CloseButton(), nullptr);
  w.TapCentre(*stop->CloseButton());
  w.Frames(3);
  EXPECT_FALSE(stop->IsCreated());
  // The close button leads to the same ad request as the continue button, and a very short absence
  // gives the plain interstitial.
  EXPECT_EQ(w.probe->Of(MsgId::ShowInterstitial).size(), 1u);
  MsgBus::PostNil(MsgId::OpenStopWnd);  // opens again
  EXPECT_TRUE(stop->IsShowing());
}

TEST_F(ShellFlowTest, ExitOkQuitsEvenWhenTheInterstitialAnswersFalseAtOnce) {
  test::ShellWorld w;
  // The probe answers the ad request with false during the post itself, so quitting must depend
  // neither on an ad being shown nor on a later answer.
  w.probe->answerAtOnce = false;
  IMsgResult* r = MsgBus::PostNil(MsgId::OpenExitWnd);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->AsInt(), 1);
  ExitWnd* exit = w.Module<MainFlowModule>().ExitWindow();
  ASSERT_NE(exit, nullptr);
  ASSERT_TRUE(exit->IsShowing());
  EXPECT_EQ(exit->GetAdsPos(), 6);
  EXPECT_EQ(exit->TitleField()->Text(), LocaleText::Get("退出").value_or("?"));
  EXPECT_EQ(exit->GetView()->GetChild("title")->Text(), LocaleText::Get("您要退出游戏吗？").value_or("?"));
  EXPECT_EQ(exit->GetView()->GetChild("descLabel")->Text(), LocaleText::Get("希望再次见到你！").value_or("?"));
  EXPECT_EQ(Button(*exit, "OKBtn").Title(), LocaleText::Get("是的").value_or("?"));
  EXPECT_EQ(Button(*exit, "NOBtn").Title(), LocaleText::Get("不要").value_or("?"));
  w.Seconds(0.5);
  EXPECT_FALSE(w.t.app->QuitRequested());
  PlayerPrefsMgr::SetInt("ExitProbe", 7);  // still waiting for the next batched flush
  // The value sits in PlayerPrefsMgr and has not reached the engine's store, which makes the later
  // read a real check of the flush on quit.
  EXPECT_FALSE(w.t.app->prefs().HasKey("ExitProbe"));
  w.TapCentre(Button(*exit, "OKBtn"));
  ASSERT_EQ(w.probe->Of(MsgId::ShowInterstitial).size(), 1u);
  EXPECT_EQ(w.probe->Of(MsgId::ShowInterstitial)[0].ints, std::vector<int>{1});  // with a callback
  EXPECT_TRUE(w.t.app->QuitRequested());
  EXPECT_EQ(w.t.app->prefs().GetInt("ExitProbe"), 7);  // the engine's quit flushed the store
}

TEST_F(ShellFlowTest, ExitNoClosesAndTheClosedWindowAsksForAPlainInterstitial) {
  test::ShellWorld w;
  MsgBus::PostNil(MsgId::OpenExitWnd);
  ExitWnd* exit = w.Module<MainFlowModule>().ExitWindow();
  w.Seconds(0.5);
  w.TapCentre(Button(*exit, "NOBtn"));
  EXPECT_TRUE(w.probe->Of(MsgId::ShowInterstitial).empty());  // still closing
  // The ad is asked for only once the closing has finished, so the count goes from 0 to 1 across
  // this half second.
  w.Seconds(0.5);
  EXPECT_FALSE(exit->IsCreated());
  ASSERT_EQ(w.probe->Of(MsgId::ShowInterstitial).size(), 1u);
  EXPECT_EQ(w.probe->Of(MsgId::ShowInterstitial)[0].ints, std::vector<int>{0});  // no callback
  EXPECT_FALSE(w.t.app->QuitRequested());
  MsgBus::PostNil(MsgId::OpenExitWnd);
  // The module keeps one exit window object. Its view was destroyed on closing and is built again
  // on this open.
  EXPECT_EQ(w.Module<MainFlowModule>().ExitWindow(), exit);
  EXPECT_TRUE(exit->IsShowing());
}

}  // namespace
}  // namespace pl
