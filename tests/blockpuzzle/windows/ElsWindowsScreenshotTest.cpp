// The block puzzle's windows drawn offscreen in English and Chinese, written as
// els_<window>_<language>.png under the build folder to be looked at. Each window's bound
// children stay clear of the banners its layout asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "blockpuzzle/windows/ElsContinueWnd.h"
#include "blockpuzzle/windows/ElsGameOverWnd.h"
#include "blockpuzzle/windows/ElsPauseWnd.h"
#include "blockpuzzle/windows/NewScoreWnd.h"
#include "blockpuzzle/windows/NoMoveWnd.h"
#include "framework/locale/LocaleMgr.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "tests/blockpuzzle/windows/ElsWindowsWorld.h"
#include "ui/GComponent.h"

namespace pl {
namespace {

// The name is what ChangeLanguage takes and Current() must then return; the suffix ends up in both
// the picture's file name and the test's name, so it has to be unique and made of characters gtest
// accepts there.
struct Lang {
  const char* name;
  const char* suffix;
};

class ElsWindowsScreenshot : public ::testing::TestWithParam<Lang> {
protected:
  // LocaleMgr is one instance shared by the process, so it is reset before and after each test to
  // keep a language from leaking into the next one.
  void SetUp() override { LocaleMgr::Instance().Reset(); }
  void TearDown() override { LocaleMgr::Instance().Reset(); }

  void Save(test::ElsWindowsWorld& w, const std::string& name) {
    const std::string out = std::string(PAIRLINK_BIN_DIR) + "/els_" + name + "_" + GetParam().suffix + ".png";
    ASSERT_TRUE(w.stage->SaveScreenshot(out));
    // A size floor stands in for a look at the picture: a nearly blank image would compress to far
    // less.
    EXPECT_GT(std::filesystem::file_size(out), 10000u);
  }
};

// The children's rectangles in root units lie between `top` and `bottom`.
void ExpectBetween(const BaseWnd& wnd, const std::vector<const char*>& names, float top, float bottom) {
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const ui::GObject* o = wnd.GetView()->GetChild(name);
    ASSERT_NE(o, nullptr);
    // Both corners are converted to root units, so the position and scale of the parents are
    // included in the comparison.
    const ui::Vec2 a = o->LocalToRoot({0, 0});
    const ui::Vec2 b = o->LocalToRoot({o->Width(), o->Height()});
    EXPECT_GE(a.y, top);
    EXPECT_LE(b.y, bottom);
    EXPECT_GE(a.x, 0.0f);
    EXPECT_LE(b.x, 720.0f);
  }
}

TEST_P(ElsWindowsScreenshot, EveryWindow) {
  test::ElsWindowsWorld w;
  LocaleMgr::Instance().ChangeLanguage(GetParam().name);
  ASSERT_EQ(LocaleMgr::Instance().Current(), GetParam().name);
  {
    // The stored flag picks the offer: 0 draws the free button, 1 the video button. It has to be
    // set before Open.
    for (const int used : {0, 1}) {
      PlayerPrefsMgr::SetInt(std::string(PrefKeys::ElsContinueWndKey), used);
      ElsContinueWnd wnd;
      wnd.Open();
      w.Seconds(1);
      // One of the two buttons is hidden in each round, but its rectangle is checked all the same.
      ExpectBetween(wnd, {"title", "_DescLab", "bar", "_FreeBtn", "_LookAdsBtn"}, 318, 910);
      Save(w, used ? "continue_video" : "continue_free");
      wnd.Close();
      w.Seconds(0.5);
    }
  }
  {
    ElsGameOverWnd wnd;
    wnd.Open();
    wnd.SetScore(1234, 5678, 5000);
    // Long enough for the score to finish counting up, so the picture shows 1234 and not a number
    // on the way.
    w.Seconds(1.5);
    ExpectBetween(wnd, {"_TipCom", "_BestLab", "_CoinLab", "_RestatBtn", "_HomeBtn", "_StarBtn", "_ShareBtn"}, 0, 1180);
    Save(w, "gameover");
  }
  {
    NoMoveWnd wnd;
    wnd.Setup("没有方块\u200b\u200b可以移动！", {}, 1);
    wnd.Open();
    w.Seconds(0.8);
    Save(w, "nomove");
  }
  // Frames run between the pictures so that what the last window left behind has time to go.
  w.Seconds(2);
  {
    NewScoreWnd wnd;
    wnd.Show({});
    w.Seconds(1.2);
    Save(w, "newscore");
  }
  w.Seconds(2);
  {
    ElsPauseWnd wnd;
    wnd.Open();
    w.Seconds(0.8);
    ExpectBetween(wnd, {"_ContinueBtn", "_SoundBtn", "_MusicBtn", "_RestartBtn", "_HomeBtn"}, 250, 1180);
    Save(w, "pause");
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ElsWindowsScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
