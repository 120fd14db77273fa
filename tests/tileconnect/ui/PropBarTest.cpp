/*
 * Checks the four prop buttons from the player's side: stock and level are set up, the bar is
 * refreshed, a button is tapped, and the result is read from stock, board and posted messages.
 * Level and stock together pick a button's page, and the page decides whether a tap does nothing,
 * works for free, takes a unit or opens the buy window. The pass is the exception, since it takes
 * a unit even while it shows its free page. Stock and level live in shared stores outside the
 * window, so the tests set them before they rely on them.
 */
#include "tileconnect/ui/PropBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "tests/tileconnect/ui/BoardTestSupport.h"
#include "tileconnect/KuvData.h"
#include "tileconnect/KuvLevelData.h"
#include "ui/Controller.h"
#include "ui/GComponent.h"
#include "ui/Transition.h"

namespace pl {
namespace {

using test::BoardWorld;

ui::GButton& PropChild(BoardWorld& w, const char* name) {
  auto* b = w.wnd.GetView()->GetChildAs<ui::GButton>(name);
  EXPECT_NE(b, nullptr) << name;
  return *b;
}
int HavePage(BoardWorld& w, const char* name) { return PropChild(w, name).GetController("have")->SelectedIndex(); }
void EmptyStock(PropKind kind) {
  while (KuvData::Stock(kind) > 0) KuvData::Use(kind, false);
}
// Picture index per cell, to see whether a deal changed the board.
std::vector<int> Pictures(BoardWorld& w) {
  std::vector<int> out;
  // Picture and cell are packed into one number: picture 12 at X = 3, Y = 5 becomes 120305. This
  // stays unambiguous while X and Y are below 100. Sorting makes two boards compare equal whatever
  // order their tiles are listed in.
  for (const LLLBox* t : w.ctrl.Tiles()) out.push_back(t->_ImgIndex * 10000 + t->X * 100 + t->Y);
  std::sort(out.begin(), out.end());
  return out;
}

// The four buttons' "have" pages: free on the unlock level, locked below, then stock or price.
TEST(PropBarTest, StatesFollowLevelAndStock) {
  struct Case {
    int level;
    int pass, refash, bom, tip;
  };
  // Page 1 shows stock, 2 free use, 3 locked and 4 the price. At level 6 the pass is still locked,
  // the shuffle is free, and bomb and hint go by stock. The hint reaches page 4 at level 9 only
  // because its stock is emptied first.
  const Case cases[] = {
      {3, 3, 3, 3, 3}, {4, 3, 3, 3, 2}, {5, 3, 3, 2, 1}, {6, 3, 2, 1, 1}, {8, 2, 1, 1, 1}, {9, 1, 1, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    BoardWorld w;
    if (c.level == 9) EmptyStock(PropKind::Tip);
    w.Start(c.level);
    w.wnd.RefreshPropBar();
    EXPECT_EQ(HavePage(w, "passBtn"), c.pass);
    EXPECT_EQ(HavePage(w, "refashBtn"), c.refash);
    EXPECT_EQ(HavePage(w, "bomBtn"), c.bom);
    EXPECT_EQ(HavePage(w, "tipbtn"), c.tip);
    if (c.bom == 1) {
      EXPECT_EQ(PropChild(w, "bomBtn").GetChild("_IconLabel")->Text(), "3");
      EXPECT_FALSE(PropChild(w, "bomBtn").GetTransition("show")->IsPlaying());
    }
    if (c.tip == 4) {
      EXPECT_EQ(PropChild(w, "tipbtn").Text(), "60") << "out of stock: the unit price";
    }
    if (c.pass == 2) {
      EXPECT_EQ(PropChild(w, "passBtn").GetChild("_TipsPanel"), nullptr) << "the pass has no tip text, so no bubble";
    }
    if (c.bom == 2) {
      EXPECT_TRUE(PropChild(w, "bomBtn").GetTransition("show")->IsPlaying());
      EXPECT_EQ(PropChild(w, "bomBtn").GetChildAs<ui::GComponent>("_TipsPanel")->GetChild("descLab")->TextKey(),
                "免费使用");
    }
  }
}

TEST(PropBarTest, LockedButtonsIgnoreTaps) {
  BoardWorld w;
  w.Start(3);
  w.Seconds(2.5);  // the level-3 clock intro gives touches back
  const std::vector<int> before = Pictures(w);
  for (const char* name : {"passBtn", "refashBtn", "bomBtn", "tipbtn"}) w.FingerOn(PropChild(w, name));
  w.Seconds(2);
  EXPECT_EQ(Pictures(w), before);
  EXPECT_FALSE(w.wnd.HintShown());
  // These are the starting amounts, one pass and three of each other prop, so a locked tap has
  // taken nothing.
  for (PropKind k : {PropKind::Pass, PropKind::Refash, PropKind::Bom, PropKind::Tip}) EXPECT_EQ(KuvData::Stock(k), k == PropKind::Pass ? 1 : 3);
  EXPECT_TRUE(w.probe->Ints(MsgId::OpenBuyToolsWnd).empty());
  EXPECT_TRUE(w.probe->Ints(MsgId::OpenKUV).empty());
  EXPECT_EQ(KuvLevelData::CurrentLevel(), 3);
}

TEST(PropBarTest, BombIsFreeOnItsUnlockLevel) {
  BoardWorld w;
  w.Start(5);
  const int live = w.ctrl.LiveCount();
  w.FingerOn(PropChild(w, "bomBtn"));
  EXPECT_LT(w.ctrl.LiveCount(), live) << "one picture leaves the board";
  w.Seconds(2.5);
  EXPECT_EQ(static_cast<int>(w.wnd.TileButtons().size()), w.ctrl.LiveCount());
  // The free use leaves the stock at 3 and the button on its free page, unlike later levels, where
  // a use takes one unit.
  EXPECT_EQ(KuvData::Stock(PropKind::Bom), 3);
  EXPECT_EQ(HavePage(w, "bomBtn"), 2);
  EXPECT_TRUE(w.probe->Saw("UmengLog USE 炸弹道具"));
}

TEST(PropBarTest, ShuffleAndHintUseOneUnitPastTheirFreeLevels) {
  BoardWorld w;
  w.Start(7);
  const std::vector<int> before = Pictures(w);
  // A tile is selected first so that the shuffle has a selection to clear.
  w.TapTile(*w.ctrl.Tiles()[0]);
  w.FingerOn(PropChild(w, "refashBtn"));
  EXPECT_EQ(KuvData::Stock(PropKind::Refash), 2);
  EXPECT_EQ(w.wnd.Selected(), nullptr);
  EXPECT_NE(Pictures(w), before) << "dealt again";
  EXPECT_EQ(PropChild(w, "refashBtn").GetChild("_IconLabel")->Text(), "2");
  EXPECT_TRUE(w.probe->Saw("UmengLog USE 刷新道具"));

  w.Seconds(1.5);
  w.FingerOn(PropChild(w, "tipbtn"));
  EXPECT_TRUE(w.wnd.HintShown());
  EXPECT_EQ(KuvData::Stock(PropKind::Tip), 2);
  EXPECT_EQ(PropChild(w, "tipbtn").GetChild("_IconLabel")->Text(), "2");
  EXPECT_TRUE(w.probe->Ints(MsgId::OpenBuyToolsWnd).empty());
}

TEST(PropBarTest, HintOnItsUnlockLevelTakesNoStock) {
  BoardWorld w;
  w.Start(4);
  w.FingerOn(PropChild(w, "tipbtn"));
  EXPECT_TRUE(w.wnd.HintShown());
  EXPECT_EQ(KuvData::Stock(PropKind::Tip), 3);
}

TEST(PropBarTest, MissingPropOpensTheBuyWindowForItsKind) {
  struct Case {
    const char* button;
    PropKind kind;
  };
  for (const Case c : {Case{"passBtn", PropKind::Pass}, Case{"refashBtn", PropKind::Refash},
                       Case{"bomBtn", PropKind::Bom}, Case{"tipbtn", PropKind::Tip}}) {
    SCOPED_TRACE(c.button);
    BoardWorld w;
    EmptyStock(c.kind);
    // Level 9 lies past all four unlock levels, so the empty stock is the only thing that stands
    // in the way of the tap.
    w.Start(9);
    w.wnd.RefreshPropBar();
    EXPECT_EQ(HavePage(w, c.button), 4);
    const std::vector<int> before = Pictures(w);
    w.FingerOn(PropChild(w, c.button));
    // The message carries the prop kind as its number, which tells the buy window what to offer.
    EXPECT_EQ(w.probe->Ints(MsgId::OpenBuyToolsWnd), std::vector<int>{static_cast<int>(c.kind)});
    EXPECT_EQ(Pictures(w), before);
    EXPECT_FALSE(w.wnd.HintShown());
    EXPECT_EQ(KuvLevelData::CurrentLevel(), 9);
  }
}

TEST(PropBarTest, PassIsNeverFreeAndStartsTheNextLevel) {
  BoardWorld w;
  // A star count other than zero is stored first, so that the reset by the pass can be seen.
  // Reading it back with a default of -1 tells a stored 0 from a missing key.
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::StarNum), 40);
  w.Start(8);
  w.wnd.RefreshPropBar();
  ASSERT_EQ(HavePage(w, "passBtn"), 2) << "shows its free state";
  w.FingerOn(PropChild(w, "passBtn"));
  EXPECT_EQ(KuvData::Stock(PropKind::Pass), 0) << "and still takes a pass";
  EXPECT_EQ(KuvLevelData::CurrentLevel(), 9);
  EXPECT_EQ(PlayerPrefsMgr::GetInt(std::string(PrefKeys::StarNum), -1), 0);
  EXPECT_EQ(w.probe->Ints(MsgId::OpenKUV), std::vector<int>{0});
  EXPECT_TRUE(w.probe->Saw("UmengLog USE 通关道具"));
  EXPECT_EQ(HavePage(w, "passBtn"), 4) << "refreshed for level 9";
  // The only pass is gone now, so the same button asks for a purchase and the level stays at 9.
  w.FingerOn(PropChild(w, "passBtn"));
  EXPECT_EQ(w.probe->Ints(MsgId::OpenBuyToolsWnd), std::vector<int>{0});
  EXPECT_EQ(KuvLevelData::CurrentLevel(), 9);
}

TEST(PropBarTest, PassDoesNotSkipAChallengeStage) {
  BoardWorld w;
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxNum), 12);
  KuvData::SetChallenge(true, 102);
  // The stored level is 12 while stage 102 is on the board; a pass that worked here would move the
  // stored level on.
  w.ctrl.Init(ChallengeModel(102), &w.wnd, 150, false, true);
  w.Seconds(1.8);
  w.wnd.RefreshPropBar();
  const int passes = KuvData::Stock(PropKind::Pass);
  // With a pass in stock, the tap is refused because of the challenge and not for want of a unit.
  ASSERT_GT(passes, 0);
  w.FingerOn(PropChild(w, "passBtn"));
  EXPECT_EQ(KuvData::Stock(PropKind::Pass), passes);
  EXPECT_EQ(KuvLevelData::CurrentLevel(), 12);
  EXPECT_TRUE(w.probe->Ints(MsgId::OpenKUV).empty());
  EXPECT_TRUE(w.probe->Ints(MsgId::OpenBuyToolsWnd).empty());
  // The challenge flag is set through KuvData and not on this board, so the test switches it off
  // again itself.
  KuvData::SetChallenge(false, 0);
}

// Each special tile's tip is offered the first time a board shows one, never again.
TEST(PropBarTest, SpecialTilesOfferTheirTipOnce) {
  BoardWorld w;
  w.Start(7);
  EXPECT_TRUE(w.probe->LinesOf({MsgId::OpenBomTipWnd, MsgId::OpenCuiziTipsWnd, MsgId::OpenUFOTipsWnd}).empty());
  // Three different tiles get one special kind each, and showing the same deal again makes the
  // board offer the tips. The second round must leave each count at 1.
  w.ctrl.Tiles()[0]->Set_MaxTime(100000);
  w.ctrl.Tiles()[1]->isCuizi = true;
  w.ctrl.Tiles()[2]->isUFO = true;
  for (int round = 0; round < 2; ++round) {
    w.ctrl.RandomPos(true, true);
    for (MsgId id : {MsgId::OpenBomTipWnd, MsgId::OpenCuiziTipsWnd, MsgId::OpenUFOTipsWnd})
      EXPECT_EQ(w.probe->Count(id), 1) << round;
  }
  // The stored flags are what remembers that a tip has been offered.
  for (std::string_view key : {PrefKeys::BomTipWnd, PrefKeys::CuiziTipWnd, PrefKeys::UFOTipWnd})
    EXPECT_EQ(PlayerPrefsMgr::GetInt(std::string(key), 0), 1) << key;
}

}  // namespace
}  // namespace pl
