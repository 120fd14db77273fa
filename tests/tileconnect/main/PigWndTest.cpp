/*
 * Drives the piggy bank window by simulated touches and checks what it pays, posts and shows. The
 * fixture stores a coin count, opens the window and waits for its bar; each test then presses
 * buttons, lets time run and reads the messages the probe recorded. A break is followed from the
 * press, through the coin flight, to the payment and the emptied piggy. Further tests cover a
 * piggy that is not full, an unfinished video, repeated presses and the ways to close.
 */
#include <gtest/gtest.h>

#include "framework/ui/ButtonFlashModule.h"
#include "tests/tileconnect/main/MainWorld.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/main/PigWnd.h"
#include "ui/GImage.h"
#include "ui/GProgressBar.h"

namespace pl {
namespace {

using test::MainWorld;
using test::Posted;

// A missing or differently typed "bgimg" also gives false, so the tests that expect no flash rely
// on the full-piggy test to prove that the image is there.
bool Flashing(const PigWnd& wnd) {
  auto* img = dynamic_cast<ui::GImage*>(MainWorld::At(&wnd, "bgimg"));
  return img && ButtonFlashModule::FindFlash(*img) != nullptr;
}

// -1 stands for a missing bar, which keeps it apart from the 0 of an emptied piggy.
float BarValue(const PigWnd& wnd) {
  auto* bar = dynamic_cast<ui::GProgressBar*>(MainWorld::At(&wnd, "_Bar"));
  return bar ? bar->Value() : -1;
}

// Members are destroyed in reverse order, so the window goes before the world it runs in; keep w
// declared above wnd.
class PigWndTest : public ::testing::Test {
protected:
  // The coins are stored before the window opens, so that it shows them from the start. It may be
  // called again while the window is still up, as the full-piggy test does.
  void Open(int coins) {
    MainWorld::SetPig(coins);
    wnd.Setup([this] { ++closes; });
    wnd.Open();
    w.Seconds(1.5);  // the bar has reached the coins
  }
  std::size_t Count(MsgId id) const { return w.probe->Of(id).size(); }

  MainWorld w;
  PigWnd wnd;
  int closes = 0;
};

TEST_F(PigWndTest, OpensWithTheCoinsAndWhatAVideoPays) {
  Open(1234);
  EXPECT_EQ(dynamic_cast<ui::GProgressBar*>(MainWorld::At(&wnd, "_Bar"))->Max(), 2000.0f);
  EXPECT_EQ(BarValue(wnd), 1234.0f);
  auto* look = dynamic_cast<ui::GComponent*>(MainWorld::At(&wnd, "_LookAdsBtn"));
  // A tenth of 1234 is 123.4, shown without the fraction.
  EXPECT_EQ(look->GetChild("_CoinLabel")->Text(), "123");
  EXPECT_NE(MainWorld::At(&wnd, "_DescLab")->Text().find("2000"), std::string::npos);
}

// Below the threshold neither button does anything: no video, no coins, no flash.
TEST_F(PigWndTest, BelowTheThresholdBothButtonsDoNothing) {
  // One coin short of 2000, the last value that must still be refused.
  Open(1999);
  EXPECT_EQ(MainWorld::Model(wnd, "_LookAdsBtn"), 1);
  EXPECT_EQ(MainWorld::Model(wnd, "_UseCoinBtn"), 1);
  EXPECT_FALSE(Flashing(wnd));
  EXPECT_TRUE(w.FingerOn(&wnd, "_LookAdsBtn"));
  EXPECT_TRUE(w.FingerOn(&wnd, "_UseCoinBtn"));
  // As long as the wait in the paying tests, so a payment wrongly started would have arrived by
  // now.
  w.Seconds(3);
  EXPECT_EQ(w.probe->videos, 0);
  EXPECT_EQ(Count(MsgId::InCome), 0u);
  EXPECT_EQ(KuvData::PigCoins(), 1999);
  EXPECT_TRUE(wnd.IsShowing());
}

// A full piggy breaks through either button once the coins have landed: the video pays a
// tenth, the coin button all of it; then it is empty and waits again.
TEST_F(PigWndTest, FullPiggyBreaksAfterTheFlight) {
  struct Case {
    const char* button;
    int coins;
    int paid;
    const char* reason;
  };
  for (const Case c : {Case{"_LookAdsBtn", 2000, 200, "金猪200"}, Case{"_UseCoinBtn", 2000, 2000, "金猪 花钱2000"}}) {
    SCOPED_TRACE(c.button);
    // Both cases share one world and window; without this the second would count the first one's
    // payment too.
    w.probe->posted.clear();
    Open(c.coins);
    EXPECT_EQ(MainWorld::Model(wnd, "_LookAdsBtn"), 0);
    EXPECT_EQ(MainWorld::Model(wnd, "_UseCoinBtn"), 0);
    EXPECT_TRUE(Flashing(wnd));

    EXPECT_TRUE(w.FingerOn(&wnd, c.button));
    EXPECT_EQ(Count(MsgId::InCome), 0u);  // the coins fly first
    EXPECT_TRUE(wnd.IsBreaking());
    w.Seconds(3);
    const auto income = w.probe->Of(MsgId::InCome);
    ASSERT_EQ(income.size(), 1u);
    EXPECT_EQ(income[0].ints, std::vector<int>{c.paid});
    bool logged = false, sound = false;
    // Other log lines may be posted as well, so one exact match among them is enough. The reason
    // ends in the amount paid, 200 or 2000.
    for (const Posted& p : w.probe->Of(MsgId::UmengLog))
      logged |= p.texts == std::vector<std::string>{"InCome", c.reason};
    for (const Posted& p : w.probe->Of(MsgId::PlayClipSound)) sound |= p.texts[0] == "通用-小金猪合成";
    EXPECT_TRUE(logged);
    EXPECT_TRUE(sound);
    const auto tasks = w.probe->Of(MsgId::CompleteTask);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].ints, (std::vector<int>{KuvTask::OpenPig, 1, 1}));
    EXPECT_EQ(KuvData::PigCoins(), 0);
    EXPECT_EQ(BarValue(wnd), 0.0f);
    EXPECT_EQ(MainWorld::Model(wnd, "_UseCoinBtn"), 1);
    EXPECT_FALSE(Flashing(wnd));
    EXPECT_TRUE(wnd.IsShowing());
    EXPECT_TRUE(wnd.IsCanTouch());
  }
}

TEST_F(PigWndTest, VideoNotWatchedToTheEndPaysNothing) {
  w.probe->videoWatched = false;
  Open(2000);
  EXPECT_TRUE(w.FingerOn(&wnd, "_LookAdsBtn"));
  w.Seconds(3);
  EXPECT_EQ(w.probe->videos, 1);
  EXPECT_EQ(Count(MsgId::InCome), 0u);
  EXPECT_EQ(KuvData::PigCoins(), 2000);
  EXPECT_FALSE(wnd.IsBreaking());
}

// A second press while the coins fly would pay the piggy twice.
TEST_F(PigWndTest, PressesDuringTheFlightPayOnce) {
  Open(2000);
  EXPECT_TRUE(w.FingerOn(&wnd, "_UseCoinBtn"));
  EXPECT_TRUE(w.FingerOn(&wnd, "_UseCoinBtn"));
  // Called directly, these presses get past any touch blocking, so the handlers themselves must
  // refuse while the coins fly.
  wnd.OnLookAds();
  wnd.OnUseCoin();
  w.Seconds(3);
  EXPECT_EQ(Count(MsgId::InCome), 1u);
  EXPECT_EQ(w.probe->videos, 0);
}

TEST_F(PigWndTest, BackdropDoesNotCloseCloseButtonRunsTheCallback) {
  Open(10);
  ASSERT_NE(wnd.BottomPanel(), nullptr);
  ui::GObject* blank = wnd.BottomPanel()->GetChild("_Blank");
  ASSERT_NE(blank, nullptr);
  // Began and ended at the same point a frame apart make a tap, aimed by raw position beside the
  // panel instead of at a named child.
  w.Touch(engine::BackendEvent::Kind::TouchBegan, {20, 1200});
  w.Frames(1);
  w.Touch(engine::BackendEvent::Kind::TouchEnded, {20, 1200});
  w.Seconds(1);
  EXPECT_TRUE(wnd.IsShowing());
  EXPECT_EQ(closes, 0);
  w.FingerOn(*wnd.CloseButton());
  w.Seconds(1);
  EXPECT_FALSE(wnd.IsCreated());
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace pl
