// The exit and stop windows and the bottom bar drawn offscreen in English, Chinese and Russian
// (long words), written as shell_<part>_<language>.png under the build folder to be looked at.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "framework/ui/BottomBar.h"
#include "shell/ExitWnd.h"
#include "shell/StopWnd.h"
#include "tests/shell/ShellWorld.h"
#include "ui/GButton.h"

namespace pl {
namespace {

// Draws the shell windows and the bottom bar once per language and saves each as a picture, after
// checking some of the translated texts. The fixture builds a ShellWorld and then switches the
// language, a test opens its part by a bus message or builds it by hand, and Shoot writes the
// file. The locale manager is a process-wide singleton, so it is reset on both sides of every
// test.
struct Lang {
  const char* name;
  const char* suffix;
};

class ShellFlowScreenshot : public ::testing::TestWithParam<Lang> {
protected:
  void SetUp() override {
    LocaleMgr::Instance().Reset();
    w = std::make_unique<test::ShellWorld>();
    LocaleMgr::Instance().ChangeLanguage(GetParam().name);
    // A failed assertion in SetUp skips the test body, so no picture is saved under the wrong
    // language suffix.
    ASSERT_EQ(LocaleMgr::Instance().Current(), GetParam().name);
  }
  void TearDown() override {
    // The world goes first, while the language it was showing is still set.
    w.reset();
    LocaleMgr::Instance().Reset();
  }
  void Shoot(const char* part) {
    const std::string shot = std::string(PAIRLINK_BIN_DIR) + "/shell_" + part + "_" + GetParam().suffix + ".png";
    // A fatal assertion here leaves only Shoot. The calling test runs on, so a second Shoot can
    // still save its picture.
    ASSERT_TRUE(w->stage->SaveScreenshot(shot));
    // The size floor only catches an empty or tiny file. The look itself has to be judged by eye.
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
  }
  std::unique_ptr<test::ShellWorld> w;
};

TEST_P(ShellFlowScreenshot, ExitWindow) {
  MsgBus::PostNil(MsgId::OpenExitWnd);
  w->Seconds(1);
  ExitWnd* exit = w->Module<MainFlowModule>().ExitWindow();
  ASSERT_TRUE(exit && exit->IsShowing());
  EXPECT_EQ(exit->TitleField()->Text(), LocaleText::Get("退出").value_or("?"));
  EXPECT_EQ(exit->GetView()->GetChild("title")->Text(), LocaleText::Get("您要退出游戏吗？").value_or("?"));
  Shoot("exit");
}

TEST_P(ShellFlowScreenshot, StopWindow) {
  MsgBus::PostNil(MsgId::OpenStopWnd);
  w->Frames(3);
  StopWnd* stop = w->Module<StopModule>().Window();
  ASSERT_TRUE(stop && stop->IsShowing());
  EXPECT_EQ(stop->GetView()->GetChildAs<ui::GButton>("_Continue")->Title(),
            LocaleText::Get("继续[大]").value_or("?"));
  Shoot("stop");
}

TEST_P(ShellFlowScreenshot, BottomBarWithBothDots) {
  std::unique_ptr<ui::GObject> obj = w->Root().Packages().CreateObject("Game", "BottomBtn");
  // The raw pointer is taken before AddChild moves ownership to the root, and the bar keeps using
  // the component after that.
  auto* comp = dynamic_cast<ui::GComponent*>(obj.get());
  ASSERT_NE(comp, nullptr);
  comp->SetXY(0, 1130);
  w->Root().AddChild(std::move(obj));
  w->taskRed = 2;
  BottomBar bar(*comp, nullptr);
  // The two dots have separate sources: the task count set on the world and this query for the
  // challenge page.
  bar.SetChallengeRedQuery([] { return true; });
  bar.SetPage(BottomBar::Home);
  bar.RefreshRed();
  w->Frames(2);
  Shoot("bottombar_home");
  bar.SetPage(BottomBar::Task);
  w->Frames(2);
  Shoot("bottombar_task");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShellFlowScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"},
                                           Lang{"Russian", "ru"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
