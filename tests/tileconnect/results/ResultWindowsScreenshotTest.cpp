// The five result windows drawn offscreen in English and Chinese, written as
// results_<window>_<language>.png under the build folder to be looked at; each must show its
// texts in that language.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "tests/tileconnect/results/ResultsWorld.h"
#include "tileconnect/results/AutoUnlockWnd.h"
#include "tileconnect/results/GameOverFailWnd.h"
#include "tileconnect/results/GameOverWinWnd.h"
#include "tileconnect/results/OpenStarWnd.h"
#include "tileconnect/results/StarWnd.h"

namespace pl {
namespace {

// The name is passed to ChangeLanguage and compared with Current; the suffix ends up in both the
// picture's file name and the test's name, so it must be unique and alphanumeric.
struct Lang {
  const char* name;
  const char* suffix;
};

class ResultWindowsScreenshot : public ::testing::TestWithParam<Lang> {};

// Reads the language in force at the call, so it must run before the closing Reset. A key without
// a text gives "?", which then fails the comparison.
std::string Translated(const char* key) { return LocaleText::Get(key).value_or("?"); }

// Opens one window in a fresh world, lets it settle, checks a text and saves the picture.
void Shoot(const Lang& lang, const char* window, double settle, const std::function<std::unique_ptr<BaseWnd>()>& open,
           const char* child, const char* key) {
  SCOPED_TRACE(window);
  // A failed ASSERT leaves Shoot before its last Reset, so each shot also clears the language at
  // its start.
  LocaleMgr::Instance().Reset();
  test::ResultsWorld w;
  LocaleMgr::Instance().ChangeLanguage(lang.name);
  ASSERT_EQ(LocaleMgr::Instance().Current(), lang.name);
  // Opened only after the language change, so the window is built in that language; declared after
  // the world, it is also destroyed before it.
  std::unique_ptr<BaseWnd> wnd = open();
  w.Seconds(settle);
  ASSERT_TRUE(wnd->IsShowing());
  const std::string out = std::string(PAIRLINK_BIN_DIR) + "/results_" + window + "_" + lang.suffix + ".png";
  ASSERT_TRUE(w.stage->SaveScreenshot(out));
  // The size floor only catches a nearly empty file; the drawing itself is judged by eye.
  EXPECT_GT(std::filesystem::file_size(out), 10000u);
  ui::GObject* text = test::ResultsWorld::At(wnd->GetView(), child);
  ASSERT_NE(text, nullptr) << child;
  EXPECT_EQ(text->Text(), Translated(key));
  LocaleMgr::Instance().Reset();
}

// A failed ASSERT ends only its own shot, so the remaining windows are still drawn.
TEST_P(ResultWindowsScreenshot, AllFive) {
  // Three stars at size 2 show 40 coins. The 4.5 seconds let the level bar finish, and 13 is no
  // multiple of twenty, so no star box covers the picture.
  Shoot(GetParam(), "win", 4.5, [] {
    test::ResultsWorld::SetLevel(13);
    auto win = std::make_unique<GameOverWinWnd>();
    win->Setup(13, 40, 3, 2, false);
    win->Open();
    return std::unique_ptr<BaseWnd>(std::move(win));
  }, "_NextBtn", "继续");
  // The fail window has no Setup call here; it takes its level from the stored progress.
  Shoot(GetParam(), "fail", 0.6, [] {
    test::ResultsWorld::SetLevel(9);
    auto fail = std::make_unique<GameOverFailWnd>();
    fail->Open();
    return std::unique_ptr<BaseWnd>(std::move(fail));
  }, "_TitleCom", "失败！");
  Shoot(GetParam(), "openstar", 1.2, [] {
    auto gift = std::make_unique<OpenStarWnd>(false);
    gift->Open();
    return std::unique_ptr<BaseWnd>(std::move(gift));
  }, "_Claim", "领取");
  Shoot(GetParam(), "star", 0.6, [] {
    test::ResultsWorld::SetStars(32);
    auto chest = std::make_unique<StarWnd>();
    chest->Open();
    return std::unique_ptr<BaseWnd>(std::move(chest));
  }, "_OkBtn", "打开");
  // Set index 3 shows the icon of Images row 4, as rows count from one. The close callback stays
  // empty because nothing closes the window by a tap.
  Shoot(GetParam(), "autounlock", 0.6, [] {
    auto unlock = std::make_unique<AutoUnlockWnd>();
    unlock->Setup(3, {});
    unlock->Open();
    return std::unique_ptr<BaseWnd>(std::move(unlock));
  }, "_DescLab", "解锁新元素");
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultWindowsScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
