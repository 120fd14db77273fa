// The shop and the free-coins window driven as a player would: pages, the open animation,
// each entry's grant after its flight, the video outcomes and the offer after an empty visit.
#include <gtest/gtest.h>

#include "economy/FreeCoinsWnd.h"
#include "economy/ShopWnd.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "services/ads/RXUtilsAds.h"
#include "tests/economy/EconomyWorld.h"
#include "ui/GButton.h"

namespace pl {
namespace {

class ShopWndTest : public ::testing::Test {
protected:
  // Opens the shop and waits until its animation has unblocked touches.
  ShopWnd& OpenShop() {
    MsgBus::PostNil(MsgId::OpenShop);
    w.Seconds(2.5);
    ShopWnd* shop = w.coins->Shop();
    EXPECT_TRUE(shop && shop->IsCanTouch());
    return *shop;
  }
  ui::GObject& Part(ShopWnd& shop, const std::string& path) {
    ui::GObject* obj = test::EconomyWorld::At(shop.GetView(), "_MainPanel/_Content/" + path);
    EXPECT_NE(obj, nullptr) << path;
    return *obj;
  }
  test::EconomyWorld w;
};

TEST(ShopPageTest, OpensOnTheAskedPageWithItsBanner) {
  struct Case {
    int page;  // -1: no page in the request
    int expectedPage;
    int banner;
  };
  for (const Case c : {Case{-1, 0, 0}, Case{1, 1, 4}, Case{0, 0, 0}, Case{7, 0, 0}}) {
    test::EconomyWorld w;
    IMsgResult* r = c.page < 0 ? MsgBus::PostNil(MsgId::OpenShop) : MsgBus::PostInt(MsgId::OpenShop, c.page);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->AsInt(), 1);
    ASSERT_NE(w.coins->Shop(), nullptr);
    EXPECT_EQ(w.coins->Shop()->Page(), c.expectedPage) << c.page;
    EXPECT_EQ(w.coins->Shop()->GetAdsPos(), c.banner) << c.page;
  }
}

TEST_F(ShopWndTest, OpenAnimationShowsPanelThenContentThenUnblocks) {
  MsgBus::PostNil(MsgId::OpenShop);
  ShopWnd& shop = *w.coins->Shop();
  ui::GObject* panel = shop.GetView()->GetChild("_MainPanel");
  ui::GObject* content = test::EconomyWorld::At(shop.GetView(), "_MainPanel/_Content");
  ASSERT_TRUE(panel && content);
  EXPECT_FALSE(panel->Visible());
  EXPECT_FALSE(shop.IsCanTouch());
  // Taps count once the window's own show transition has ended, not after the panels' bounce.
  w.Seconds(0.5);
  EXPECT_TRUE(shop.IsCanTouch());
  w.Seconds(0.2);
  EXPECT_TRUE(panel->Visible());
  EXPECT_FALSE(content->Visible());
  w.Seconds(0.6);
  EXPECT_TRUE(content->Visible());
  w.Seconds(1.2);
  EXPECT_TRUE(shop.IsCanTouch());
  ui::GObject* title = test::EconomyWorld::At(shop.GetView(), "_MainPanel/title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->TextKey(), "商店！");
}

TEST_F(ShopWndTest, AShopReopenedMidAnimationRunsOnlyItsOwnSequence) {
  MsgBus::PostNil(MsgId::OpenShop);
  w.Seconds(0.1);
  w.coins->Shop()->Close();
  w.Seconds(0.3);
  ASSERT_FALSE(w.coins->Shop()->IsCreated());
  MsgBus::PostNil(MsgId::OpenShop);
  ui::GObject* panel = w.coins->Shop()->GetView()->GetChild("_MainPanel");
  w.Seconds(0.4);  // the first opening's 0.6 s have passed, this one's have not
  EXPECT_FALSE(panel->Visible());
  w.Seconds(0.3);
  EXPECT_TRUE(panel->Visible());
}

TEST_F(ShopWndTest, CoinPacksGrantTheirTitlesAfterTheFlight) {
  ShopWnd& shop = OpenShop();
  // Every pack's title reads as its amount, and a dearer pack holds more.
  for (int i = 0; i < ShopWnd::CoinPackCount; ++i) {
    EXPECT_GT(shop.PackAmount(i), 0) << i;
    if (i > 0) {
      EXPECT_GT(shop.PackAmount(i), shop.PackAmount(i - 1)) << i;
    }
  }

  w.TapCentre(Part(shop, "item2/_OkBtn"));
  EXPECT_TRUE(shop.HasGranted());
  EXPECT_EQ(MsgBus::GetCoin(), 100);  // the coins are still flying
  w.Seconds(3);
  EXPECT_EQ(MsgBus::GetCoin(), 2600);
}

TEST_F(ShopWndTest, APackWhoseTitleIsNoIntegerGrantsNothing) {
  ShopWnd& shop = OpenShop();
  for (const char* bad : {"abc", "12x", "", "-5"}) {
    Part(shop, "item0/title").SetText(bad);
    EXPECT_EQ(shop.PackAmount(0), -1) << bad;
    w.TapCentre(Part(shop, "item0/_OkBtn"));
  }
  w.Seconds(3);
  EXPECT_EQ(MsgBus::GetCoin(), 100);
  EXPECT_FALSE(shop.HasGranted());
}

TEST_F(ShopWndTest, BigPackAddsEachPropAfterItsFlight) {
  ShopWnd& shop = OpenShop();
  w.TapCentre(Part(shop, "_BigLibaoBtn1/_OkBtn"));
  EXPECT_EQ(PlayerPrefsMgr::GetInt("Tip_Num", 3), 3);
  // 45 icons 100 ms apart for the longest row.
  w.Seconds(7);
  EXPECT_EQ(PlayerPrefsMgr::GetInt("Pass_Num", 1), 16);
  EXPECT_EQ(PlayerPrefsMgr::GetInt("Refash_Num", 3), 48);
  EXPECT_EQ(PlayerPrefsMgr::GetInt("Bom_Num", 3), 48);
  EXPECT_EQ(PlayerPrefsMgr::GetInt("Tip_Num", 3), 48);
  EXPECT_EQ(MsgBus::GetCoin(), 100);
}

TEST_F(ShopWndTest, VideoForCoinsGrantsOnlyAWatchedVideo) {
  ShopWnd& shop = OpenShop();
  ui::GObject& free = Part(shop, "_LookAdsBtn/_FreeBtn");
  w.probe->videoWatched = false;
  w.TapCentre(free);
  w.Seconds(3);
  EXPECT_EQ(w.probe->videos, 1);
  EXPECT_EQ(MsgBus::GetCoin(), 100);
  EXPECT_FALSE(shop.HasGranted());

  w.probe->videoWatched = true;
  w.TapCentre(free);
  EXPECT_TRUE(shop.HasGranted());
  w.Seconds(3);
  EXPECT_EQ(MsgBus::GetCoin(), 210);
  EXPECT_EQ(Part(shop, "_LookAdsBtn/title").Text(), "110");
}

TEST_F(ShopWndTest, ClosingEmptyHandedOffersFreeCoins) {
  ShopWnd& shop = OpenShop();
  shop.Close();
  w.Seconds(0.2);
  EXPECT_EQ(w.coins->FreeCoinsWindow(), nullptr);
  w.Seconds(0.2);
  ASSERT_NE(w.coins->FreeCoinsWindow(), nullptr);
  EXPECT_TRUE(w.coins->FreeCoinsWindow()->IsShowing());
}

TEST_F(ShopWndTest, ClosingAfterAGrantOffersNothing) {
  ShopWnd& shop = OpenShop();
  w.TapCentre(Part(shop, "item0/_OkBtn"));
  w.TapCentre(*test::EconomyWorld::At(shop.GetView(), "_MainPanel/_CloseBtn"));
  w.Seconds(3);
  EXPECT_FALSE(shop.IsCreated());
  EXPECT_EQ(w.coins->FreeCoinsWindow(), nullptr);
  EXPECT_EQ(MsgBus::GetCoin(), 600);  // the flight still lands after the shop went
}

TEST_F(ShopWndTest, RemoveAdsIsStoredAndDisablesItsButton) {
  ShopWnd& shop = OpenShop();
  auto& btn = dynamic_cast<ui::GButton&>(Part(shop, "_RemoveAdsBtn"));
  EXPECT_TRUE(btn.Enabled());
  w.TapCentre(btn);
  EXPECT_TRUE(RXUtilsAds::RemoveAds());
  EXPECT_FALSE(btn.Enabled());
  EXPECT_EQ(PlayerPrefsMgr::GetInt("REMOVE_ADS", 0), 1);
  w.Frames(1);
  EXPECT_EQ(w.t.app->prefs().GetInt("REMOVE_ADS", 0), 1);
  EXPECT_FALSE(shop.HasGranted());  // removing ads is no coin grant
}

TEST(ShopRemovedAdsTest, AStoredRemovalLoadsAtStartAndShowsTheButtonDisabled) {
  test::EconomyWorld w;
  PlayerPrefsMgr::SetInt("REMOVE_ADS", 1);
  // A new module start reads it, as at the next launch.
  CoinMgr fresh;
  fresh.InitMgr();
  EXPECT_TRUE(RXUtilsAds::RemoveAds());
  MsgBus::PostNil(MsgId::OpenShop);
  auto* btn = dynamic_cast<ui::GButton*>(
      test::EconomyWorld::At(w.coins->Shop()->GetView(), "_MainPanel/_Content/_RemoveAdsBtn"));
  ASSERT_NE(btn, nullptr);
  EXPECT_FALSE(btn->Enabled());
}

TEST_F(ShopWndTest, FreeCoinsWindowGrantsAWatchedVideoAndCloses) {
  MsgBus::PostNil(MsgId::OpenFreeCoins);
  w.Seconds(0.5);
  FreeCoinsWnd& wnd = *w.coins->FreeCoinsWindow();
  auto* look = wnd.GetView()->GetChild("_LookAdsBtn");
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(wnd.GetView()->GetChild("_CoinLab")->TextKey(), "{0}金币");

  w.probe->videoWatched = false;
  w.TapCentre(*look);
  w.Seconds(3);
  EXPECT_EQ(MsgBus::GetCoin(), 100);
  EXPECT_TRUE(wnd.IsShowing());

  w.probe->videoWatched = true;
  w.TapCentre(*look);
  w.TapCentre(*look);  // blocked while the coins fly: one video only
  EXPECT_EQ(w.probe->videos, 2);
  w.Seconds(3);
  EXPECT_EQ(MsgBus::GetCoin(), 210);
  EXPECT_FALSE(wnd.IsCreated());
  EXPECT_FALSE(MsgBus::PostNil(MsgId::OpendShop)->AsBool());
}

}  // namespace
}  // namespace pl
