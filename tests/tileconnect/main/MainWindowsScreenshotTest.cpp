// The home screen and the piggy bank drawn offscreen in English and Chinese, written as
// main_<window>_<language>.png under the build folder to be looked at.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "tests/tileconnect/main/MainWorld.h"
#include "tileconnect/main/PigWnd.h"

namespace pl {
namespace {

struct Lang {
  const char* name;
  const char* suffix;
  int pig;  // full in one language, still filling in the other
};

class MainWindowsScreenshot : public ::testing::TestWithParam<Lang> {};

// With "home" and "en" this gives main_home_en.png in the build folder; the window and the
// language suffix together keep the four pictures from overwriting each other.
std::string Shot(const std::string& window, const char* suffix) {
  return std::string(PAIRLINK_BIN_DIR) + "/main_" + window + "_" + suffix + ".png";
}

TEST_P(MainWindowsScreenshot, HomeAndPiggy) {
  // The language manager is shared by the whole process. A failed ASSERT leaves the test before
  // the Reset at its end, so this one clears whatever language an earlier case left behind.
  LocaleMgr::Instance().Reset();
  test::MainWorld w;
  LocaleMgr::Instance().ChangeLanguage(GetParam().name);
  ASSERT_EQ(LocaleMgr::Instance().Current(), GetParam().name);
  test::MainWorld::SetLevel(12);
  PlayerPrefsMgr::SetInt(std::string(PrefKeys::KUVMaxStar), 31);
  test::MainWorld::SetPig(GetParam().pig);
  w.moreGame = true;
  w.taskRed = 1;

  KuvMainWnd main;
  // The field is static and making the window sets it to the player's level, so it has to be
  // changed after the constructor and before Open. Level 12 is seven past 5, more than the three
  // needed for the leaderboard mark to be drawn.
  KuvMainWnd::LastPhbLevel = 5;
  main.Open();
  w.Seconds(1);
  const std::string mainShot = Shot("home", GetParam().suffix);
  ASSERT_TRUE(w.stage->SaveScreenshot(mainShot));
  // Only a coarse check that a picture was written; no pixels are compared.
  EXPECT_GT(std::filesystem::file_size(mainShot), 10000u);
  EXPECT_EQ(test::MainWorld::At(&main, "_PhbBtn")->Text(), LocaleText::Get("排行榜").value_or("?"));

  EXPECT_TRUE(w.FingerOn(&main, "_PigBtn"));
  w.Seconds(1.5);
  ASSERT_NE(main.Pig(), nullptr);
  const std::string pigShot = Shot("piggy", GetParam().suffix);
  ASSERT_TRUE(w.stage->SaveScreenshot(pigShot));
  EXPECT_GT(std::filesystem::file_size(pigShot), 10000u);
  ASSERT_NE(main.Pig()->TitleField(), nullptr);
  EXPECT_EQ(main.Pig()->TitleField()->Text(), LocaleText::Get("小金猪!").value_or("?"));
  LocaleMgr::Instance().Reset();
}

// The suffix becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, MainWindowsScreenshot,
                         ::testing::Values(Lang{"English", "en", 2000}, Lang{"ChineseSimplified", "zh", 1460}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
