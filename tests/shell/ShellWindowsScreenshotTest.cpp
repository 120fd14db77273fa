// The settings, language, review and invite windows drawn offscreen in English and Chinese,
// written as shell_<window>_<language>.png under the build folder to be looked at; each must
// show its title in that language.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "shell/GoodWnd.h"
#include "shell/LanguageWnd.h"
#include "shell/SettingWnd.h"
#include "shell/ShareFriendWnd.h"
#include "tests/shell/ShellWorld.h"

namespace pl {
namespace {

// Opens each shell window in a world of its own, once per language, saves a picture of it and
// compares its title with the locale table. The language is a test parameter, while the windows
// are rows of a table looped over inside the one test. Within a pass the order matters: reset the
// language, build the world, choose the language, and only then open the window.
struct Lang {
  const char* name;
  const char* suffix;
};

class ShellWindowsScreenshot : public ::testing::TestWithParam<Lang> {};

TEST_P(ShellWindowsScreenshot, EachWindow) {
  struct Case {
    const char* file;
    MsgId open;
    // Sent with the open message; the review prompt needs 1 to skip its play-time wait.
    int value;
    // The Chinese source text, which serves as the lookup key in both languages.
    const char* title;
    // A function rather than a pointer, since the world and its modules are made anew for each
    // row.
    std::function<BaseWnd*(test::ShellWorld&)> window;
  };
  const Case cases[] = {
      {"settings", MsgId::OpenSettingWnd, 0, "设置！",
       [](test::ShellWorld& w) -> BaseWnd* { return w.Module<SettingsModule>().SettingWindow(); }},
      {"language", MsgId::OpenLanguageWnd, 0, "语言！",
       [](test::ShellWorld& w) -> BaseWnd* { return w.Module<SettingsModule>().LanguageWindow(); }},
      {"good", MsgId::OpenGoodWnd, 1, "好评!",
       [](test::ShellWorld& w) -> BaseWnd* { return w.Module<ReviewModule>().Window(); }},
      {"sharefriend", MsgId::OpenShareFriend, 0, "与朋友一起玩！",
       [](test::ShellWorld& w) -> BaseWnd* { return w.Module<ShareModule>().Window(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    LocaleMgr::Instance().Reset();
    test::ShellWorld w;
    LocaleMgr::Instance().ChangeLanguage(GetParam().name);
    ASSERT_EQ(LocaleMgr::Instance().Current(), GetParam().name);
    MsgBus::PostInt(c.open, c.value);
    w.Seconds(1.5);
    BaseWnd* wnd = c.window(w);
    ASSERT_NE(wnd, nullptr);
    ASSERT_TRUE(wnd->IsShowing());
    const std::string shot =
        std::string(PAIRLINK_BIN_DIR) + "/shell_" + c.file + "_" + GetParam().suffix + ".png";
    ASSERT_TRUE(w.stage->SaveScreenshot(shot));
    // The size floor keeps an empty or cut-off file from passing.
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    ASSERT_NE(wnd->TitleField(), nullptr);
    // A title without a table entry is compared with "?", so a missing text fails instead of
    // throwing.
    EXPECT_EQ(wnd->TitleField()->Text(), LocaleText::Get(c.title).value_or("?"));
  }
  LocaleMgr::Instance().Reset();
}

// The suffix also names each test instance, which therefore ends in "en" or "zh".
INSTANTIATE_TEST_SUITE_P(Languages, ShellWindowsScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
