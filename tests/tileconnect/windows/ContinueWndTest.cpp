// The continue windows on the real bus, window manager and coin owner, over a dealt board.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/locale/LocaleText.h"
#include "tests/tileconnect/windows/ContinueWorld.h"
#include "tileconnect/windows/ContinueBomWnd.h"
#include "tileconnect/windows/ContinueWnd.h"
#include "tileconnect/windows/TimesStar.h"
#include "economy/FreeCoinsWnd.h"
#include "ui/GButton.h"
#include "ui/GProgressBar.h"

namespace pl {
namespace {

using test::ContinueWorld;

// What the close callback reported, once per close.
struct Outcome {
  std::vector<bool> calls;
  std::function<void(bool)> Callback() {
    return [this](bool gaveUp) { calls.push_back(gaveUp); };
  }
};

ui::GObject* Child(const BaseWnd& wnd, const char* name) {
  return wnd.GetView() ? wnd.GetView()->GetChild(name) : nullptr;
}

// Either window kind, set up on the world's board and opened.
std::unique_ptr<ContinueWndBase> OpenKind(ContinueWorld& w, bool bomb, Outcome& out, int levelMs = 100000) {
  std::unique_ptr<ContinueWndBase> wnd;
  if (bomb) {
    auto b = std::make_unique<ContinueBomWnd>();
    b->Setup(out.Callback());
    wnd = std::move(b);
  } else {
    auto c = std::make_unique<ContinueWnd>();
    c->Setup(12, 30, levelMs, w.DjsBar(), out.Callback());
    wnd = std::move(c);
  }
  wnd->Open();
  w.Seconds(0.4);
  return wnd;
}

// The ten seconds run out: one tick sound per whole second, then the interstitial decides.
TEST(ContinueWndTest, CountdownEndsInTheInterstitial) {
  struct Case {
    bool bomb;
    bool watched;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(std::string(c.bomb ? "bomb" : "time") + (c.watched ? " watched" : " skipped"));
    ContinueWorld w;
    w.Start(4);
    Outcome out;
    auto wnd = OpenKind(w, c.bomb, out);
    EXPECT_EQ(wnd->GetAdsPos(), 8);
    w.Seconds(9);
    EXPECT_TRUE(wnd->IsCounting());
    EXPECT_LT(wnd->LeftMs(), 1000.0f);
    auto* bar = dynamic_cast<ui::GProgressBar*>(Child(*wnd, "bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Max(), 10000.0f);
    EXPECT_EQ(bar->Value(), wnd->LeftMs());
    EXPECT_EQ(w.probe->Count(MsgId::ShowIntersVideo), 0);
    w.Seconds(1);
    EXPECT_EQ(w.probe->Count(MsgId::ShowIntersVideo), 1);
    EXPECT_FALSE(wnd->IsCounting());
    EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, ContinueWndBase::TickSound), 10);
    EXPECT_TRUE(wnd->IsCreated()) << "waits for the ad's answer";
    EXPECT_TRUE(out.calls.empty());
    w.probe->AnswerKept(c.watched);
    w.Seconds(4);
    EXPECT_FALSE(wnd->IsCreated());
    EXPECT_EQ(out.calls, std::vector<bool>{!c.watched});
    EXPECT_EQ(w.probe->Count(MsgId::ShowIntersVideo), 1);
  }
}

// A continue bought while the interstitial is out stands, whatever the ad says later.
TEST(ContinueWndTest, LateInterstitialAnswerAfterAContinueChangesNothing) {
  ContinueWorld w;
  w.Start(4);
  Outcome out;
  auto wnd = OpenKind(w, true, out);
  w.Seconds(10.2);
  ASSERT_EQ(w.probe->Count(MsgId::ShowIntersVideo), 1);
  wnd->OnFree();
  w.probe->AnswerKept(false);
  w.Seconds(2);
  EXPECT_EQ(out.calls, std::vector<bool>{false});
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, ContinueWndBase::SuccessSound), 1);
}

// The free continue is offered once per window kind, ever: a new window object of the same
// kind shows the video button instead and refuses a free continue.
TEST(ContinueWndTest, FreeContinueOncePerKind) {
  ContinueWorld w;
  w.Start(4);
  Outcome first;
  auto bomb = OpenKind(w, true, first);
  ASSERT_TRUE(bomb->FirstFree());
  EXPECT_TRUE(Child(*bomb, "_FreeBtn")->IsVisible());
  EXPECT_FALSE(Child(*bomb, "_LookAdsBtn")->IsVisible());
  w.TapCentre(*Child(*bomb, "_FreeBtn"));
  EXPECT_FALSE(bomb->GaveUp());
  EXPECT_FALSE(bomb->IsCanTouch());
  w.Seconds(2);
  EXPECT_FALSE(bomb->IsCreated());
  EXPECT_EQ(first.calls, std::vector<bool>{false});
  EXPECT_EQ(PlayerPrefsMgr::GetInt(std::string(PrefKeys::ContinueBomWnd2Key), 0), 1);
  EXPECT_EQ(w.probe->Ints(MsgId::CompleteTask), std::vector<int>{KuvTask::LJ_Continue});
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, ContinueWndBase::SuccessSound), 1);

  Outcome second;
  auto again = OpenKind(w, true, second);
  EXPECT_FALSE(again->FirstFree());
  EXPECT_FALSE(Child(*again, "_FreeBtn")->IsVisible());
  EXPECT_TRUE(Child(*again, "_LookAdsBtn")->IsVisible());
  again->OnFree();
  EXPECT_TRUE(again->GaveUp());
  EXPECT_TRUE(again->IsCounting());

  // The time-up kind keeps its own free continue.
  Outcome time;
  auto timeWnd = OpenKind(w, false, time);
  EXPECT_TRUE(timeWnd->FirstFree());
  EXPECT_TRUE(Child(*timeWnd, "_FreeBtn")->IsVisible());
}

// The video button continues only when the video was watched.
TEST(ContinueWndTest, VideoContinueNeedsAWatchedVideo) {
  ContinueWorld w;
  w.Start(4);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::ContinueBomWnd2Key), 1);
  Outcome out;
  auto wnd = OpenKind(w, true, out);
  ui::GObject* look = Child(*wnd, "_LookAdsBtn");
  ASSERT_TRUE(look->IsVisible());
  w.probe->videoWatched = false;
  w.TapCentre(*look);
  EXPECT_EQ(w.probe->videos, 1);
  EXPECT_TRUE(wnd->GaveUp());
  EXPECT_TRUE(wnd->IsCounting());
  w.probe->videoWatched = true;
  w.TapCentre(*look);
  EXPECT_FALSE(wnd->GaveUp());
  w.Seconds(2);
  EXPECT_EQ(out.calls, std::vector<bool>{false});
}

// Short of 120 coins the coin button opens the shop and takes nothing; the time-up count waits
// while the shop is open. With 500 coins it takes 120 and continues.
TEST(ContinueWndTest, CoinContinue) {
  ContinueWorld w;
  w.Start(4);
  ASSERT_EQ(MsgBus::GetCoin(), 100);
  Outcome out;
  auto wnd = OpenKind(w, false, out);
  ui::GObject* coin = Child(*wnd, "_CoinContinueBtn");
  EXPECT_EQ(coin->Text(), "120");
  w.TapCentre(*coin);
  w.Frames(1);
  ASSERT_NE(w.coins->Shop(), nullptr);
  EXPECT_TRUE(w.coins->Shop()->IsShowing());
  EXPECT_EQ(MsgBus::GetCoin(), 100);
  EXPECT_TRUE(wnd->GaveUp());
  const float held = wnd->LeftMs();
  w.Seconds(3);
  EXPECT_EQ(wnd->LeftMs(), held);

  // A shop closed without a purchase offers free coins next; the count waits for that too.
  MsgBus::PostNil(MsgId::CloseShop);
  w.Seconds(0.5);
  ASSERT_NE(w.coins->FreeCoinsWindow(), nullptr);
  const float heldAgain = wnd->LeftMs();
  w.Seconds(1);
  EXPECT_EQ(wnd->LeftMs(), heldAgain);
  w.coins->FreeCoinsWindow()->Close();
  w.Seconds(1);
  ASSERT_FALSE(MsgBus::PostNil(MsgId::OpendShop)->AsBool());
  EXPECT_LT(wnd->LeftMs(), heldAgain);
  MsgBus::PostInt(MsgId::InCome, 400);
  ASSERT_EQ(MsgBus::GetCoin(), 500);
  w.TapCentre(*coin);
  EXPECT_EQ(MsgBus::GetCoin(), 380);
  EXPECT_FALSE(wnd->GaveUp());
  EXPECT_EQ(Child(*wnd, "_SuccessLab")->Text(), LocaleText::Get("购买成功!").value_or("?"));
  w.Seconds(5);
  EXPECT_EQ(out.calls, std::vector<bool>{false});
}

// The bomb count does not wait for the shop.
TEST(ContinueWndTest, BombCountRunsWhileTheShopIsOpen) {
  ContinueWorld w;
  w.Start(4);
  Outcome out;
  auto wnd = OpenKind(w, true, out);
  w.TapCentre(*Child(*wnd, "_CoinContinueBtn"));
  w.Frames(1);
  ASSERT_TRUE(MsgBus::PostNil(MsgId::OpendShop)->AsBool());
  const float before = wnd->LeftMs();
  w.Seconds(1);
  EXPECT_LT(wnd->LeftMs(), before);
}

// A time-up continue flies five stars onto "djsBar": the k-th landing shows k fifths of the
// extra time (half the level time); touches stay blocked until the fifth, then the window
// closes as a continue.
TEST(ContinueWndTest, FiveTimeStarsFillTheCountdownBar) {
  ContinueWorld w;
  w.Start(4);
  ui::GObject* djs = w.DjsBar();
  ASSERT_NE(djs, nullptr);
  Outcome out;
  auto wnd = OpenKind(w, false, out, 100000);
  auto* time = static_cast<ContinueWnd*>(wnd.get());
  EXPECT_EQ(time->ExtraTimeMs(), 50000);
  wnd->OnFree();
  EXPECT_EQ(wnd->GetAdsPos(), 4);
  std::vector<std::string> titles;
  std::vector<int> arrivals;
  for (int f = 0; f < 8 * ContinueWorld::kFps && wnd->IsCreated(); ++f) {
    w.Frames(1);
    if (time->StarsArrived() > static_cast<int>(arrivals.size())) {
      arrivals.push_back(time->StarsArrived());
      titles.push_back(djs->Text());
      if (time->StarsArrived() < ContinueWnd::StarCount) {
        EXPECT_FALSE(wnd->IsCanTouch());
      }
    }
  }
  EXPECT_EQ(arrivals, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(titles, (std::vector<std::string>{"00:10", "00:20", "00:30", "00:40", "00:50"}));
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, ContinueWnd::StarSound), 5);
  EXPECT_FALSE(wnd->IsCreated());
  EXPECT_EQ(out.calls, std::vector<bool>{false});
}

// Closing by the close button gives up; the callback runs once.
TEST(ContinueWndTest, CloseButtonGivesUp) {
  ContinueWorld w;
  w.Start(4);
  Outcome out;
  auto wnd = OpenKind(w, false, out);
  ASSERT_NE(wnd->CloseButton(), nullptr);
  w.TapCentre(*wnd->CloseButton());
  w.TapCentre(*wnd->CloseButton());
  w.Seconds(1);
  EXPECT_FALSE(wnd->IsCreated());
  EXPECT_EQ(out.calls, std::vector<bool>{true});
  EXPECT_EQ(PlayerPrefsMgr::GetInt(std::string(PrefKeys::ContinueWnd2Key), 0), 0);
}

// The module keeps one window object per kind: each open starts afresh and reports to the
// callback of its own Setup.
TEST(ContinueWndTest, ReopenedWindowStartsAfresh) {
  ContinueWorld w;
  w.Start(4);
  Outcome first;
  ContinueBomWnd wnd;
  wnd.Setup(first.Callback());
  wnd.Open();
  w.Seconds(10.5);
  w.probe->AnswerKept(false);
  w.Seconds(1);
  ASSERT_FALSE(wnd.IsCreated());
  Outcome second;
  wnd.Setup(second.Callback());
  wnd.Open();
  w.Seconds(0.5);
  EXPECT_TRUE(wnd.IsCounting());
  EXPECT_TRUE(wnd.GaveUp());
  EXPECT_GT(wnd.LeftMs(), 9000.0f);
  wnd.OnFree();
  w.Seconds(2);
  EXPECT_EQ(first.calls, std::vector<bool>{true});
  EXPECT_EQ(second.calls, std::vector<bool>{false});
}

TEST(TimesStarTest, FlightSecondsFollowTheDistance) {
  struct Case {
    float distance;
    int width;
    float seconds;
  };
  for (const Case c : {Case{570, 720, 1.0f}, Case{1140, 720, 2.0f}, Case{50, 720, 0.3f}, Case{5000, 720, 3.05f},
                       Case{100, 150, 3.05f}, Case{930, 1080, 1.0f}}) {
    SCOPED_TRACE(std::to_string(c.distance) + " on " + std::to_string(c.width));
    EXPECT_FLOAT_EQ(TimesStar::FlightSeconds(c.distance, c.width), c.seconds);
  }
}

}  // namespace
}  // namespace pl
