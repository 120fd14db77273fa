// Cross-promotion in the real game, reached through the automation commands alone: the main
// window's more-games button appears once the promoted apps and their icons have come from
// the loopback file host; a tapped app that is then installed (its desktop entry written to a
// temporary XDG folder) counts one download task step and one reported install; the count
// line leads to the task window.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "framework/config/Settings.h"
#include "services/bridge/DesktopUtils.h"
#include "services/bridge/SDKUtils.h"
#include "services/promo/CrossPromoModule.h"
#include "tests/app/pairlink/GameBot.h"
#include "tests/services/TempXdgFolders.h"
#include "tests/services/promo/PromoServer.h"

namespace pl::test {
namespace {

class PromoBotScenario : public ::testing::Test {
protected:
  PromoBotScenario() {
    server.Set("cfg/GetGameCount.json", {"2"});
    server.Set("cfg/more_game.json",
               {R"([{"id":1,"pkg_name":"org.example.FruitLink","name":"Fruit Link","game_group":1,"version":1},
                    {"id":2,"pkg_name":"org.example.BirdBlocks","name":"Bird Blocks","game_group":2,"version":1}])"});
    server.SetIcon("icon_ms/1_s.png", "UI/Game/themes/zt_fruit.png");
    server.SetIcon("icon_ms/2_s.png", "UI/Game/themes/zt_bird.png");
    Settings& s = Settings::Current();
    s.Reset();
    std::string error;
    EXPECT_TRUE(s.LoadFile(std::string(PAIRLINK_ASSET_DIR) + "/cfg/settings.json", error)) << error;
    s.Set("promoHost", server.Url());
    s.Set("matrixEndpoint", server.Url());
    bot = std::make_unique<Bot>(true);
  }
  ~PromoBotScenario() override {
    bot.reset();
    Settings::Current().Reset();
  }
  // Frames with real pauses, for the network; generous, since a loaded machine answers late.
  bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      bot->Frames(2);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }
  DesktopUtils& Bridge() { return *dynamic_cast<DesktopUtils*>(SDKUtils::_inst); }

  TempXdgFolders xdg;
  PromoServer server;
  std::unique_ptr<Bot> bot;
};

TEST_F(PromoBotScenario, TheMainWindowLeadsToTheOtherAppsAnInstallCountsAndTheCountLeadsToTheTasks) {
  ASSERT_TRUE(bot->WaitForWindow("MainWnd"));
  // Within two hours of the first start nothing is fetched.
  bot->Run("frames 100");
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(bot->Run("clock +10800").rfind("clock:", 0), 0u);
  ASSERT_TRUE(WaitFor([&] { return CrossPromoModule::ReadyGames.size() == 2; })) << ::testing::PrintToString(server.Requests());
  bot->Frames(5);
  EXPECT_EQ(bot->Run("screenshot " + std::string(PAIRLINK_BIN_DIR) + "/promo_main_more.png").rfind("screenshot:", 0), 0u);
  ASSERT_TRUE(TapUntil(*bot, "MainWnd/_MoreGameBtn", [&] { return bot->TopWindow() == "MoreGameWnd2"; }));
  bot->Frames(20);
  EXPECT_EQ(bot->Run("screenshot " + std::string(PAIRLINK_BIN_DIR) + "/promo_moregame_game.png").rfind("screenshot:", 0), 0u);
  ASSERT_TRUE(TapUntil(*bot, "MoreGameWnd2/_List2/0", [&] { return Bridge().LastCall("JumpAppStoreURL") != nullptr; }));
  const NativeCall* jump = Bridge().LastCall("JumpAppStoreURL");
  ASSERT_NE(jump, nullptr);
  const std::string tapped = jump->args[1].substr(0, jump->args[1].find('&'));
  ASSERT_TRUE(tapped == "org.example.FruitLink" || tapped == "org.example.BirdBlocks") << tapped;

  // Closed, the main window is back; the app is installed; opened again, it counts.
  ASSERT_TRUE(TapUntil(*bot, "MoreGameWnd2/_BtmPanel/_CloseBtn", [&] { return bot->TopWindow() == "MainWnd"; }));
  xdg.Install(tapped);
  const std::string downloadTask = "\"_TaskID\":32,\"_Progress\":";  // the first daily "Download" task
  EXPECT_NE(bot->Run("pref TaskDataMgrKey").find(downloadTask + "0,"), std::string::npos);
  ASSERT_TRUE(TapUntil(*bot, "MainWnd/_MoreGameBtn", [&] { return bot->TopWindow() == "MoreGameWnd2"; }));
  ASSERT_TRUE(WaitFor([&] { return !server.Reports().empty(); }));
  EXPECT_EQ(server.Reports(), std::vector<std::string>{"1|5f1c2a9e7d3b4c1a8e6f2d10"});
  bot->Frames(120);  // the task store writes at most once a second
  EXPECT_NE(bot->Run("pref TaskDataMgrKey").find(downloadTask + "1,"), std::string::npos);
  // The module keeps this count in the engine's store and clears it when the report is answered,
  // which may take longer than the frames above; the runner's `pref` reads a cache that does not
  // see that write.
  EXPECT_TRUE(WaitFor([&] { return bot->t.app->prefs().GetInt(CrossPromoModule::NewUserKey, -1) == 0; }));

  ASSERT_TRUE(TapUntil(*bot, "MoreGameWnd2/_DescLab", [&] { return bot->TopWindow() == "TaskWnd"; }));
}

}  // namespace
}  // namespace pl::test
