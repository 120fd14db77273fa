// The theme window's two tabs and the early-unlock window drawn offscreen in English and
// Chinese, written as rewards_<window>_<language>.png under the build folder to be looked at.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "tests/rewards/ThemeWorld.h"

namespace pl {
namespace {

// Takes the theme window through its sets tab, its backgrounds tab, the refusal tip and the
// early-unlock window, saving a picture at each stop in both languages. The steps build on each
// other: the tip appears only because one of four sets was taken out just before, and four are in
// rotation only from a high enough level, hence 11.
struct Lang {
  const char* name;
  const char* suffix;
};

class ThemeWindowsScreenshot : public ::testing::TestWithParam<Lang> {};

void Shoot(test::ThemeWorld& w, const std::string& window, const char* suffix) {
  const std::string shot = std::string(PAIRLINK_BIN_DIR) + "/rewards_" + window + "_" + suffix + ".png";
  ASSERT_TRUE(w.stage->SaveScreenshot(shot));
  EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

TEST_P(ThemeWindowsScreenshot, TabsAndUnlock) {
  // Reset before the world is built, which also clears a language left by a run that returned
  // early at an ASSERT.
  LocaleMgr::Instance().Reset();
  test::ThemeWorld w(11);
  LocaleMgr::Instance().ChangeLanguage(GetParam().name);
  ASSERT_EQ(LocaleMgr::Instance().Current(), GetParam().name);
  ThemeWnd& wnd = w.Open(1, 0);
  EXPECT_EQ(wnd.TitleField()->Text(), LocaleText::Get("主题").value_or("?"));
  Shoot(w, "themes_sets", GetParam().suffix);
  w.TapCentre(*wnd.GetView()->GetChildAs<ui::GComponent>("_Tab")->GetChild("_Tab2"));
  w.Seconds(1.6);
  Shoot(w, "themes_backgrounds", GetParam().suffix);
  w.TapCentre(*wnd.GetView()->GetChildAs<ui::GComponent>("_Tab")->GetChild("_Tab1"));
  w.TapCentre(*w.Item(wnd, "list", 0));  // four in rotation: out
  w.TapCentre(*w.Item(wnd, "list", 1));  // three left: refused, the tip shows
  // Short enough to catch the tip while it is still on screen.
  w.Seconds(0.3);
  Shoot(w, "themes_tip", GetParam().suffix);
  // Set 6 is still locked at level 11, so the tap opens the unlock window instead of switching the
  // set.
  w.TapCentre(*w.Item(wnd, "list", 6));
  w.Seconds(0.6);
  ASSERT_TRUE(wnd.Unlock() && wnd.Unlock()->IsShowing());
  EXPECT_EQ(wnd.Unlock()->TitleField()->Text(), LocaleText::Get("元素解锁").value_or("?"));
  Shoot(w, "unlock", GetParam().suffix);
  LocaleMgr::Instance().Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, ThemeWindowsScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
