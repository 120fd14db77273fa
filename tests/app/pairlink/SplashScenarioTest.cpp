// The start of the real game, headless, driven by the automation runner: the splash opens
// once the screen metrics arrive, its "show" transition ends, phase 2 runs once, the splash
// closes and drops its package, and the very first start goes straight into the game.
#include <gtest/gtest.h>

#include <sstream>

#include "app/pairlink/GameSetup.h"
#include "app/pairlink/ScriptRunner.h"
#include "engine/GameObject.h"
#include "framework/audio/SoundMgr.h"
#include "framework/core/MainScript.h"
#include "framework/core/ScreenInfo.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/ui/SplashModule.h"
#include "framework/ui/SplashWnd.h"
#include "framework/ui/UiStage.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl::test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(SplashScenario, SplashShowsThenPhase2RunsOnceAndTheSplashCloses) {
  TestApp t;
  MainScript& main = StartGame(*t.app);
  std::ostringstream out;
  ScriptRunner runner(*t.app,
                      {"windows", "frames 10", "expect windows SplashWnd", "frames 60",
                       "# the show transition is still running", "expect windows SplashWnd", "frames 120",
                       "expect windows GameWnd", "post InitMgrCtrl", "expect pref _SoundValue 1", "quit"},
                      out);
  runner.Attach();
  SplashWnd* splash = nullptr;
  bool sawOpenWithoutPhase2 = false;
  for (int i = 0; i < 400 && !t.app->QuitRequested(); ++i) {
    t.app->Frame();
    auto* module = main.Hub()->Find<SplashModule>();
    if (module && module->Wnd()) {
      splash = module->Wnd();
      if (splash->IsShowing() && !main.Hub()->Phase2Done()) sawOpenWithoutPhase2 = true;
    }
  }
  EXPECT_EQ(Lines(out.str()),
            (std::vector<std::string>{"windows:", "frames: 10", "expect: ok", "frames: 60", "expect: ok",
                                      "frames: 120", "expect: ok", "post: InitMgrCtrl -> 1", "expect: ok",
                                      "quit: ok"}));
  EXPECT_EQ(runner.ExitCode(), 0);
  EXPECT_EQ(ScreenInfo::Width(), 720);  // the metrics arrived before the splash
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(sawOpenWithoutPhase2);
  EXPECT_FALSE(splash->IsCreated());
  EXPECT_FALSE(splash->Shown());
  ASSERT_TRUE(main.Hub()->Phase2Done());
  EXPECT_NE(main.Hub()->Find<SoundMgr>(), nullptr);
  // The runner's extra InitMgrCtrl found phase 2 done: no module was made twice.
  int sounds = 0;
  for (const auto& m : main.Hub()->Phase2())
    if (dynamic_cast<SoundMgr*>(m.get())) ++sounds;
  EXPECT_EQ(sounds, 1);
  // The start was reported to the native side once, when the splash showed.
  EXPECT_EQ(PlayerPrefsMgr::GetInt("OpenScreenNum", 0), 1);
  EXPECT_FALSE(UiStage::Current()->Root().Packages().IsLoaded("SplashWnd"));
  EXPECT_TRUE(UiStage::Current()->Root().Packages().IsLoaded("UtilsPkg"));
}

}  // namespace
}  // namespace pl::test
