// The theme window driven by taps: the three-set minimum, the early-unlock price and
// purchase, the background states, the banner and the close action.
#include <gtest/gtest.h>

#include "framework/net/JsonUtil.h"
#include "tests/rewards/ThemeWorld.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/Transition.h"

namespace pl {
namespace {

using test::ThemeWorld;

// Drives the theme window by taps in a ThemeWorld started at a chosen level, then compares the
// level and background data, the stored preferences and what the items show. Depending on an
// item's state, a tap switches it, buys it, asks for a video, opens another window or does
// nothing. Status reads the page an item shows and gives -1 for a missing item or controller, so
// an absent part cannot pass as page 0. Items are fetched through ThemeWorld::Item, which scrolls
// them into view so that the tap can land on them.
int Status(ui::GButton* item) {
  ui::Controller* c = item ? item->GetController("status") : nullptr;
  return c ? c->SelectedIndex() : -1;
}

TEST(ThemePriceTest, TheEarlyUnlockPriceFollowsTheLevel) {
  struct Case {
    int unlock, level, price;
  };
  // For a set unlocking at 12, each level gained takes 40 off: 880 at level 1, 240 less at level
  // 7, which is 640, and 480 at level 11. The unlock level counts as well, as the set unlocking at
  // 10 shows.
  for (const Case c : {Case{12, 7, 640}, Case{12, 11, 480}, Case{12, 1, 880}, Case{10, 2, 720}})
    EXPECT_EQ(KuvLevelData::PriceFor(c.unlock, c.level), c.price) << c.unlock << " at " << c.level;
}

TEST(ThemeSetTest, WithThreeSetsInRotationTakingOneOutIsRefusedWithTheTip) {
  ThemeWorld w(1);
  ThemeWnd& wnd = w.Open(0, 0);
  ASSERT_EQ(KuvLevelData::AvailableCount(), 3);
  ui::GButton* first = w.Item(wnd, "list", 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Status(first), 1);
  EXPECT_TRUE(first->Selected());
  w.TapCentre(*first);
  EXPECT_EQ(KuvLevelData::InRotation(0), 1);
  EXPECT_TRUE(first->Selected());
  // Compares the text key and not the shown text, so the check does not depend on the language.
  EXPECT_EQ(wnd.GetView()->GetChild("tip")->TextKey(), ThemeWnd::MinimumTip);
  EXPECT_TRUE(wnd.GetView()->GetTransition("showTip")->IsPlaying());
}

TEST(ThemeSetTest, WithFourSetsInRotationOneCanBeTakenOutAndPutBack) {
  ThemeWorld w(11);  // the fourth set unlocks at 10
  ThemeWnd& wnd = w.Open(0, 0);
  ASSERT_EQ(KuvLevelData::AvailableCount(), 4);
  ui::GButton* first = w.Item(wnd, "list", 0);
  w.TapCentre(*first);
  EXPECT_EQ(KuvLevelData::InRotation(0), 0);
  EXPECT_FALSE(first->Selected());
  EXPECT_FALSE(wnd.GetView()->GetTransition("showTip")->IsPlaying());
  // The choice is written to the preferences at once, not just held in memory.
  const std::string stored = PlayerPrefsMgr::GetString(std::string(PrefKeys::LvClose));
  EXPECT_FALSE(stored.empty());
  // Now three are left: the next one out is refused, the one out can come back.
  w.TapCentre(*w.Item(wnd, "list", 1));
  EXPECT_EQ(KuvLevelData::InRotation(1), 1);
  // Putting a set back raises the count, so the minimum of three does not stand in its way.
  w.TapCentre(*w.Item(wnd, "list", 0));
  EXPECT_EQ(KuvLevelData::InRotation(0), 1);
  EXPECT_TRUE(w.Item(wnd, "list", 0)->Selected());
}

// The unlock level itself is enough: at level 10 the set that unlocks at 10 is open, while the
// next one is still locked.
TEST(ThemeSetTest, ASetWhoseUnlockLevelIsTheCurrentLevelIsUsable) {
  ThemeWorld w(10);
  ThemeWnd& wnd = w.Open(0, 0);
  EXPECT_TRUE(wnd.IsUsable(3));
  EXPECT_EQ(Status(w.Item(wnd, "list", 3)), 1);
  EXPECT_EQ(Status(w.Item(wnd, "list", 4)), 0);
}

TEST(ThemeSetTest, ALockedSetIsBoughtEarlyForItsPriceOrSendsToTheShop) {
  ThemeWorld w(7);
  ThemeWnd& wnd = w.Open(0, 0);
  ui::GButton* locked = w.Item(wnd, "list", 3);
  ASSERT_EQ(Status(locked), 0);
  const int price = KuvLevelData::PriceFor(KuvLevelData::UnlockLevel(3), 7);
  EXPECT_EQ(locked->GetChild("buyBtn")->Text(), std::to_string(price));
  w.TapCentre(*locked);
  w.Seconds(0.5);
  HandleUnlockWnd2* unlock = wnd.Unlock();
  ASSERT_TRUE(unlock && unlock->IsShowing());
  ui::GObject* buy = unlock->GetView()->GetChild("_BuyBtn");
  EXPECT_EQ(buy->Text(), std::to_string(price));
  EXPECT_EQ(unlock->GetView()->GetChild("icon")->Icon(), "ui://Game/zt_" + KuvLevelData::SetName(3));

  // The extra 20 shows that exactly the price was taken, and it is also too little for the second
  // purchase below.
  w.SetCoins(price + 20);
  w.TapCentre(*buy);
  w.Seconds(0.5);
  EXPECT_EQ(w.coins->Balance(), 20);
  EXPECT_EQ(KuvLevelData::Bought(3), 1);
  EXPECT_EQ(w.probe->Count("CompleteTask 1014 1 1"), 1);
  EXPECT_EQ(w.probe->Count("UmengLog USE 购买主题-3,:" + std::to_string(price)), 1);
  EXPECT_FALSE(unlock->IsCreated());
  // The list item is fetched again after the purchase and shows the usable page without the window
  // being reopened.
  EXPECT_EQ(Status(w.Item(wnd, "list", 3)), 1);

  // Short of coins: the shop opens and nothing is bought.
  w.TapCentre(*w.Item(wnd, "list", 4));
  w.Seconds(0.5);
  // The same window object is shown again for another set, so the pointer from the first opening
  // still serves.
  ASSERT_TRUE(unlock->IsShowing());
  w.TapCentre(*unlock->GetView()->GetChild("_BuyBtn"));
  EXPECT_EQ(w.probe->Count("OpenShop 1"), 1);
  EXPECT_EQ(KuvLevelData::Bought(4), 0);
  EXPECT_EQ(w.coins->Balance(), 20);
}

TEST(ThemeSetTest, TheUnlockWindowsVideoGrantsCoinsAndStaysOpen) {
  ThemeWorld w(1);
  ThemeWnd& wnd = w.Open(0, 0);
  w.TapCentre(*w.Item(wnd, "list", 5));
  w.Seconds(0.5);
  HandleUnlockWnd2& unlock = *wnd.Unlock();
  // No video is ready in this world: the button is disabled.
  EXPECT_FALSE(unlock.GetView()->GetChildAs<ui::GButton>("_LookAdsBtn")->Enabled());
  const int before = w.coins->Balance();
  // Called directly, since a tap on the disabled button would not get here; the probe stands in
  // for the video.
  unlock.OnLookAds();
  w.Seconds(3);
  EXPECT_EQ(w.coins->Balance(), before + HandleUnlockWnd2::VideoCoins);
  EXPECT_TRUE(unlock.IsShowing());
  // The video pays coins towards the price and does not unlock the set by itself.
  EXPECT_EQ(KuvLevelData::Bought(5), 0);
}

class ThemeBgTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The table's first states: 0 in use, 1 after a video, 2 jigsaw-locked, 3 and 6 for coins.
    wnd = &w.Open(1, 1);
    price = w.themes->Data().BackgroundPrice(3);
    // With a price of zero the purchase tests would prove nothing.
    ASSERT_GT(price, 0);
  }
  // A snapshot of every slot, so that a comparison also catches a change to a background the test
  // did not touch.
  std::vector<int> States() {
    std::vector<int> s;
    for (int a = 0; a < KuvJigsawData::BackgroundSlots; ++a) s.push_back(KuvJigsawData::BackgroundState(a));
    return s;
  }
  ThemeWorld w{1};
  ThemeWnd* wnd = nullptr;
  int price = 0;
};

TEST_F(ThemeBgTest, EachStateShowsItsPage) {
  struct Case {
    int a, page;
    bool selected;
  };
  // Pages do not follow the order of the items: the jigsaw-locked background 2 shows page 3, and
  // the ones sold for coins show page 2. Page 0 covers both the background in use and one merely
  // owned; the selected flag tells them apart.
  for (const Case c : {Case{0, 0, true}, Case{1, 1, false}, Case{2, 3, false}, Case{3, 2, false}, Case{6, 2, false}}) {
    ui::GButton* item = w.Item(*wnd, "_BgList", c.a);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Status(item), c.page) << c.a;
    EXPECT_EQ(item->Selected(), c.selected) << c.a;
    // Icon names count from one, so background 0 has the icon ending in 1.
    EXPECT_EQ(item->Icon(), "ui://Game/zjm_zt_theme_bj_" + std::to_string(c.a + 1));
  }
  EXPECT_EQ(w.Item(*wnd, "_BgList", 3)->GetChild("_CoinLab")->Text(), std::to_string(price));
  // The value follows the model the window was opened with: 4 for model 1 here, 0 for model 0 in a
  // later test.
  EXPECT_EQ(wnd->GetAdsPos(), 4);
}

TEST_F(ThemeBgTest, AJigsawLockedBackgroundDoesNothing) {
  const auto before = States();
  const int coins = w.coins->Balance();
  w.TapCentre(*w.Item(*wnd, "_BgList", 2));
  EXPECT_EQ(States(), before);
  EXPECT_EQ(w.coins->Balance(), coins);
  EXPECT_TRUE(w.probe->posted.empty());
}

TEST_F(ThemeBgTest, BuyingForTheWholeBalanceUsesItAndItStaysOwned) {
  // The balance equals the price exactly, the edge at which a purchase must still go through.
  w.SetCoins(price);
  w.TapCentre(*w.Item(*wnd, "_BgList", 3));
  EXPECT_EQ(w.coins->Balance(), 0);
  // State 4 is the background in use and 0 one that is owned but idle, so choosing background 3
  // moves background 0 from 4 to 0.
  EXPECT_EQ(KuvJigsawData::BackgroundState(3), 4);
  EXPECT_EQ(KuvJigsawData::BackgroundState(0), 0);
  EXPECT_EQ(w.probe->Count("RefashBg"), 1);
  const auto stored = JsonUtil::fromJson<std::vector<int>>(PlayerPrefsMgr::GetString(std::string(PrefKeys::BgThemeKey)));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(*stored, States());
  EXPECT_TRUE(w.Item(*wnd, "_BgList", 3)->Selected());
  EXPECT_FALSE(w.Item(*wnd, "_BgList", 0)->Selected());

  // An owned background is chosen again for free, even with no coins left.
  w.TapCentre(*w.Item(*wnd, "_BgList", 0));
  EXPECT_EQ(KuvJigsawData::BackgroundState(0), 4);
  EXPECT_EQ(KuvJigsawData::BackgroundState(3), 0);
  EXPECT_EQ(Status(w.Item(*wnd, "_BgList", 3)), 0);
  EXPECT_EQ(w.coins->Balance(), 0);

  // Short of coins: the shop opens and nothing changes.
  const auto before = States();
  ASSERT_GT(w.themes->Data().BackgroundPrice(6), 0);
  w.TapCentre(*w.Item(*wnd, "_BgList", 6));
  EXPECT_EQ(w.probe->Count("OpenShop 1"), 1);
  EXPECT_EQ(States(), before);
}

TEST_F(ThemeBgTest, AVideoBackgroundIsChosenOnlyAfterAWatchedVideo) {
  w.probe->videoWatched = false;
  w.TapCentre(*w.Item(*wnd, "_BgList", 1));
  EXPECT_EQ(KuvJigsawData::BackgroundState(1), 1);
  EXPECT_EQ(w.probe->Count("RefashBg"), 0);
  w.probe->videoWatched = true;
  w.TapCentre(*w.Item(*wnd, "_BgList", 1));
  EXPECT_EQ(KuvJigsawData::BackgroundState(1), 4);
  // Both videos count, the one broken off and the one watched; only the second changed the state.
  EXPECT_EQ(w.probe->videos, 2);
  EXPECT_TRUE(w.Item(*wnd, "_BgList", 1)->Selected());
}

TEST(ThemeWndTest, OpensOnTheAskedTabAndRunsTheCloseActionOnce) {
  ThemeWorld w(1);
  int closed = 0;
  ThemeWnd& wnd = w.Open(0, 1, [&closed] { ++closed; });
  EXPECT_EQ(wnd.Tab(), 1);
  EXPECT_EQ(wnd.GetAdsPos(), 0);
  EXPECT_FALSE(wnd.GetView()->GetChild("list")->IsVisible());
  EXPECT_TRUE(wnd.GetView()->GetChild("_BgList")->IsVisible());
  // The tab buttons drive the window's page.
  w.TapCentre(*wnd.GetView()->GetChildAs<ui::GComponent>("_Tab")->GetChild("_Tab1"));
  EXPECT_EQ(wnd.Tab(), 0);
  EXPECT_TRUE(wnd.GetView()->GetChild("list")->IsVisible());
  w.TapCentre(*wnd.CloseButton());
  w.Seconds(0.5);
  EXPECT_FALSE(wnd.IsCreated());
  EXPECT_EQ(closed, 1);
  // Opened this time without a close action; the count staying at 1 shows that the earlier action
  // is not kept and run again.
  w.Open(0, 0);
  w.TapCentre(*w.themes->Window()->CloseButton());
  w.Seconds(0.5);
  EXPECT_EQ(closed, 1);
}

TEST(ThemeWndTest, SetItemsPopIn) {
  ThemeWorld w(1);
  // Posts the message itself because ThemeWorld::Open waits 1.6 seconds, by which time the items
  // have finished popping in. After 0.1 seconds, two frames at 20 a second, the first item is
  // still below half its size.
  MsgBus::PostInt2Cb(MsgId::OpenKUVThemeWnd, 0, 0, {});
  w.Seconds(0.1);
  auto* list = w.themes->Window()->GetView()->GetChildAs<ui::GList>("list");
  ASSERT_NE(list->ItemAt(0), nullptr);
  EXPECT_LT(list->ItemAt(0)->ScaleX(), 0.5f);
  w.Seconds(1.6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(list->ItemAt(i)->ScaleX(), 1.0f) << i;
    EXPECT_FLOAT_EQ(list->ItemAt(i)->Rotation(), 0.0f) << i;
  }
}

}  // namespace
}  // namespace pl
