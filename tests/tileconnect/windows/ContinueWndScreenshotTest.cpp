// Both continue windows drawn offscreen over a dealt board, in English, Chinese and Russian (the
// longest texts), in the free and in the video state, written as
// continue_<kind>_<state>_<language>.png under the build folder to be looked at; and one
// mid-flight of the time stars. Every bound child must stay clear of the banners of layout 6
// and inside the panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "tests/tileconnect/windows/ContinueWorld.h"
#include "tileconnect/windows/ContinueBomWnd.h"
#include "tileconnect/windows/ContinueWnd.h"
#include "ui/GButton.h"

namespace pl {
namespace {

struct Lang {
  const char* name;
  const char* suffix;
};

class ContinueWndScreenshot : public ::testing::TestWithParam<Lang> {};

std::string Shot(const std::string& name, const char* suffix) {
  return std::string(PAIRLINK_BIN_DIR) + "/continue_" + name + "_" + suffix + ".png";
}

// Banner layout 6: the 300 x 250 box centred at the top and the bottom strip 100 units tall.
void ExpectClearOfBanners(const BaseWnd& wnd) {
  for (const char* name : {"_DescLab", "bar", "_SuccessLab", "_FreeBtn", "_LookAdsBtn", "_CoinContinueBtn", "icon"}) {
    SCOPED_TRACE(name);
    const ui::GObject* o = wnd.GetView()->GetChild(name);
    ASSERT_NE(o, nullptr);
    const ui::Vec2 a = o->LocalToRoot({0, 0});
    const ui::Vec2 b = o->LocalToRoot({o->Width(), o->Height()});
    EXPECT_GE(a.x, 40.0f);
    EXPECT_LE(b.x, 680.0f);
    EXPECT_GE(a.y, 370.0f) << "inside the panel, below the ribbon";
    EXPECT_LE(b.y, 910.0f);
  }
  for (const ui::GObject* o : {static_cast<const ui::GObject*>(wnd.TitleField()), static_cast<const ui::GObject*>(wnd.CloseButton())}) {
    ASSERT_NE(o, nullptr);
    const ui::Vec2 a = o->LocalToRoot({0, 0});
    const ui::Vec2 b = o->LocalToRoot({o->Width(), o->Height()});
    const bool underTopBox = a.y < 250.0f && b.x > 210.0f && a.x < 510.0f;
    EXPECT_FALSE(underTopBox) << o->Name();
    EXPECT_LE(b.y, 1180.0f) << o->Name();
  }
}

TEST_P(ContinueWndScreenshot, BothKindsInBothStates) {
  LocaleMgr::Instance().Reset();
  struct Case {
    bool bomb;
    bool freeUsed;
    const char* name;
  };
  for (const Case c : {Case{false, false, "time_free"}, Case{false, true, "time_video"}, Case{true, false, "bomb_free"},
                       Case{true, true, "bomb_video"}}) {
    SCOPED_TRACE(c.name);
    test::ContinueWorld w;
    LocaleMgr::Instance().ChangeLanguage(GetParam().name);
    ASSERT_EQ(LocaleMgr::Instance().Current(), GetParam().name);
    w.Start(4);
    PlayerPrefsMgr::SetInt(std::string(c.bomb ? PrefKeys::ContinueBomWnd2Key : PrefKeys::ContinueWnd2Key),
                           c.freeUsed ? 1 : 0);
    std::unique_ptr<ContinueWndBase> wnd;
    if (c.bomb) {
      auto b = std::make_unique<ContinueBomWnd>();
      b->Setup([](bool) {});
      wnd = std::move(b);
    } else {
      auto t = std::make_unique<ContinueWnd>();
      t->Setup(20, 0, 120000, w.DjsBar(), [](bool) {});
      wnd = std::move(t);
    }
    wnd->Open();
    w.Seconds(1.2);
    ASSERT_TRUE(wnd->IsShowing());
    ExpectClearOfBanners(*wnd);
    EXPECT_EQ(wnd->GetView()->GetChild("_FreeBtn")->IsVisible(), !c.freeUsed);
    EXPECT_EQ(wnd->TitleField()->Text(), LocaleText::Get("继续游戏?").value_or("?"));
    const std::string out = Shot(c.name, GetParam().suffix);
    ASSERT_TRUE(w.stage->SaveScreenshot(out));
    EXPECT_GT(std::filesystem::file_size(out), 10000u);
  }
  LocaleMgr::Instance().Reset();
}

// The time stars on their way, for the eye: the success label shown, stars between the panel
// and the countdown bar.
TEST_P(ContinueWndScreenshot, TimeStarsInFlight) {
  LocaleMgr::Instance().Reset();
  test::ContinueWorld w;
  LocaleMgr::Instance().ChangeLanguage(GetParam().name);
  w.Start(4);
  ContinueWnd wnd;
  wnd.Setup(20, 0, 120000, w.DjsBar(), [](bool) {});
  wnd.Open();
  w.Seconds(1);
  wnd.OnFree();
  w.Seconds(2.0);
  ASSERT_TRUE(wnd.IsCreated());
  EXPECT_GT(wnd.StarsArrived(), 0);
  EXPECT_LT(wnd.StarsArrived(), ContinueWnd::StarCount);
  ASSERT_TRUE(w.stage->SaveScreenshot(Shot("time_stars", GetParam().suffix)));
  LocaleMgr::Instance().Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, ContinueWndScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}, Lang{"Russian", "ru"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
