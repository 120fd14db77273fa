/*
 * Drives the buy-props window with finger taps over a real board and coin owner, and checks price,
 * stock, balance and closing. A test posts OpenBuyToolsWnd, or taps a prop button that does; the
 * probe hook sets the window up for the posted kind and opens it. Closing runs a callback that
 * counts and refreshes the prop bar, so purchases can be followed back to the board. Time must be
 * advanced between steps for the window to open or close.
 */
#include "tileconnect/props/BuyToolsWnd.h"

#include <gtest/gtest.h>

#include "economy/ShopWnd.h"
#include "tests/tileconnect/ui/BoardTestSupport.h"
#include "tileconnect/KuvData.h"
#include "ui/Controller.h"
#include "ui/GComponent.h"

namespace pl {
namespace {

using test::BoardWorld;

// The board with coins, the window opened for OpenBuyToolsWnd as the game module does it:
// its close refreshes the prop bar.
struct BuyWorld {
  BuyWorld() {
    w.probe->onPost = [this](const test::Posted& p) {
      if (p.id != MsgId::OpenBuyToolsWnd) return;
      buy.Setup(p.ints.at(0), [this] {
        ++closed;
        w.wnd.RefreshPropBar();
      });
      buy.Open();
    };
  }
  // Call only after Open: the view must exist and the name must be a GButton, since the pointer is
  // dereferenced directly.
  ui::GButton& Child(const char* name) { return *buy.GetView()->GetChildAs<ui::GButton>(name); }
  void Open(int kind) {
    MsgBus::PostInt(MsgId::OpenBuyToolsWnd, kind);
    w.Seconds(0.5);
  }
  // The world is declared before the window, so the window is destroyed first, while its world
  // still stands.
  BoardWorld w{true};
  BuyToolsWnd buy;
  int closed = 0;
};

TEST(BuyToolsWndTest, ThreeUnitPriceByKind) {
  EXPECT_EQ(BuyToolsWnd().Price(), 800) << "before a kind is set";
  BuyWorld b;
  // Each kind is closed and given half a second before the next opens, so every round starts from
  // a closed window.
  for (const auto& [kind, price] : {std::pair{0, 720}, std::pair{1, 360}, std::pair{2, 270}, std::pair{3, 180}}) {
    SCOPED_TRACE(kind);
    b.Open(kind);
    ASSERT_TRUE(b.buy.IsShowing());
    EXPECT_EQ(b.buy.GetView()->GetController("_Model")->SelectedIndex(), kind);
    EXPECT_EQ(b.Child("_CoinBuyBtn").Text(), std::to_string(price));
    EXPECT_EQ(b.Child("_LookAdsBtn").TextKey(), "免费[大]");
    EXPECT_EQ(b.buy.TitleField()->TextKey(), "购买道具!");
    b.buy.Close();
    b.w.Seconds(0.5);
  }
}

// No shuffle left and 100 coins: the shuffle button opens the window for kind 1, whose coin
// button (360) opens the shop and takes nothing.
TEST(BuyToolsWndTest, ShortOfCoinsOpensTheShop) {
  BuyWorld b;
  while (KuvData::Stock(PropKind::Refash) > 0) KuvData::Use(PropKind::Refash, false);
  b.w.Start(7);
  // The starting 100 coins are below the price of 360, which forces the shop path.
  ASSERT_EQ(b.w.coins->Balance(), 100);
  b.w.FingerOn(*b.w.wnd.GetView()->GetChild("refashBtn"));
  b.w.Seconds(0.5);
  ASSERT_TRUE(b.buy.IsShowing());
  EXPECT_EQ(b.buy.Kind(), 1);
  b.w.FingerOn(b.Child("_CoinBuyBtn"));
  b.w.Seconds(1);
  ASSERT_NE(b.w.coins->Shop(), nullptr);
  EXPECT_TRUE(b.w.coins->Shop()->IsShowing());
  EXPECT_EQ(b.w.coins->Balance(), 100);
  EXPECT_EQ(KuvData::Stock(PropKind::Refash), 0);
  EXPECT_TRUE(b.buy.IsShowing());
  EXPECT_EQ(b.closed, 0);
}

TEST(BuyToolsWndTest, CoinsBuyThreeAndAVideoOne) {
  BuyWorld b;
  b.w.Start(7);
  MsgBus::InCome(500, "test");  // enough for two
  ASSERT_EQ(b.w.coins->Balance(), 600);
  const int bombs = KuvData::Stock(PropKind::Bom);
  b.Open(2);
  b.w.FingerOn(b.Child("_CoinBuyBtn"));
  b.buy.OnCoinBuy();  // a second press while it closes buys nothing more
  EXPECT_EQ(KuvData::Stock(PropKind::Bom), bombs + 3);
  // One sale at 270 leaves 600 - 270 = 330; a second would have left 60.
  EXPECT_EQ(b.w.coins->Balance(), 330);
  b.w.Seconds(0.5);
  EXPECT_FALSE(b.buy.IsShowing());
  EXPECT_EQ(b.closed, 1);
  EXPECT_EQ(b.w.wnd.GetView()->GetChildAs<ui::GComponent>("bomBtn")->GetChild("_IconLabel")->Text(),
            std::to_string(bombs + 3))
      << "the close refreshed the prop bar";

  b.Open(2);
  b.w.probe->videoWatched = false;
  b.w.FingerOn(b.Child("_LookAdsBtn"));
  b.w.Seconds(0.5);
  EXPECT_TRUE(b.buy.IsShowing()) << "an unwatched video grants nothing";
  EXPECT_EQ(KuvData::Stock(PropKind::Bom), bombs + 3);
  b.w.probe->videoWatched = true;
  b.w.FingerOn(b.Child("_LookAdsBtn"));
  EXPECT_EQ(KuvData::Stock(PropKind::Bom), bombs + 4);
  b.w.Seconds(0.5);
  EXPECT_FALSE(b.buy.IsShowing());
  EXPECT_EQ(b.closed, 2);
  // The video paid for the fourth bomb, so the balance is still 330.
  EXPECT_EQ(b.w.coins->Balance(), 330);
}

TEST(BuyToolsWndTest, BlankTapKeepsItOpenCloseButtonRunsTheCallback) {
  BuyWorld b;
  b.Open(3);
  b.w.FingerAt({360, 150});  // the backdrop above the panel
  b.w.Seconds(0.5);
  EXPECT_TRUE(b.buy.IsShowing());
  ASSERT_NE(b.buy.CloseButton(), nullptr);
  b.w.FingerOn(*b.buy.CloseButton());
  b.w.Seconds(0.8);
  EXPECT_FALSE(b.buy.IsShowing());
  EXPECT_EQ(b.closed, 1);
  EXPECT_EQ(KuvData::Stock(PropKind::Tip), 3);
}

// Kind 7 lies outside 0 to 3 and keeps the default price of 800. The 100 + 2000 coins would cover
// that, so the refusal cannot come from a lack of coins.
TEST(BuyToolsWndTest, UnknownKindSellsNothing) {
  BuyWorld b;
  MsgBus::InCome(2000, "test");
  b.Open(7);
  EXPECT_EQ(b.buy.Price(), 800);
  b.w.FingerOn(b.Child("_CoinBuyBtn"));
  b.w.FingerOn(b.Child("_LookAdsBtn"));
  EXPECT_EQ(b.w.coins->Balance(), 2100);
  EXPECT_TRUE(b.buy.IsShowing());
}

}  // namespace
}  // namespace pl
