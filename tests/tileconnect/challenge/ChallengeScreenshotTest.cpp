// The challenge windows drawn offscreen in English and Chinese, written as
// challenge_<window>_<language>.png under the build folder to be looked at; each must show
// its title in that language.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "tests/tileconnect/challenge/ChallengeWorld.h"
#include "tileconnect/challenge/MoreGameWnd.h"

namespace pl {
namespace {

using test::ChallengeWorld;

struct Lang {
  const char* name;
  const char* suffix;
};

class ChallengeScreenshot : public ::testing::TestWithParam<Lang> {};

TEST_P(ChallengeScreenshot, EachWindow) {
  struct Case {
    const char* file;
    const char* titlePath;
    const char* title;
    std::function<BaseWnd*(ChallengeWorld&)> open;
  };
  const Case cases[] = {
      {"moregame", "_Title", "挑战![大]",
       [](ChallengeWorld& w) -> BaseWnd* {
         w.probe->score = 460;
         w.probe->best = 2150;
         MsgBus::PostNil(MsgId::OpenMoreGameWnd);
         return w.module->MoreGame();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    LocaleMgr::Instance().Reset();
    ChallengeWorld w;
    LocaleMgr::Instance().ChangeLanguage(GetParam().name);
    ASSERT_EQ(LocaleMgr::Instance().Current(), GetParam().name);
    BaseWnd* wnd = c.open(w);
    ASSERT_NE(wnd, nullptr);
    w.Seconds(1);
    ASSERT_TRUE(wnd->IsShowing());
    const std::string shot = std::string(PAIRLINK_BIN_DIR) + "/challenge_" + c.file + "_" + GetParam().suffix + ".png";
    ASSERT_TRUE(w.stage->SaveScreenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    ui::GObject* title = ChallengeWorld::Child(wnd, c.titlePath);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), LocaleText::Get(c.title).value_or("?"));
  }
  LocaleMgr::Instance().Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, ChallengeScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
