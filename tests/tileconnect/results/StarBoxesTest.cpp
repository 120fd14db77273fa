// The fifty-star chest and the star gift it opens: too few stars do nothing, fifty are taken
// and stored, the gift pays 100 coins, a bomb and a shuffle (twice that after a watched
// video) when its flights land, and its closing closes the chest, which goes back to main.
#include <gtest/gtest.h>

#include "tests/tileconnect/results/ResultsWorld.h"
#include "tileconnect/results/OpenStarWnd.h"
#include "tileconnect/results/StarWnd.h"
#include "ui/Controller.h"

namespace pl {
namespace {

using test::ResultsWorld;

int OkPage(StarWnd& wnd) {
  auto* ok = wnd.GetView()->GetChildAs<ui::GComponent>("_OkBtn");
  ui::Controller* model = ok ? ok->GetController("_Model") : nullptr;
  return model ? model->SelectedIndex() : -1;
}

TEST(StarWndTest, FortyNineStarsDoNothing) {
  ResultsWorld w;
  ResultsWorld::SetStars(49);
  StarWnd wnd;
  wnd.Open();
  w.Seconds(0.5);
  ASSERT_TRUE(wnd.IsShowing());
  EXPECT_EQ(OkPage(wnd), 1);
  EXPECT_TRUE(w.TapAt(&wnd, "_OkBtn"));
  w.Seconds(1);
  EXPECT_EQ(KuvLevelData::TotalStars(), 49);
  EXPECT_EQ(wnd.Gift(), nullptr);
  EXPECT_TRUE(wnd.IsShowing());
}

TEST(StarWndTest, FiftyStarsOpenTheGiftWhoseClosingClosesTheChest) {
  ResultsWorld w;
  ResultsWorld::SetStars(53);
  const int balance = MsgBus::GetCoin();
  const int bombs = KuvData::Stock(PropKind::Bom);
  const int shuffles = KuvData::Stock(PropKind::Refash);
  StarWnd wnd;
  wnd.Open();
  w.Seconds(0.5);
  EXPECT_EQ(OkPage(wnd), 0);
  EXPECT_TRUE(w.TapAt(&wnd, "_OkBtn"));
  EXPECT_TRUE(w.TapAt(&wnd, "_OkBtn"));  // the gift is up: no second fifty
  EXPECT_EQ(KuvLevelData::TotalStars(), 3);
  EXPECT_EQ(PlayerPrefsMgr::GetInt(std::string(PrefKeys::KUVMaxStar), -1), 3);
  OpenStarWnd* gift = wnd.Gift();
  ASSERT_NE(gift, nullptr);
  EXPECT_FALSE(gift->IsLevelBox());
  EXPECT_FALSE(gift->IsCanTouch());  // blocked while it opens
  EXPECT_EQ(w.probe->CountText(MsgId::PlayClipSound, "通用-礼包奖励"), 1);
  w.Seconds(0.5);
  ASSERT_TRUE(gift->IsShowing());
  EXPECT_TRUE(gift->IsCanTouch());

  EXPECT_TRUE(w.TapAt(gift, "_Claim"));
  w.Seconds(3);
  EXPECT_FALSE(gift->IsCreated());
  EXPECT_FALSE(wnd.IsCreated());
  EXPECT_EQ(MsgBus::GetCoin(), balance + 100);
  EXPECT_EQ(w.probe->Count("UmengLog InCome 在线奖励=>100"), 1);
  EXPECT_EQ(KuvData::Stock(PropKind::Bom), bombs + 1);
  EXPECT_EQ(KuvData::Stock(PropKind::Refash), shuffles + 1);
  // Its own request, and the window manager's once the screen stayed empty (nothing answers
  // OpenMain in this world).
  EXPECT_EQ(w.probe->Count("OpenMain"), 2);
}

// The doubled claim pays twice only after a watched video; an unwatched one leaves the gift
// open, and its plain claim still pays once. The on-close action runs once either way.
TEST(OpenStarWndTest, PlainAndDoubledClaims) {
  struct Case {
    bool watched;
    int coins, props;
  };
  for (const Case c : {Case{true, 200, 2}, Case{false, 100, 1}}) {
    SCOPED_TRACE(c.watched);
    ResultsWorld w;
    w.probe->videoWatched = c.watched;
    const int balance = MsgBus::GetCoin();
    const int bombs = KuvData::Stock(PropKind::Bom);
    const int shuffles = KuvData::Stock(PropKind::Refash);
    int closed = 0;
    OpenStarWnd gift(false);
    gift.Setup([&closed] { ++closed; });
    gift.Open();
    w.Seconds(0.5);
    const std::string twice = gift.GetView()->GetChild("_ClaimBtnx2")->Text();
    EXPECT_TRUE(twice.size() > 3 && twice.ends_with(" x2")) << twice;
    EXPECT_TRUE(w.TapAt(&gift, "_ClaimBtnx2"));
    EXPECT_EQ(w.probe->videos, 1);
    w.Seconds(3);
    if (!c.watched) {
      EXPECT_TRUE(gift.IsShowing());
      EXPECT_EQ(MsgBus::GetCoin(), balance);
      EXPECT_EQ(closed, 0);
      EXPECT_TRUE(w.TapAt(&gift, "_Claim"));
      w.Seconds(3);
    }
    EXPECT_FALSE(gift.IsCreated());
    EXPECT_EQ(MsgBus::GetCoin(), balance + c.coins);
    EXPECT_EQ(KuvData::Stock(PropKind::Bom), bombs + c.props);
    EXPECT_EQ(KuvData::Stock(PropKind::Refash), shuffles + c.props);
    EXPECT_EQ(closed, 1);
  }
}

}  // namespace
}  // namespace pl
