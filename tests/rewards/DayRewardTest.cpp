// The day gift: once a calendar day and never in the first run, amounts by the claim count,
// paid however the window closes.
#include "rewards/DayRewardModule.h"

#include <gtest/gtest.h>

#include "framework/locale/LocaleText.h"
#include "framework/store/PrefKeys.h"
#include "rewards/DayRewardWnd.h"
#include "tests/rewards/RewardsWorld.h"

namespace pl {
namespace {

using test::RewardsWorld;

// Asks for the gift window over the message bus, taps its buttons and checks the coins and the
// stored claim count and day. The claim count decides the amount, while the stored day and the
// first login day decide whether the window opens at all. FirstLoginDay is static and outlives a
// test, so the constructor resets it each time.
class DayRewardTest : public ::testing::Test {
protected:
  DayRewardTest() { CoinMgr::FirstLoginDay = 0; }  // a later run than the first
  DayRewardModule& Module() { return *w.main->Hub()->Find<DayRewardModule>(); }
  DayRewardWnd* OpenedWindow() {
    MsgBus::PostNil(MsgId::OpenDayRewardWnd);
    w.Seconds(1);
    DayRewardWnd* wnd = Module().Window();
    return wnd && wnd->IsShowing() ? wnd : nullptr;
  }
  void Tap(DayRewardWnd& wnd, const char* path) {
    ui::GObject* b = RewardsWorld::At(wnd.GetView(), path);
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_NE(b, nullptr) << path;
    w.TapCentre(*b);
    w.Seconds(3);
  }
  static std::string Formatted(const char* key, const std::string& value) {
    std::string text = LocaleText::Get(key).value_or("?");
    // Without the placeholder, find returns npos and replace throws, so a missing text cannot pass
    // as a match.
    return text.replace(text.find("{0}"), 3, value);
  }
  // Openings are counted by the sound they play.
  int OpenCount() const { return w.probe->CountText(MsgId::PlayClipSound, "通用-礼包奖励"); }
  RewardsWorld w;
};

TEST_F(DayRewardTest, AmountsFollowTheClaimCountAndTheFourthGiftPaysFifty) {
  struct Case {
    int claims;
    int paid;
    std::string tomorrow;
  };
  const Case cases[] = {
      {0, 50, Formatted("明天可领{0}金币", "60")},
      {2, 70, LocaleText::Get("明天超级大奖励").value_or("?")},
      {3, 50, Formatted("明天可领{0}金币", "60")},
  };
  int balance = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.claims);
    // Setting the count directly skips the days between. Counts 0 and 3 give the same amounts, so
    // the cycle is three gifts long.
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::DayRewardWndKey), c.claims);
    DayRewardWnd* wnd = OpenedWindow();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(RewardsWorld::At(wnd->GetView(), "_DescLabel")->Text(), c.tomorrow);
    EXPECT_EQ(RewardsWorld::At(wnd->GetView(), "_ClaimBtn")->Text(), std::to_string(c.paid));
    Tap(*wnd, "_ClaimBtn");
    balance += c.paid;
    EXPECT_EQ(w.Coins(), balance);
    EXPECT_EQ(RewardsWorld::Pref(PrefKeys::DayRewardWndKey), c.claims + 1);
    // Only one gift is paid per day, so the next case needs a new one.
    w.NextDay();
  }
}

TEST_F(DayRewardTest, OpensOncePerDayAndTheCloseButtonStillPays) {
  ASSERT_NE(OpenedWindow(), nullptr);
  MsgBus::PostNil(MsgId::OpenDayRewardWnd);
  w.Seconds(1);
  EXPECT_EQ(OpenCount(), 1) << "the second post of the day opens nothing";

  Tap(*Module().Window(), "_BtmPanel/_CloseBtn");
  EXPECT_EQ(w.Coins(), 150) << "closing takes the free amount";
  EXPECT_EQ(RewardsWorld::Pref(PrefKeys::DayRewardWndDayTime), 100);
  EXPECT_EQ(OpenedWindow(), nullptr) << "claimed today";

  // The claim was on day 100 and this is day 98. The day must be later than the stored one, not
  // just different; the 3 days added below lead to day 101.
  w.t.app->clock().Advance(-86400 * 2);
  EXPECT_EQ(OpenedWindow(), nullptr) << "a clock set back pays no day twice";
  w.t.app->clock().Advance(86400 * 3);
  DayRewardWnd* next = OpenedWindow();
  ASSERT_NE(next, nullptr) << "the next day";
  Tap(*next, "_LookAdsBtn");
  // The second gift is 60, and the video pays four times that, 240.
  EXPECT_EQ(w.Coins(), 150 + 240) << "the second gift with a video";
}

TEST_F(DayRewardTest, TheFirstRunOffersNoDayGift) {
  // Day 100 is the world's current day, so this counts as the first run.
  CoinMgr::FirstLoginDay = 100;
  EXPECT_EQ(OpenedWindow(), nullptr);
  MsgBus::PostNil(MsgId::OpenMain);
  w.Seconds(1);
  EXPECT_EQ(Module().Window(), nullptr);
}

TEST_F(DayRewardTest, HomeOffersTheGiftOfTheDay) {
  MsgBus::PostNil(MsgId::OpenMain);
  w.Seconds(1);
  ASSERT_NE(Module().Window(), nullptr);
  EXPECT_TRUE(Module().Window()->IsShowing());
}

}  // namespace
}  // namespace pl
