// The task window's two pages drawn offscreen in English and Chinese, written as
// economy_tasks_<page>_<language>.png under the build folder to be looked at.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "tests/economy/TaskWorld.h"

namespace pl {
namespace {

// `name` selects the language and `suffix` labels the files and the gtest case, so suffixes must
// be unique or one language would overwrite the other's pictures.
struct Lang {
  const char* name;
  const char* suffix;
};

class TaskWindowScreenshot : public ::testing::TestWithParam<Lang> {};

TEST_P(TaskWindowScreenshot, BothPages) {
  // The language lives in a singleton, so it is reset before the world is built and again at the
  // end for the tests that follow.
  LocaleMgr::Instance().Reset();
  test::TaskWorld w;
  LocaleMgr::Instance().ChangeLanguage(GetParam().name);
  ASSERT_EQ(LocaleMgr::Instance().Current(), GetParam().name);
  // Both reports come before the window opens, so its pages are drawn with some progress made.
  w.Report(TaskType::KUV_Complete_Lv);
  w.Report(TaskType::UseTips, 7);
  MsgBus::PostNil(MsgId::OpenTaskWnd);
  w.Seconds(1);
  TaskWnd& wnd = *w.tasks->Window();
  ASSERT_NE(wnd.TitleField(), nullptr);
  EXPECT_EQ(wnd.TitleField()->Text(), LocaleText::Get("任务！").value_or("?"));
  // Both pages are drawn from one open window; the page number goes into the file name, as in
  // economy_tasks_1_en.png.
  for (int page : {0, 1}) {
    wnd.SetPage(page);
    w.Seconds(0.3);
    const std::string shot = std::string(PAIRLINK_BIN_DIR) + "/economy_tasks_" + std::to_string(page) + "_" +
                             GetParam().suffix + ".png";
    ASSERT_TRUE(w.stage->SaveScreenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
  }
  LocaleMgr::Instance().Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, TaskWindowScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
