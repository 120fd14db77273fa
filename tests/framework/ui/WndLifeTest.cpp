// Window life cycle: open, close by button and by blank, touch blocking, show/hide pairs,
// coin pulses, and the manager's stack, banner, click-sound and idle rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/framework/ui/WndTestSupport.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/ui/PopInAnim.h"
#include "framework/ui/UIUtil.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GLoader.h"
#include "ui/Transition.h"

namespace pl::test {
namespace {

// Opens small test windows, lets engine time run frame by frame and checks what is left on screen,
// in the manager's list and in the hook counters. A wait after Open, Close or a click must outlast
// the transition or delay in question, because the state changes only when that ends. Except for
// the TopWindow table, the tests build a WndWorld first and declare their windows after it, so the
// windows are destroyed before the app. The manager rules with long times call OnUpdate directly
// with milliseconds instead of running frames.
TEST(WndLife, OpenBindsChildrenAndCloseDisposes) {
  // The answer must be in place before Open, as the coin button takes its first title from it.
  WndWorld w([](PostProbe& p) { p.Reply(MsgId::GetCoin, [] { return MsgRstInt::Create(100); }); });
  TestWnd wnd("PlainWnd");
  wnd.Open();
  ASSERT_TRUE(wnd.IsShowing());
  EXPECT_EQ(wnd.GetView()->Parent(), w.Mgr().Catcher());
  EXPECT_EQ(wnd.GetView()->EffectiveLayer(), ScreenInfo::WndLayer);
  ASSERT_NE(wnd.CloseButton(), nullptr);
  ASSERT_NE(wnd.TitleField(), nullptr);
  ASSERT_NE(wnd.CoinButton(), nullptr);
  EXPECT_EQ(wnd.CoinButton()->Title(), "100");
  EXPECT_FALSE(wnd.IsCanTouch());  // coming in: taps wait for the show transition
  EXPECT_EQ(w.Mgr().Windows(), std::vector<IWnd*>{&wnd});
  // 0.4 s makes 24 frames, enough for the 0.3 s show transition to finish and release the touches.
  w.Seconds(0.4);
  EXPECT_TRUE(wnd.IsCanTouch());

  wnd.Close();
  EXPECT_FALSE(wnd.IsCanTouch());  // closing: the occluder swallows touches
  // The view lives on until the hide transition ends, so the counter and IsCreated are read only
  // after these 30 frames.
  w.Seconds(0.5);
  EXPECT_EQ(wnd.closes, 1);
  EXPECT_FALSE(wnd.IsCreated());
  EXPECT_TRUE(w.Mgr().Windows().empty());
  wnd.Close();  // not created: nothing happens
  EXPECT_EQ(wnd.closes, 1);

  wnd.Open();  // a fresh view, bound again
  EXPECT_TRUE(wnd.IsShowing());
  EXPECT_NE(wnd.CloseButton(), nullptr);
}

// A window that blocks touches for its own reasons stays blocked when its show transition ends.
TEST(WndLife, AWindowsOwnBlockOutlastsTheShowTransition) {
  WndWorld w;
  TestWnd wnd("PlainWnd");
  wnd.Open();
  // The block is taken while the show transition still holds its own, so the two overlap and the
  // end of one must not release the other.
  wnd.BlockTouch();
  w.Seconds(0.4);
  // This proves that the transition is over, so the block seen next can only be the window's own.
  EXPECT_EQ(wnd.shown, 1);
  EXPECT_FALSE(wnd.IsCanTouch());
  wnd.UnblockTouch();
  EXPECT_TRUE(wnd.IsCanTouch());
}

TEST(WndLife, SecondCloseClickWithinTheDelayClosesOnce) {
  WndWorld w;
  TestWnd wnd("PlainWnd");
  wnd.Open();
  w.Seconds(0.4);  // show transition over
  ui::GButton* close = wnd.CloseButton();
  ASSERT_NE(close, nullptr);
  // The click itself closes nothing. It marks the close as pending, and the hide starts after a
  // short delay.
  w.TapCentre(*close);
  EXPECT_TRUE(wnd.IsClosePending());
  w.Seconds(0.1);
  // The finger now lands on the occluder, and a click from code finds the close pending.
  w.TapCentre(*close);
  ui::EventContext ctx;
  wnd.OnCloseClick(ctx);
  // Together with the 6 frames above, these 7 put the first click about 0.22 s back. Had the
  // second click restarted the delay, it would be only 0.12 s old here and the close still
  // pending.
  w.Seconds(0.12);
  EXPECT_FALSE(wnd.IsClosePending());
  w.Seconds(0.5);
  EXPECT_EQ(wnd.closes, 1);
  EXPECT_FALSE(wnd.IsCreated());
}

TEST(WndLife, TouchesOnAClosingWindowAreSwallowed) {
  WndWorld w;
  TestWnd wnd("PlainWnd");
  wnd.Open();
  w.Seconds(0.4);
  int clicks = 0;
  wnd.CoinButton()->OnClick([&](ui::EventContext&) { ++clicks; });
  w.TapCentre(*wnd.CoinButton());
  EXPECT_EQ(clicks, 1);
  wnd.Close();
  // No frame runs between Close and this tap, so the touch block has to be in force when Close
  // returns.
  w.TapCentre(*wnd.CoinButton());
  EXPECT_EQ(clicks, 1);
}

TEST(WndLife, BlankClosesUnlessTurnedOff) {
  struct NoBlank : TestWnd {
    NoBlank() : TestWnd("PlainWnd") {}
    bool BlankCloses() const override { return false; }
  };
  WndWorld w;
  TestWnd plain("PlainWnd");
  NoBlank sticky;
  // The cast gives the braced list a single element type, without which it would not compile. The
  // sticky window goes first and stays open, so the second tap also shows that a blank tap on the
  // upper window leaves the one below alone.
  for (TestWnd* wnd : {static_cast<TestWnd*>(&sticky), &plain}) {
    wnd->Open();
    w.Seconds(0.4);
    w.Tap(20, 20);  // the panel's "_Blank" covers the screen
    w.Seconds(0.5);
  }
  EXPECT_EQ(plain.closes, 1);
  EXPECT_EQ(sticky.closes, 0);
  EXPECT_TRUE(sticky.IsShowing());
}

TEST(WndLife, OnlyLeftInOpensWithoutShowAndClosesWithDownOut) {
  WndWorld w;
  TestWnd wnd("LeftOnly");
  wnd.Open();
  // The random index is 0 and "up_in" is absent: shown at once.
  EXPECT_EQ(wnd.Transitions().index, 0);
  EXPECT_EQ(wnd.shown, 1);
  // Fetched before Close, while the view surely exists. OnClose must wait for this transition even
  // though the window had none for showing.
  ui::Transition* out = wnd.GetView()->GetTransition("down_out");
  wnd.Close();
  EXPECT_TRUE(out->IsPlaying());
  EXPECT_EQ(wnd.closes, 0);
  w.Seconds(0.5);
  EXPECT_EQ(wnd.closes, 1);
}

TEST(WndLife, CloseCallbackRunsAfterOnClose) {
  WndWorld w;
  TestWnd wnd("PlainWnd");
  wnd.Open();
  // Starting at -1 tells the failures apart: -1 means the callback did not run, 0 that it ran
  // before OnClose.
  int closesSeen = -1;
  wnd.Close([&] { closesSeen = wnd.closes; });
  w.Seconds(0.5);
  EXPECT_EQ(closesSeen, 1);
}

// Opened again while it hides, the window stays (the pending hide is cancelled and takes
// touches again); two closes during one hide both call back once it is gone.
TEST(WndLife, ReopenDuringTheHideCancelsItAndEveryCloseCallbackRuns) {
  WndWorld w;
  TestWnd wnd("PlainWnd");
  wnd.Open();
  w.Seconds(0.4);
  int first = 0;
  wnd.Close([&] { ++first; });
  w.Seconds(0.1);
  wnd.Open();
  // A full second is longer than the hide would have taken, so a close that was merely postponed
  // would show up here.
  w.Seconds(1);
  EXPECT_TRUE(wnd.IsShowing());
  EXPECT_TRUE(wnd.IsCanTouch());
  EXPECT_EQ(wnd.closes, 0);
  EXPECT_EQ(first, 0) << "a cancelled close does not report a closing";

  int a = 0, b = 0;
  wnd.Close([&] { ++a; });
  w.Seconds(0.1);
  // This close joins the hide already running. Both callbacks are kept, but OnClose still runs
  // once.
  wnd.Close([&] { ++b; });
  w.Seconds(1);
  EXPECT_FALSE(wnd.IsCreated());
  EXPECT_EQ(wnd.closes, 1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

TEST(WndLife, CoinPulseOnSmallChangesOnly) {
  struct Case {
    int from, to;
    bool pulses;
  };
  // The cases fit a signed difference below 10: 100 to 109 gives 9 and pulses, 100 to 110 gives 10
  // and does not. A drop from 100 to 90 gives -10 and pulses too, so the sign matters.
  for (const Case c : {Case{100, 105, true}, Case{100, 150, false}, Case{100, 90, true}, Case{100, 109, true},
                       Case{100, 110, false}}) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    WndWorld w([&](PostProbe& p) { p.Reply(MsgId::GetCoin, [&] { return MsgRstInt::Create(c.from); }); });
    TestWnd wnd("PlainWnd");
    wnd.Open();
    MsgBus::PostInt(MsgId::RefashCoin, c.to);
    EXPECT_EQ(wnd.CoinButton()->Title(), std::to_string(c.to));
    EXPECT_EQ(wnd.LastCoin(), c.to);
    // Three frames catch the icon while it is enlarged. The title above changes without waiting
    // for a frame, pulse or not.
    w.Seconds(0.05);
    ui::GObject* icon = wnd.CoinIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->ScaleX() > 1.2f, c.pulses) << icon->ScaleX();
    w.Seconds(0.3);
    EXPECT_FLOAT_EQ(icon->ScaleX(), 1.0f);
  }
}

TEST(WndLife, ShowBringsToFrontAndHideKeepsListed) {
  WndWorld w;
  TestWnd a("PlainWnd"), b("LeftOnly");
  a.Open();
  b.Open();
  EXPECT_EQ(w.Mgr().Windows(), (std::vector<IWnd*>{&a, &b}));
  a.Open();  // already open: shown again and on top
  EXPECT_EQ(w.Mgr().Windows(), (std::vector<IWnd*>{&b, &a}));
  // Child 1 is the upper of the two views, so the drawing order has to follow the order of the
  // manager's list.
  EXPECT_EQ(w.Mgr().Catcher()->GetChildAt(1), a.GetView());
  // Unlike Close, Hide keeps both the view and the entry in the list, so code walking the list
  // must expect hidden windows.
  a.Hide();
  EXPECT_FALSE(a.IsShowing());
  EXPECT_TRUE(a.IsCreated());
  EXPECT_EQ(w.Mgr().Windows().size(), 2u);
}

TEST(WndLife, MissingComponentLeavesNoView) {
  WndWorld w;
  TestWnd wnd("NoSuchWnd");
  wnd.Open();
  EXPECT_FALSE(wnd.IsCreated());
  EXPECT_EQ(wnd.GetView(), nullptr);
  EXPECT_TRUE(w.Mgr().Windows().empty());
  // With no view there is nothing to hide, so Close must return without running OnClose.
  wnd.Close();
  EXPECT_EQ(wnd.closes, 0);
}

TEST(WndLife, BackgroundFollowsTheSelectedTheme) {
  WndWorld w;
  auto& packages = w.Root().Packages();
  // The position of the 4 selects the theme, and package names count from 1: index 1 here gives
  // zt_bj_2, index 0 in the next list gives zt_bj_1. It is stored before Open because the window
  // reads it while opening.
  PlayerPrefsMgr::SetString("BgThemeKey", "[1,4,1]");
  TestWnd wnd("BgWnd");
  wnd.Open();
  ASSERT_NE(wnd.BgLoader(), nullptr);
  ASSERT_NE(wnd.BgController(), nullptr);
  EXPECT_EQ(wnd.BgLoader()->URL(), "ui://zt_bj_2/zt_bj_2");
  EXPECT_EQ(wnd.BgController()->SelectedIndex(), 0);
  EXPECT_TRUE(packages.IsLoaded("zt_bj_2"));

  PlayerPrefsMgr::SetString("BgThemeKey", "[4,1,1]");
  // Storing the setting does not touch an open window; this post makes it read the list again.
  MsgBus::PostNil(MsgId::RefashBg);
  EXPECT_EQ(wnd.BgLoader()->URL(), "ui://zt_bj_1/zt_bj_1");
  EXPECT_EQ(wnd.BgController()->SelectedIndex(), 1);  // the default background
  EXPECT_TRUE(packages.IsLoaded("zt_bj_1"));
  EXPECT_FALSE(packages.IsLoaded("zt_bj_2"));  // only the selected one stays loaded

  PlayerPrefsMgr::SetString("BgThemeKey", "[4,");  // damaged: logged, nothing changes
  MsgBus::PostNil(MsgId::RefashBg);
  EXPECT_EQ(wnd.BgLoader()->URL(), "ui://zt_bj_1/zt_bj_1");
}

TEST(UIUtil, RandomOrderIsAPermutationInASharedList) {
  WndWorld w;
  const std::vector<int>& order = UIUtil::RandomOrder(8);
  // Sorting needs a copy, since the result refers to a list shared by all calls. The next call
  // refills it, which is why order has 3 entries afterwards. A caller that needs its order for
  // longer must copy it as well.
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  const std::vector<int>& again = UIUtil::RandomOrder(3);
  EXPECT_EQ(&again, &order);
  EXPECT_EQ(order.size(), 3u);
  EXPECT_TRUE(UIUtil::RandomOrder(0).empty());
}

TEST(PopInAnim, ItemsGrowInTurnAndEndUpright) {
  WndWorld w;
  std::vector<std::unique_ptr<ui::GComponent>> owned;
  std::vector<ui::GComponent*> items;
  for (int i = 0; i < 12; ++i) {
    owned.push_back(std::make_unique<ui::GComponent>());
    items.push_back(owned.back().get());
  }
  PopInAnim::Show(items, 0.2f);
  // All items are hidden at once, before any frame runs, so none flashes at full size while
  // waiting its turn.
  for (auto* item : items) EXPECT_EQ(item->ScaleX(), 0.0f);
  w.Seconds(0.3);  // the first has started, the last waits 0.2 + 11 x 0.15 s
  EXPECT_GT(items.front()->ScaleX(), 0.0f);
  EXPECT_EQ(items.back()->ScaleX(), 0.0f);
  // This reaches 2.9 s in total. The last item starts at 1.85 s, which leaves it about a second to
  // finish.
  w.Seconds(2.6);
  for (auto* item : items) {
    EXPECT_FLOAT_EQ(item->ScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(item->Rotation(), 0.0f);
  }
}

// Stand-in windows for the stack rules: no view, just the two answers TopWindow reads.
class FakeWnd : public IWnd, public IAdsPos {
public:
  FakeWnd(bool showing, std::uint8_t ads) : showing_(showing), ads_(ads) {}
  bool IsShowing() const override { return showing_; }
  std::string ComponentName() const override { return "Fake"; }
  ui::GComponent* GetView() const override { return nullptr; }
  void RefreshCoin(int) override {}
  void RefreshBg() override {}
  void RefreshLanguage() override {}
  std::uint8_t GetAdsPos() const override { return ads_; }

private:
  bool showing_;
  std::uint8_t ads_;
};

// The search goes down from the top, passing over hidden windows and those that answer 255, and
// falls back to the bottom window if none qualifies. With 6, a hidden window and 255 from bottom
// to top, it ends at index 0.
TEST(WndMgrRules, TopWindow) {
  struct Case {
    const char* what;
    std::vector<std::pair<bool, int>> stack;  // bottom to top: showing, banner wish
    int top;                                  // index, -1 none
  };
  const std::vector<Case> cases = {
      {"empty", {}, -1},
      {"showing top", {{true, 4}, {true, 0}}, 1},
      {"hidden top skipped", {{true, 4}, {false, 0}}, 0},
      {"only hidden: the bottom one", {{false, 4}, {false, 0}}, 0},
      {"255 passes to the window below", {{true, 6}, {true, 255}}, 0},
      {"255 passes over a hidden window", {{true, 6}, {false, 0}, {true, 255}}, 0},
      {"255 at the bottom is kept", {{true, 255}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WndMgr mgr;
    std::vector<std::unique_ptr<FakeWnd>> wnds;
    for (auto [showing, ads] : c.stack) {
      wnds.push_back(std::make_unique<FakeWnd>(showing, static_cast<std::uint8_t>(ads)));
      mgr.Add(wnds.back().get(), nullptr);
    }
    EXPECT_EQ(mgr.TopWindow(), c.top < 0 ? nullptr : wnds[static_cast<std::size_t>(c.top)].get());
  }
}

TEST(WndMgrRules, BannerWishEvery100MsFromTheTopWindow) {
  WndWorld w([](PostProbe& p) { p.Record<MsgInt>({MsgId::AdsPos}); });
  w.Mgr().OnUpdate(150);
  EXPECT_TRUE(w.probe->Of(MsgId::AdsPos).empty());  // no window: nothing posted
  TestWnd bottom("PlainWnd", 6), top("LeftOnly", 255);
  bottom.Open();
  top.Open();
  // The 150 ms without a window must leave no remainder: with 50 ms carried over, this step would
  // reach 110 and post too early. Counted afresh, 60 stays below 100 and the next 60 makes 120.
  w.Mgr().OnUpdate(60);
  EXPECT_TRUE(w.probe->Of(MsgId::AdsPos).empty());
  w.Mgr().OnUpdate(60);
  auto posts = w.probe->Of(MsgId::AdsPos);
  ASSERT_EQ(posts.size(), 1u);
  // The top window's 255 defers to the one below, so its 6 is what gets posted.
  EXPECT_EQ(posts[0].ints, std::vector<int>{6});
}

TEST(WndMgrRules, IdleReportsAfter30SecondsThenEvery2Point2) {
  WndWorld w([](PostProbe& p) { p.Record<MsgNil>({MsgId::NoClicksForLongTime}); });
  TestWnd wnd("PlainWnd");
  wnd.Open();
  auto count = [&] { return w.probe->Of(MsgId::NoClicksForLongTime).size(); };
  int idleEnds = 0;
  w.Mgr().SetIdleEndHook([&] { ++idleEnds; });
  w.Mgr().OnUpdate(30000);
  EXPECT_EQ(count(), 0u);
  // The limit has to be exceeded: exactly 30000 ms is still quiet, 30001 reports.
  w.Mgr().OnUpdate(1);
  EXPECT_EQ(count(), 1u);
  EXPECT_TRUE(w.Mgr().IdleReported());
  w.Mgr().OnUpdate(2199);
  EXPECT_EQ(count(), 1u);
  // 2199 + 2 = 2201 ms since the first report, just past the repeat interval of 2200.
  w.Mgr().OnUpdate(2);
  EXPECT_EQ(count(), 2u);
  // A touch on a window restarts the 30 s and ends the reported spell.
  w.Tap(20, 600);
  EXPECT_EQ(idleEnds, 1);
  EXPECT_FALSE(w.Mgr().IdleReported());
  // Without the restart, these 29 s would be far beyond the repeat interval and post again.
  w.Mgr().OnUpdate(29000);
  EXPECT_EQ(count(), 2u);
}

TEST(WndMgrRules, ClickSoundOnlyForClicksOnAWindow) {
  WndWorld w([](PostProbe& p) { p.Record<MsgStringInt>({MsgId::PlayClipSound}); });
  w.Tap(300, 300);  // no window
  EXPECT_TRUE(w.probe->Of(MsgId::PlayClipSound).empty());
  TestWnd wnd("PlainWnd");
  wnd.Open();
  // Touches are blocked during the show transition, so an earlier tap would not reach the button.
  w.Seconds(0.4);
  w.TapCentre(*wnd.CoinButton());
  auto sounds = w.probe->Of(MsgId::PlayClipSound);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].texts, std::vector<std::string>{WndMgr::ClickSound});
  EXPECT_EQ(sounds[0].ints, std::vector<int>{1});
}

TEST(WndMgrRules, BroadcastsReachEveryWindow) {
  WndWorld w;
  struct Counting : TestWnd {
    Counting() : TestWnd("LeftOnly") {}
    void RefreshLanguage() override { ++languages; }
    int languages = 0;
  };
  Counting a, b;
  a.Open();
  b.Open();
  // Read after both windows opened. It serves for b as well, because both went through the same
  // opening.
  const int before = a.languages;  // OnOpen refreshes once
  IMsgResult* r = MsgBus::PostNil(MsgId::ChangeLge);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->AsInt(), 1);
  EXPECT_EQ(a.languages, before + 1);
  EXPECT_EQ(b.languages, before + 1);
}

}  // namespace
}  // namespace pl::test
