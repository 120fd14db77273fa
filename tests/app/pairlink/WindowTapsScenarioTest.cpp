// When a window starts taking taps, in the real game: not while its show transition plays, and
// from the first frame after it ends, however long it lasts and whatever the window does next.
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/BaseWnd.h"
#include "tests/app/pairlink/GameBot.h"
#include "ui/GComponent.h"
#include "ui/Transition.h"

namespace pl::test {
namespace {

BaseWnd* FindWnd(const std::string& name) {
  if (WndMgr* mgr = WndMgr::Instance())
    for (IWnd* w : mgr->Windows())
      if (w->ComponentName() == name) return dynamic_cast<BaseWnd*>(w);
  return nullptr;
}

ui::GObject* ChildAt(ui::GComponent* view, const std::string& path) {
  ui::GObject* obj = view;
  for (const std::string& part : Split(path, "/")) {
    auto* comp = dynamic_cast<ui::GComponent*>(obj);
    obj = comp ? comp->GetChild(part) : nullptr;
  }
  return obj;
}

TEST(WindowTapsScenario, AWindowTakesTapsOnceItsShowTransitionEnds) {
  struct Case {
    const char* open;    // the command that opens it
    const char* window;
    const char* target;  // a child that is on screen from the start
    bool transition;     // StopWnd comes up without one
  };
  const Case cases[] = {
      // Fades in for 0.2 s, then brings its panels in over 2 s more.
      {"post OpenShop 1", "ShopWnd", "_CoinBtn", true},
      {"post OpenSettingWnd", "SettingWnd", "_SoundBtn", true},
      // Fades in while its piggy bank bounces in, 0.4 s.
      {"tap MainWnd/_PigBtn", "PigWnd", "_BtmPanel/_CloseBtn", true},
      {"post OpenTaskWnd 1", "TaskWnd", "_Tab2", true},
      {"post OpenStopWnd", "StopWnd", "_Continue", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    Bot bot(true);
    ASSERT_TRUE(bot.WaitForWindow("MainWnd"));
    bot.Frames(60);
    ASSERT_EQ(bot.Run(c.open).find("error"), std::string::npos);
    bot.Frames(1);
    BaseWnd* wnd = FindWnd(c.window);
    ASSERT_TRUE(wnd && wnd->IsShowing());
    ui::GObject* target = ChildAt(wnd->GetView(), c.target);
    ASSERT_NE(target, nullptr) << c.target;
    int taps = 0;
    target->OnClick([&](ui::EventContext&) { ++taps; });
    const std::string tap = std::string("tap ") + c.window + "/" + c.target;
    ui::Transition* show = wnd->Transitions().show[static_cast<std::size_t>(wnd->Transitions().index)];
    ASSERT_EQ(show != nullptr, c.transition);

    if (show) {
      ASSERT_TRUE(show->IsPlaying());
      bot.Run(tap);
      bot.Frames(1);  // the touches injected by the command arrive in the next frame
      ASSERT_TRUE(show->IsPlaying()) << "the tap landed while the window was still coming in";
      EXPECT_EQ(taps, 0) << "a tap during the show transition";
      int frames = 0;
      while (show->IsPlaying() && frames < 600) {
        bot.Frames(1);
        ++frames;
      }
      ASSERT_FALSE(show->IsPlaying());
    }
    bot.Run(tap);
    bot.Frames(1);
    EXPECT_EQ(taps, 1) << "the first tap after the show transition";
  }
}

}  // namespace
}  // namespace pl::test
