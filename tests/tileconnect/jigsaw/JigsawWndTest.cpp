#include "tileconnect/jigsaw/JigsawWnd.h"

#include <gtest/gtest.h>

#include "economy/CoinMgr.h"
#include "framework/locale/LocaleText.h"
#include "tests/tileconnect/jigsaw/JigsawWorld.h"
#include "tileconnect/jigsaw/AutoUnlockBgWnd.h"
#include "tileconnect/jigsaw/PtRewardWnd.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GImage.h"
#include "ui/GList.h"
#include "ui/GProgressBar.h"

namespace pl {
namespace {

using test::JigsawWorld;

ui::GComponent* ItemAt(JigsawWnd& wnd, int index) {
  return wnd.List() ? dynamic_cast<ui::GComponent*>(wnd.List()->ItemAt(index)) : nullptr;
}
ui::GComponent* Pieces(ui::GComponent* item) { return item ? item->GetChildAs<ui::GComponent>("_ImgRoot") : nullptr; }
int Model(ui::GComponent* item) { return item->GetController("_Model")->SelectedIndex(); }
float GiftBar(JigsawWnd& wnd) {
  auto* gift = dynamic_cast<ui::GComponent*>(JigsawWorld::At(&wnd, "_PtLibaoBtn"));
  return gift->GetChildAs<ui::GProgressBar>("bar")->Value();
}
std::string Stage(JigsawWnd& wnd) { return JigsawWorld::At(&wnd, "_StageLab")->Text(); }

// The 25th piece: the newest piece is cut from its place of the picture and fades in and out
// with the window blocked; then the background unlock follows and touches work again.
TEST(JigsawWndTest, TwentyFifthPieceRevealsThenAnnouncesTheUnlockedBackground) {
  JigsawWorld w;
  KuvJigsawData::Set({{3, 24}, {6, 0}}, {4, 1, 3, 0, 3, 3});
  KuvJigsawData::GrantPiece();
  ASSERT_EQ(KuvJigsawData::BackgroundState(2), KuvJigsawData::StateUnlocked);
  w.Open(1);

  ui::GComponent* pieces = Pieces(ItemAt(w.wnd, 0));
  ASSERT_NE(pieces, nullptr);
  ASSERT_EQ(pieces->NumChildren(), 25);
  for (int k : {0, 7, 24}) {
    auto* piece = dynamic_cast<ui::GImage*>(pieces->GetChildAt(k));
    ASSERT_NE(piece, nullptr);
    const float x = static_cast<float>(115 * (k % 5)), y = static_cast<float>(115 * (k / 5));
    EXPECT_EQ(piece->Position(), (ui::Vec2{x, y})) << k;
    ASSERT_TRUE(piece->Region().has_value());
    EXPECT_EQ(piece->Region()->x, x);
    EXPECT_EQ(piece->Region()->y, y);
    EXPECT_EQ(piece->Region()->w, 115);
    EXPECT_EQ(piece->Item()->id, "zjm_pt_bj_slt_3");
  }
  ui::GObject* newest = pieces->GetChildAt(24);
  EXPECT_EQ(newest->Alpha(), 0);
  EXPECT_FALSE(w.wnd.RevealPending());
  EXPECT_FALSE(w.wnd.IsCanTouch());

  // Blocked: the continue button does nothing while the piece flashes.
  w.TapCentre(*JigsawWorld::At(&w.wnd, "_ContinueBtn"));
  w.Seconds(0.55);  // halfway through the first fade in
  ASSERT_TRUE(w.wnd.IsCreated());
  ASSERT_TRUE(w.probe->posted.empty());
  EXPECT_GT(newest->Alpha(), 0.2f);
  EXPECT_LT(newest->Alpha(), 0.8f);
  w.Seconds(0.5);  // on its way out again
  EXPECT_LT(newest->Alpha(), 0.8f);
  EXPECT_FALSE(w.wnd.UnlockWnd().IsShowing());

  w.Seconds(2);
  EXPECT_FALSE(w.wnd.IsRevealing());
  EXPECT_EQ(newest->Alpha(), 1);
  EXPECT_TRUE(w.wnd.IsCanTouch());
  ASSERT_TRUE(w.wnd.UnlockWnd().IsShowing());
  EXPECT_EQ(JigsawWorld::At(&w.wnd.UnlockWnd(), "icon")->Icon(), "ui://Game/zjm_zt_theme_bj_3");
  EXPECT_TRUE(w.probe->posted.empty());

  w.TapCentre(*JigsawWorld::At(&w.wnd.UnlockWnd(), "_ThemeBtn"));
  w.TapCentre(*JigsawWorld::At(&w.wnd.UnlockWnd(), "_OkBtn"));
  w.Seconds(0.5);
  EXPECT_FALSE(w.wnd.UnlockWnd().IsCreated());
  EXPECT_EQ(w.probe->Lines(), (std::vector<std::string>{"OpenKUVThemeWnd 1 1"}));
}

// The reveal needs both a won level and a granted piece; without a reveal every piece shows.
TEST(JigsawWndTest, RevealOnlyAfterAWinThatGrantedAPiece) {
  struct Case {
    std::vector<PtUnit> units;
    int v;
    bool reveal;
    int current;
  };
  const Case cases[] = {
      {{{3, 11}, {6, 0}}, 1, true, 0},
      {{{3, 25}, {6, 0}}, 1, true, 1},  // the 26th piece starts the next picture
      {{{3, 11}, {6, 0}}, 0, false, 0},
      {{{3, 25}, {6, 99}}, 1, false, 1},  // every picture complete: nothing was granted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "v " << c.v << ", reveal " << c.reveal);
    JigsawWorld w;
    KuvJigsawData::Set(c.units, {});
    KuvJigsawData::GrantPiece();
    w.Open(c.v);
    EXPECT_EQ(w.wnd.HeaderUnit(), c.current);
    ui::GComponent* pieces = Pieces(ItemAt(w.wnd, c.current));
    ASSERT_NE(pieces, nullptr);
    ASSERT_GT(pieces->NumChildren(), 0);
    EXPECT_EQ(pieces->GetChildAt(pieces->NumChildren() - 1)->Alpha(), c.reveal ? 0 : 1);
    EXPECT_EQ(w.wnd.IsRevealing(), c.reveal);
    // A picture still filling up blocks nothing and unlocks nothing.
    EXPECT_TRUE(w.wnd.IsCanTouch());
    w.Seconds(3.5);
    EXPECT_FALSE(w.wnd.UnlockWnd().IsShowing());
  }
}

// A complete picture's gift opens once: its bar then shows 0 while the stage still counts 25;
// the coins fly first and are paid once, when the window closes after them.
TEST(JigsawWndTest, GiftOfACompletePictureIsClaimedOnce) {
  JigsawWorld w;
  KuvJigsawData::Set({{3, 25}, {6, 0}}, {});
  w.Open(0);
  EXPECT_EQ(GiftBar(w.wnd), 25);
  EXPECT_EQ(Stage(w.wnd), "STAGE1-25");

  w.TapCentre(*JigsawWorld::At(&w.wnd, "_PtLibaoBtn"));
  w.Seconds(0.5);
  PtRewardWnd& reward = w.wnd.RewardWnd();
  ASSERT_TRUE(reward.IsShowing());
  EXPECT_EQ(KuvJigsawData::Units()[0]._PtNum, PtUnit::kClaimed);
  EXPECT_EQ(PlayerPrefsMgr::GetString(std::string(PrefKeys::PtBgThemeKey)),
            R"([{"_ID":3,"_PtNum":99},{"_ID":6,"_PtNum":0}])");
  EXPECT_EQ(GiftBar(w.wnd), 0);
  EXPECT_EQ(Stage(w.wnd), "STAGE1-25");
  EXPECT_NE(JigsawWorld::At(&reward, "_CoinLab")->Text().find("150"), std::string::npos);

  w.TapCentre(*JigsawWorld::At(&reward, "_ClaimBtn"));
  w.Frames(1);
  EXPECT_TRUE(reward.IsFlying());
  EXPECT_FALSE(reward.IsCanTouch());
  EXPECT_TRUE(w.probe->posted.empty());  // nothing before the coins land
  w.Seconds(3);
  EXPECT_EQ(w.probe->Lines(), (std::vector<std::string>{"InCome 150"}));
  EXPECT_FALSE(reward.IsCreated());

  // Claimed: the gift now only tells the player to collect the pieces.
  w.TapCentre(*JigsawWorld::At(&w.wnd, "_PtLibaoBtn"));
  w.Frames(2);
  EXPECT_FALSE(reward.IsCreated());
  const std::string notice = LocaleText::Get(JigsawWnd::NotFullText).value_or("?");
  bool shown = false;
  for (int i = 0; i < w.Root().NumChildren(); ++i)
    if (auto* label = dynamic_cast<ui::GComponent*>(w.Root().GetChildAt(i)))
      if (ui::GObject* text = label->GetChild("title1"); text && text->Text() == notice) shown = true;
  EXPECT_TRUE(shown);
  EXPECT_EQ(w.probe->posted.size(), 1u);
}

// The backdrop or the close button of the gift pays as the claim button does, once.
TEST(JigsawWndTest, GiftPaysWhicheverWayItCloses) {
  JigsawWorld w;
  KuvJigsawData::Set({{3, 25}}, {});
  w.Open(0);
  w.wnd.OnGift();
  w.Seconds(0.5);
  PtRewardWnd& reward = w.wnd.RewardWnd();
  ASSERT_NE(reward.CloseButton(), nullptr);
  w.TapCentre(*reward.CloseButton());
  w.Seconds(0.3);
  reward.Close();  // a second way out while the coins fly
  w.Seconds(3);
  EXPECT_EQ(w.probe->Lines(), (std::vector<std::string>{"InCome 150"}));
  EXPECT_FALSE(reward.IsCreated());
}

// One item per unit, the current one in view and the header on it; items beyond it are
// locked, and a locked item reused from the list's pool shows no stale pieces.
TEST(JigsawWndTest, ListScrollsToTheCurrentPictureAndTheHeaderFollowsTheView) {
  JigsawWorld w;
  KuvJigsawData::Set({{3, 99}, {6, 25}, {8, 7}, {11, 0}, {13, 0}}, {});
  w.Open(0);
  ui::GList* list = w.wnd.List();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->NumItems(), 5);
  EXPECT_EQ(w.wnd.CurrentUnit(), 2);
  EXPECT_EQ(list->GetFirstChildInView(), 2);
  ASSERT_NE(ItemAt(w.wnd, 2), nullptr);
  EXPECT_EQ(Model(ItemAt(w.wnd, 2)), 0);
  EXPECT_EQ(Pieces(ItemAt(w.wnd, 2))->NumChildren(), 7);
  EXPECT_EQ(Stage(w.wnd), "STAGE3-7");
  EXPECT_EQ(GiftBar(w.wnd), 7);

  list->ScrollToView(1, true);
  w.Seconds(0.5);
  EXPECT_EQ(w.wnd.HeaderUnit(), 1);
  EXPECT_EQ(Stage(w.wnd), "STAGE2-25");
  EXPECT_EQ(GiftBar(w.wnd), 25);
  EXPECT_EQ(Pieces(ItemAt(w.wnd, 1))->NumChildren(), 25);

  list->ScrollToView(4, true);
  w.Seconds(0.5);
  ASSERT_NE(ItemAt(w.wnd, 4), nullptr);
  EXPECT_EQ(Model(ItemAt(w.wnd, 4)), 1);
  EXPECT_EQ(Pieces(ItemAt(w.wnd, 4))->NumChildren(), 0);
  EXPECT_EQ(Stage(w.wnd), "STAGE5-0");
  EXPECT_EQ(GiftBar(w.wnd), 0);

  // Shown again, the header is the current picture again.
  w.wnd.Open();
  EXPECT_EQ(w.wnd.HeaderUnit(), 2);
  EXPECT_EQ(Stage(w.wnd), "STAGE3-7");
}

// The pieces still to be won show as a grey, faded cut of the picture at their own places
// (one more under the newest piece, which fades in over it); a picture not reachable yet
// shows its whole hint under the lock; collected pieces are in full colour.
TEST(JigsawWndTest, PiecesToWinShowAGreyHintOfThePicture) {
  JigsawWorld w;
  KuvJigsawData::Set({{3, 99}, {6, 3}, {8, 0}, {11, 0}}, {});
  w.Open(0);
  auto hints = [&](int index) { return ItemAt(w.wnd, index)->GetChildAs<ui::GComponent>("_HintRoot"); };
  ui::GComponent* current = hints(1);
  ASSERT_NE(current, nullptr);
  ASSERT_EQ(current->NumChildren(), 23);  // pieces 2 (the newest) to 24
  for (int i : {0, 1, 22}) {
    auto* hint = dynamic_cast<ui::GImage*>(current->GetChildAt(i));
    ASSERT_NE(hint, nullptr);
    const int k = i + 2;
    const float x = static_cast<float>(115 * (k % 5)), y = static_cast<float>(115 * (k / 5));
    EXPECT_EQ(hint->Position(), (ui::Vec2{x, y})) << k;
    ASSERT_TRUE(hint->Region().has_value());
    EXPECT_EQ(hint->Region()->x, x);
    EXPECT_EQ(hint->Region()->y, y);
    EXPECT_EQ(hint->Item()->id, "zjm_pt_bj_slt_6");
    EXPECT_TRUE(hint->Gray());
    EXPECT_GT(hint->Alpha(), 0.f);
    EXPECT_LT(hint->Alpha(), 1.f);
  }
  ui::GComponent* won = Pieces(ItemAt(w.wnd, 1));
  ASSERT_EQ(won->NumChildren(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(won->GetChildAt(i)->Gray());
    EXPECT_EQ(won->GetChildAt(i)->Alpha(), 1.f);
  }

  w.wnd.List()->ScrollToView(2, true);
  w.Seconds(0.5);
  ASSERT_EQ(Model(ItemAt(w.wnd, 2)), 1);
  EXPECT_EQ(hints(2)->NumChildren(), 25);
  EXPECT_EQ(dynamic_cast<ui::GImage*>(hints(2)->GetChildAt(0))->Item()->id, "zjm_pt_bj_slt_8");
  EXPECT_EQ(Pieces(ItemAt(w.wnd, 2))->NumChildren(), 0);

  // A complete picture keeps only the hint under its last piece, covered by it.
  w.wnd.List()->ScrollToView(0, true);
  w.Seconds(0.5);
  EXPECT_EQ(hints(0)->NumChildren(), 1);
  EXPECT_EQ(Pieces(ItemAt(w.wnd, 0))->NumChildren(), 25);
}

// Continue goes on to the next level, back to the main window; the choice does not stick.
TEST(JigsawWndTest, ClosingPostsOpenKuvWithContinueElseOpenMain) {
  JigsawWorld w;
  KuvJigsawData::Set({{3, 4}}, {});
  struct Case {
    const char* button;
    const char* post;
  };
  for (const Case c :
       {Case{"_ContinueBtn", "OpenKUV 1"}, Case{"_BackBtn", "OpenMain"}, Case{"_ContinueBtn", "OpenKUV 1"}}) {
    SCOPED_TRACE(c.button);
    w.probe->posted.clear();
    w.Open(1);
    w.TapCentre(*JigsawWorld::At(&w.wnd, c.button));
    w.Seconds(0.5);
    EXPECT_FALSE(w.wnd.IsCreated());
    EXPECT_EQ(w.probe->Lines(), (std::vector<std::string>{c.post}));
  }
}

// The theme dot shows from level 20 until the theme button is used there; the button always
// opens the theme window on its background page. The free button offers the video coins.
TEST(JigsawWndTest, ThemeDotAndTopButtons) {
  struct Case {
    int level;
    int stored;
    int dot;
    int storedAfterTap;
  };
  for (const Case c : {Case{19, 0, 0, 0}, Case{20, 0, 1, 1}, Case{31, 1, 0, 1}}) {
    SCOPED_TRACE(c.level);
    JigsawWorld w;
    KuvJigsawData::Set({{3, 4}}, {});
    w.SetLevel(c.level);
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::OpenTheme20Lv), c.stored);
    w.Open(0);
    EXPECT_EQ(JigsawWorld::At(&w.wnd, "title")->Text(), "Lv." + std::to_string(c.level));
    auto* theme = dynamic_cast<ui::GButton*>(JigsawWorld::At(&w.wnd, "_ThemeBtn"));
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->GetController("ShowRed")->SelectedIndex(), c.dot);
    w.TapCentre(*theme);
    EXPECT_EQ(theme->GetController("ShowRed")->SelectedIndex(), 0);
    EXPECT_EQ(PlayerPrefsMgr::GetInt(std::string(PrefKeys::OpenTheme20Lv), 0), c.storedAfterTap);
    auto* free = dynamic_cast<ui::GButton*>(JigsawWorld::At(&w.wnd, "_FreeBtn"));
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->Title(), "+" + std::to_string(CoinMgr::FreeCoinsAmount()));
    w.TapCentre(*free);
    EXPECT_EQ(w.probe->Lines(), (std::vector<std::string>{"OpenKUVThemeWnd 1 1", "OpenFreeCoins"}));
  }
}

}  // namespace
}  // namespace pl
