// The bottom bar of the real game, touched as a player does: every entry leads to a window
// and every way out of the last window lands on the main window, never on an empty screen.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/pairlink/GameBot.h"

namespace pl::test {
namespace {

std::string Showing() {
  std::string s;
  if (WndMgr* mgr = WndMgr::Instance())
    for (IWnd* w : mgr->Windows())
      if (w->IsShowing()) s += (s.empty() ? "" : " ") + w->ComponentName();
  return s;
}

// Each entry from the main window: its page's window on top, or, for a page whose window the
// game does not have yet, the main window left as it was and still working.
TEST(BottomBarScenario, EveryEntryOfTheMainWindowLeadsToAWindow) {
  struct Case {
    const char* button;
    const char* page;
  };
  const Case cases[] = {{"_ShopBtn", "ShopWnd"},
                        {"_Challengebtn", "MoreGameWnd"},
                        {"_HomeBtn", "MainWnd"},
                        {"_TaskBtn", "TaskWnd"},
                        {"_ThemeBtn", "ThemeWnd"}};
  for (const Case& c : cases) {
    Bot bot(true);
    ASSERT_TRUE(bot.WaitForWindow("MainWnd")) << c.button;
    bot.Frames(60);
    ASSERT_EQ(bot.Run(std::string("tap MainWnd/_BottomBtn/") + c.button).rfind("tap:", 0), 0u) << c.button;
    bot.Frames(120);
    const std::string top = bot.TopWindow();
    EXPECT_TRUE(top == c.page || top == "MainWnd") << c.button << "; showing: " << Showing();
    if (top == "MainWnd") {
      EXPECT_EQ(Showing(), "MainWnd") << c.button;
      EXPECT_EQ(bot.Run("tap MainWnd/_BottomBtn/_ShopBtn").rfind("tap:", 0), 0u);
      EXPECT_TRUE(bot.WaitForWindow("ShopWnd", 120)) << "after " << c.button << "; showing: " << Showing();
    } else {
      EXPECT_EQ(Showing().find("MainWnd"), std::string::npos) << c.button << ": the main window closes beneath";
    }
  }
}

// The shop reached from the bar, closed; the free-coins offer that follows, closed: the main
// window is back.
TEST(BottomBarScenario, ShopThenFreeCoinsClosedLandsOnTheMainWindow) {
  Bot bot(true);
  ASSERT_TRUE(bot.WaitForWindow("MainWnd"));
  bot.Frames(60);
  ASSERT_TRUE(TapUntil(bot, "MainWnd/_BottomBtn/_ShopBtn", [&] { return bot.TopWindow() == "ShopWnd"; }));
  bot.Frames(60);
  ASSERT_TRUE(TapUntil(bot, "ShopWnd/_MainPanel/_CloseBtn", [&] { return bot.TopWindow() != "ShopWnd"; }));
  ASSERT_TRUE(bot.WaitForWindow("FreeCoinsWnd", 120)) << Showing();
  bot.Frames(60);
  ASSERT_TRUE(TapUntil(bot, "FreeCoinsWnd/_BtmPanel/_CloseBtn", [&] { return bot.TopWindow() != "FreeCoinsWnd"; }));
  bot.Frames(120);
  EXPECT_EQ(bot.TopWindow(), "MainWnd") << "showing: " << Showing() << "; " << bot.Run("windows");
}

// Whatever the last window is, closing it lands on the main window: the challenge page closed
// by its own back button with the main window hidden beneath, and the main window itself
// hidden from the outside.
TEST(BottomBarScenario, TheLastWindowClosedByAnyPathLandsOnTheMainWindow) {
  Bot bot(true);
  ASSERT_TRUE(bot.WaitForWindow("MainWnd"));
  bot.Frames(60);
  ASSERT_TRUE(TapUntil(bot, "MainWnd/_BottomBtn/_Challengebtn", [&] { return bot.TopWindow() == "MoreGameWnd"; }));
  bot.Frames(60);
  bot.Run("post HideMain");
  ASSERT_TRUE(TapUntil(bot, "MoreGameWnd/_BackBtn", [&] { return bot.TopWindow() != "MoreGameWnd"; }));
  bot.Frames(120);
  EXPECT_EQ(bot.TopWindow(), "MainWnd") << "showing: " << Showing();
  // Every window closed from the outside: the main window comes back all the same.
  bot.Run("post HideMain");
  bot.Frames(120);
  EXPECT_EQ(bot.TopWindow(), "MainWnd") << "showing: " << Showing() << "; " << bot.Run("windows");
}

}  // namespace
}  // namespace pl::test
