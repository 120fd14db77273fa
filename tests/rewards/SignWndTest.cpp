// The sign-in calendar through its buttons: the week walked day by day, a missed day, the
// doubled gifts, and the clock set back.
#include "rewards/SignWnd.h"

#include <gtest/gtest.h>

#include "framework/store/PrefKeys.h"
#include "tests/rewards/RewardsWorld.h"
#include "ui/Controller.h"

namespace pl {
namespace {

using test::RewardsWorld;

// Checks the streak rule first as a plain function of the last signed day, the stored index and
// today, then through the calendar window in a world whose clock the tests move. A claim stores
// the day number and a zero-based index, and those two values decide what the next opening offers.
// Opening is part of the rule too: on a day already paid the window does not show, and Open then
// returns null.
TEST(SignWndRule, DayIndexFollowsTheStoredDay) {
  struct Case {
    int last, stored, today, expected;
  };
  // The index moves on only when today is the stored day plus one: 100 to 101 with index 3 gives
  // 4, but 102 gives 0. After index 6 the week starts again at 0. Stored values outside the week,
  // such as 9 or -2, also give 0.
  for (const Case c : {Case{100, 3, 101, 4}, Case{100, 3, 102, 0}, Case{100, 6, 101, 0}, Case{100, 2, 100, 0},
                       Case{365, 2, 1, 0}, Case{0, 0, 1, 1}, Case{100, 9, 101, 0}, Case{100, -2, 101, 0}})
    EXPECT_EQ(SignWnd::DayIndexFor(c.last, c.stored, c.today), c.expected)
        << c.last << " " << c.stored << " " << c.today;
}

class SignWndTest : public ::testing::Test {
protected:
  // The window object can outlive its closing, so finding it is not enough; IsShowing tells a
  // fresh opening from a refused one.
  SignWnd* Open() {
    MsgBus::PostNil(MsgId::OpenSignWnd);
    w.Seconds(1.5);
    auto* s = dynamic_cast<SignWnd*>(w.Window(CoinMgr::RewardWnd::Sign));
    return s && s->IsShowing() ? s : nullptr;
  }
  // Four seconds let the gift fly, the coins land and the window close before the caller checks
  // anything.
  void Tap(SignWnd& s, const char* child) {
    ui::GObject* b = RewardsWorld::At(s.GetView(), child);
    ASSERT_NE(b, nullptr) << child;
    w.TapCentre(*b);
    w.Seconds(4);
  }
  // Gives -1 when the item or its controller is missing, so a missing part cannot pass as page 0.
  static int Page(SignWnd& s, int item, const char* controller) {
    auto* c = dynamic_cast<ui::GComponent*>(RewardsWorld::At(s.GetView(), "item" + std::to_string(item)));
    ui::Controller* ctl = c ? c->GetController(controller) : nullptr;
    return ctl ? ctl->SelectedIndex() : -1;
  }
  RewardsWorld w;  // 2027-04-10 is day 100
};

TEST_F(SignWndTest, DaysInARowWalkTheWeekAndAMissedDayStartsAgainAtDayOne) {
  SignWnd* s = Open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->DayIndex(), 0);
  EXPECT_EQ(Page(*s, 0, "_ToDayModel"), 1);
  Tap(*s, "_ClaimBtn");
  // The starting 100 plus the 50 coins of day 1.
  EXPECT_EQ(w.Coins(), 150);
  EXPECT_FALSE(s->IsCreated()) << "the window closes when the coins land";
  EXPECT_EQ(RewardsWorld::Pref(PrefKeys::SignDay), 100);
  EXPECT_EQ(RewardsWorld::Pref(PrefKeys::DayIndex), 0);

  w.NextDay();
  s = Open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->DayIndex(), 1);
  EXPECT_EQ(Page(*s, 0, "_SelectItem"), 1) << "day 1 shows as claimed";
  Tap(*s, "_ClaimBtn");
  EXPECT_EQ(RewardsWorld::Pref(PrefKeys::Tip_Num, 3), 4) << "day 2 is a hint";
  EXPECT_EQ(w.Coins(), 150);

  // From day 101 to day 103 the gap is two, so the index falls back to 0 and the claimed marks are
  // cleared.
  w.NextDay(2);  // a day skipped
  s = Open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->DayIndex(), 0);
  EXPECT_EQ(Page(*s, 0, "_ToDayModel"), 1);
  EXPECT_EQ(Page(*s, 0, "_SelectItem"), 0);
  EXPECT_EQ(Page(*s, 1, "_SelectItem"), 0);
  Tap(*s, "_ClaimBtn");
  EXPECT_EQ(w.Coins(), 200) << "day 1 again: 50 coins";
}

TEST_F(SignWndTest, NoSecondGiftOnTheSameDayNorAfterTheClockIsSetBack) {
  SignWnd* s = Open();
  ASSERT_NE(s, nullptr);
  Tap(*s, "_ClaimBtn");
  ASSERT_EQ(w.Coins(), 150);
  EXPECT_EQ(Open(), nullptr) << "signed today";

  w.NextDay();
  s = Open();
  ASSERT_NE(s, nullptr);
  Tap(*s, "_ClaimBtn");  // day 2, a hint, stored on day 101
  ASSERT_EQ(RewardsWorld::Pref(PrefKeys::SignDay), 101);

  w.t.app->clock().Advance(-86400);  // back to day 100, where day 101 would look like the next day
  EXPECT_EQ(Open(), nullptr) << "the clock is behind the latest paid day";
  w.t.app->clock().Advance(-86400 * 3);
  EXPECT_EQ(Open(), nullptr);
  EXPECT_EQ(RewardsWorld::Pref(PrefKeys::SignDay), 101) << "stored state untouched";
  EXPECT_EQ(RewardsWorld::Pref(PrefKeys::DayIndex), 1);

  // The clock stood at day 97, so five days on is 102, one after the stored 101; index 1 becomes
  // 2.
  w.t.app->clock().Advance(86400 * 5);  // the real next day: the streak goes on
  s = Open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->DayIndex(), 2);
}

TEST_F(SignWndTest, VideoDoublesTheCoinsOfDayOneAndTheShufflesOfDaySeven) {
  SignWnd* s = Open();
  ASSERT_NE(s, nullptr);
  Tap(*s, "_LookAdsBtn");
  EXPECT_EQ(w.probe->videos, 1);
  // 50 coins doubled make 100, on top of the starting 100; the income log carries the doubled sum.
  EXPECT_EQ(w.Coins(), 200);
  EXPECT_NE(w.probe->Count("UmengLog InCome 签到:100"), 0);

  // Day 6 was claimed yesterday: today is day 7.
  w.NextDay();
  // The signed day is still 100 from the claim above and today is 101, so only the index has to
  // change: 5 + 1 gives 6.
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::DayIndex), 5);
  s = Open();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->DayIndex(), 6);
  Tap(*s, "_LookAdsBtn");
  EXPECT_EQ(w.Coins(), 300) << "the 100 coins of day 7 are not doubled";
  EXPECT_EQ(RewardsWorld::Pref(PrefKeys::Tip_Num, 3), 4);
  EXPECT_EQ(RewardsWorld::Pref(PrefKeys::Refash_Num, 3), 5) << "two shuffles";
  EXPECT_EQ(RewardsWorld::Pref(PrefKeys::DayIndex), 6);
}

TEST_F(SignWndTest, AVideoNotWatchedGrantsNothing) {
  w.probe->videoWatched = false;
  SignWnd* s = Open();
  ASSERT_NE(s, nullptr);
  Tap(*s, "_LookAdsBtn");
  EXPECT_EQ(w.Coins(), 100);
  EXPECT_TRUE(s->IsShowing());
  // Pref falls back to 0, so the broken-off video left no signed day behind, and the window stays
  // open for another try.
  EXPECT_EQ(RewardsWorld::Pref(PrefKeys::SignDay), 0);
}

}  // namespace
}  // namespace pl
