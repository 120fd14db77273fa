#include <gtest/gtest.h>

#include <tuple>

#include "tests/tileconnect/ui/BoardTestSupport.h"
#include "framework/locale/LocaleMgr.h"
#include "tileconnect/KuvData.h"
#include "ui/Controller.h"
#include "ui/GComponent.h"
#include "ui/GTextField.h"

namespace pl {
namespace {

using test::BoardWorld;
using test::LinkablePair;
using test::RefusedPair;

struct Rect {
  float x0, y0, x1, y1;
};

Rect RootRect(const ui::GObject& o, float w, float h) {
  const ui::Vec2 a = o.LocalToRoot({0, 0});
  const ui::Vec2 b = o.LocalToRoot({w, h});
  return {a.x, a.y, b.x, b.y};
}

struct Lang {
  const char* name;
  const char* suffix;
};

class BoardScreenshot : public ::testing::TestWithParam<Lang> {};

// The three board sizes in each language: every tile inside the board well, clear of the star
// bar above and the prop bar below, a picture for each, and no control in the bottom banner
// strip. The prop bar shows a different mix of states on each; the 7 x 12 board also shows the
// video gift. The PNGs are for the eye.
TEST_P(BoardScreenshot, BoardsOfEverySize) {
  struct Case {
    int level;
    const char* file;
    bool gift;
  };
  for (const Case c : {Case{3, "kuv_board_5x8", false}, Case{5, "kuv_board_6x10", false}, Case{8, "kuv_board_level8", false},
                       Case{21, "kuv_board_7x12", true}}) {
    SCOPED_TRACE(c.file);
    LocaleMgr::Instance().Reset();
    BoardWorld w;
    LocaleMgr::Instance().ChangeLanguage(GetParam().name);
    if (c.gift) {
      while (KuvData::Stock(PropKind::Refash) > 0) KuvData::Use(PropKind::Refash, false);
    }
    w.Start(c.level);
    w.Seconds(2.5);  // level 3 flies its clock in first
    w.wnd.RefreshPropBar();
    if (c.gift) {
      for (int i = 0; i < 125; ++i) w.wnd.TickOnlineButton(1000);
      w.Seconds(0.5);
    }
    ui::GComponent* view = w.wnd.GetView();
    ASSERT_NE(view, nullptr);
    const ui::GObject* well = view->GetChild("_Well");
    const ui::GObject* starBar = view->GetChild("_LvBox");
    const ui::GObject* prop = view->GetChild("tipbtn");
    const Rect board = RootRect(*well, well->Width(), well->Height());
    const float starBottom = RootRect(*starBar, starBar->Width(), starBar->Height()).y1;
    const float propTop = RootRect(*prop, 0, 0).y0;
    const float tw = static_cast<float>(w.wnd.Geometry().tileWidth);
    ASSERT_FALSE(w.wnd.TileButtons().empty());
    for (const ui::GButton* b : w.wnd.TileButtons()) {
      const Rect r = RootRect(*b, tw, tw);
      EXPECT_GE(r.x0, board.x0);
      EXPECT_LE(r.x1, board.x1);
      EXPECT_GE(r.y0, std::max(board.y0, starBottom));
      EXPECT_LE(r.y1, std::min(board.y1, propTop));
      EXPECT_FALSE(b->Icon().empty());
    }
    for (const char* name : {"passBtn", "refashBtn", "bomBtn", "tipbtn", "_LookAdsBtn", "pauseBtn", "djsBar"}) {
      const ui::GObject* o = view->GetChild(name);
      ASSERT_NE(o, nullptr) << name;
      EXPECT_LT(RootRect(*o, o->Width(), o->Height()).y1, 1180.f) << name << " lies in the banner strip";
    }
    EXPECT_EQ(view->GetChild("_LookAdsBtn")->Visible(), c.gift);
    const std::string out = std::string(PAIRLINK_BIN_DIR) + "/" + c.file + "_" + GetParam().suffix + ".png";
    ASSERT_TRUE(w.stage->SaveScreenshot(out));
  }
  LocaleMgr::Instance().Reset();
}

// The tutorial's text sits over the (locked) prop bar, clear of the board.
TEST_P(BoardScreenshot, TutorialText) {
  LocaleMgr::Instance().Reset();
  BoardWorld w;
  LocaleMgr::Instance().ChangeLanguage(GetParam().name);
  w.host.guide = true;
  w.wnd.SetGuideQuery([&w] { return w.host.guide; });
  w.Start(1);
  w.wnd.OnGuide(5);
  w.Seconds(0.5);
  const ui::GObject* desc = w.wnd.GetView()->GetChild("TipDesc");
  const ui::GObject* well = w.wnd.GetView()->GetChild("_Well");
  EXPECT_GE(RootRect(*desc, 0, 0).y0, RootRect(*well, well->Width(), well->Height()).y1);
  EXPECT_LT(RootRect(*desc, desc->Width(), desc->Height()).y1, 1180.f);
  ASSERT_TRUE(w.stage->SaveScreenshot(std::string(PAIRLINK_BIN_DIR) + "/kuv_board_tutorial_" + GetParam().suffix + ".png"));
  LocaleMgr::Instance().Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, BoardScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}, Lang{"Russian", "ru"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

// A watched gift video: the coin counter takes the title's place while the coins fly in.
TEST(KuvGameWndScreenshotTest, GiftCoinsArrive) {
  BoardWorld w(true);
  w.Start(7);
  for (int i = 0; i < 121; ++i) w.wnd.TickOnlineButton(1000);
  w.Seconds(0.5);
  const ui::GObject* gift = w.wnd.GetView()->GetChild("_LookAdsBtn");
  ASSERT_TRUE(gift->Visible());
  w.FingerOn(*gift);
  w.Seconds(0.4);
  EXPECT_EQ(w.wnd.GetView()->GetController("_ShowCoin")->SelectedIndex(), 1);
  ASSERT_TRUE(w.stage->SaveScreenshot(std::string(PAIRLINK_BIN_DIR) + "/kuv_board_gift.png"));
}

// A matched pair's line with its sparks, for the eye; the pieces lie on the board.
TEST(KuvGameWndScreenshotTest, LinkLine) {
  BoardWorld w;
  w.Start(7);
  const auto [a, b, route] = LinkablePair(w.ctrl);
  ASSERT_TRUE(a && b);
  w.TapTile(*a);
  w.TapTile(*b);
  w.Seconds(0.15);
  ASSERT_GT(w.wnd.Lines().PiecesInUse(), 0);
  const ui::GObject* well = w.wnd.GetView()->GetChild("_Well");
  const Rect board = RootRect(*well, well->Width(), well->Height());
  for (const auto* piece : w.wnd.Lines().Horizontal()) {
    const ui::Vec2 p = piece->LocalToRoot({0, 0});
    EXPECT_TRUE(p.x >= board.x0 && p.x <= board.x1 && p.y >= board.y0 && p.y <= board.y1);
  }
  ASSERT_TRUE(w.stage->SaveScreenshot(std::string(PAIRLINK_BIN_DIR) + "/kuv_board_link.png"));
}

// The refused-link demonstration with its numbered turns and crosses, for the eye.
TEST(KuvGameWndScreenshotTest, RefusedLink) {
  BoardWorld w;
  LLLBox* first = nullptr;
  LLLBox* second = nullptr;
  for (int tries = 0; tries < 20 && !first; ++tries) {
    w.Start(2);
    std::tie(first, second) = RefusedPair(w.ctrl);
  }
  ASSERT_NE(first, nullptr);
  w.TapTile(*first);
  w.TapTile(*second);
  w.Seconds(0.7);
  ASSERT_FALSE(w.wnd.Lines().Markers().empty());
  ASSERT_TRUE(w.stage->SaveScreenshot(std::string(PAIRLINK_BIN_DIR) + "/kuv_board_refused.png"));
}

// The notice of a refused link (levels 1-5) fits its red bar in every language, the long
// European ones included (kuv_board_refused_<language>.png for the eye).
class RefusedLinkNotice : public ::testing::TestWithParam<Lang> {};

TEST_P(RefusedLinkNotice, FitsItsBar) {
  LocaleMgr::Instance().Reset();
  BoardWorld w;
  LocaleMgr::Instance().ChangeLanguage(GetParam().name);
  // A pair of equal pictures that no line of three segments joins.
  LLLBox* first = nullptr;
  LLLBox* second = nullptr;
  for (int tries = 0; tries < 20 && !first; ++tries) {
    w.Start(2);
    std::tie(first, second) = RefusedPair(w.ctrl, false);
  }
  ASSERT_NE(first, nullptr);
  w.TapTile(*first);
  w.TapTile(*second);
  w.Seconds(0.3);
  ui::GComponent* view = w.wnd.GetView();
  auto* notice = dynamic_cast<ui::GTextField*>(view->GetChild("_TipRedBtn"));
  const ui::GObject* bar = view->GetChild("_TipRedBack");
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(notice->Visible());
  EXPECT_EQ(notice->TextKey().value_or(""), "不允许连接超过三条线的方块!");
  // The drawn text, centred in its field, inside the field and so inside the bar.
  const ui::Vec2 text = notice->TextSize();
  EXPECT_LE(text.x, notice->Width() + 0.5f) << notice->DisplayText();
  EXPECT_LE(text.y, notice->Height() + 0.5f) << notice->DisplayText();
  const Rect field = RootRect(*notice, notice->Width(), notice->Height());
  const Rect back = RootRect(*bar, bar->Width(), bar->Height());
  EXPECT_TRUE(field.x0 >= back.x0 && field.x1 <= back.x1 && field.y0 >= back.y0 && field.y1 <= back.y1);
  // Shrunk no further than still reads on a phone.
  EXPECT_GE(notice->EffectiveFontSize(), 18.f);
  ASSERT_TRUE(w.stage->SaveScreenshot(std::string(PAIRLINK_BIN_DIR) + "/kuv_board_refused_" + GetParam().suffix + ".png"));
  LocaleMgr::Instance().Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, RefusedLinkNotice,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}, Lang{"French", "fr"},
                                           Lang{"German", "de"}, Lang{"Russian", "ru"}, Lang{"Portuguese", "pt"},
                                           Lang{"Indonesian", "id"}, Lang{"Vietnamese", "vi"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
