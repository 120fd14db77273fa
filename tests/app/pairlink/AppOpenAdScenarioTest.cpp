// App-open ads in the real game, on the simulated network's overlay: from the fourth start
// on, a start puts one up by itself and so does a short absence; before that nothing shows.
// The ad closes by its close button once its countdown ends, and play goes on beneath.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Prefs.h"
#include "framework/config/Settings.h"
#include "services/ads/sim/AdOverlaySession.h"
#include "services/ui/AdOverlayWnd.h"
#include "tests/app/pairlink/GameBot.h"

namespace pl::test {
namespace {

class AppOpenAdScenario : public ::testing::Test {
protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Settings::Current().LoadFile(std::string(PAIRLINK_ASSET_DIR) + "/cfg/settings.json", error)) << error;
  }
  void TearDown() override { Settings::Current().Reset(); }

  // A returning player's start after `earlierStarts` counted starts, on a store of its own.
  std::unique_ptr<Bot> Launch(int earlierStarts, const std::string& language = "English") {
    const std::string store = dir_.File("app-open-" + std::to_string(++launches_) + ".sqlite");
    {
      auto prefs = engine::Prefs::Open(store);
      prefs->SetInt("OpenScreenNum", earlierStarts);
      prefs->SetString("lge", language);
      EXPECT_TRUE(prefs->Save());
    }
    return std::make_unique<Bot>(store, "", true);
  }
  // The app-open ad on the overlay, or nullptr.
  static const AdOverlaySession* AppOpenAd() {
    WndMgr* mgr = WndMgr::Instance();
    if (mgr == nullptr) return nullptr;
    for (IWnd* w : mgr->Windows()) {
      const auto* overlay = dynamic_cast<const AdOverlayWnd*>(w);
      if (overlay && overlay->IsShowing() && overlay->Session() &&
          overlay->Session()->Kind() == FullScreenKind::AppOpen)
        return overlay->Session();
    }
    return nullptr;
  }
  // The start's windows are up: the main window, under the ad when one came first.
  static bool WaitForMain(Bot& bot) {
    for (int i = 0; i < 120; ++i) {
      const std::string w = bot.Run("windows");
      if (w == "windows: MainWnd" || w == "windows: MainWnd AdOverlay") return true;
      bot.Frames(10);
    }
    return false;
  }
  // Frames until the app-open ad is up, at most `frames`.
  static bool WaitForAd(Bot& bot, int frames) {
    for (int i = 0; i < frames; i += 10) {
      if (AppOpenAd() != nullptr) return true;
      bot.Frames(10);
    }
    return AppOpenAd() != nullptr;
  }
  // Watched to the end of its countdown and closed by its button, as the other formats close.
  static void CloseAd(Bot& bot) {
    ASSERT_FALSE(bot.Shows("AdOverlay/closeBtn")) << "no close button during the countdown";
    for (int i = 0; i < 60 && !bot.Shows("AdOverlay/closeBtn"); ++i) bot.Frames(10);
    ASSERT_TRUE(bot.Shows("AdOverlay/closeBtn"));
    EXPECT_FALSE(bot.Shows("AdOverlay/skipBtn"));
    ASSERT_EQ(bot.Run("tap AdOverlay/closeBtn").rfind("tap:", 0), 0u);
    bot.Frames(60);
    EXPECT_EQ(AppOpenAd(), nullptr);
  }
  // Play goes on: the main window alone, and its bottom bar opens the shop.
  static void PlayGoesOn(Bot& bot) {
    EXPECT_EQ(bot.Run("windows"), "windows: MainWnd");
    ASSERT_TRUE(TapUntil(bot, "MainWnd/_BottomBtn/_ShopBtn", [&] { return bot.TopWindow() == "ShopWnd"; }));
  }
  // Away for `seconds` (hidden, as a minimized window), then back.
  static void Away(Bot& bot, double seconds) {
    bot.t.Inject(engine::BackendEvent::Kind::Hidden);
    bot.Frames(2);
    bot.t.backend().AdvanceClock(seconds);
    bot.t.Inject(engine::BackendEvent::Kind::Shown);
    bot.Frames(2);
  }

  engine::test::TempDir dir_;
  int launches_ = 0;
};

TEST_F(AppOpenAdScenario, FromTheFourthStartOnAStartShowsOneAndPlayGoesOnAfterIt) {
  struct Case {
    int earlierStarts;
    bool due;
  };
  for (const Case c : {Case{0, false}, Case{2, false}, Case{3, true}, Case{8, true}}) {
    SCOPED_TRACE("start " + std::to_string(c.earlierStarts + 1));
    auto bot = Launch(c.earlierStarts);
    ASSERT_TRUE(WaitForMain(*bot)) << bot->Run("windows");
    EXPECT_EQ(WaitForAd(*bot, 600), c.due);
    if (c.due) {
      EXPECT_EQ(bot->Run("windows"), "windows: MainWnd AdOverlay");
      if (c.earlierStarts == 3) bot->Run("screenshot app_open_ad_en.png");
      ASSERT_NO_FATAL_FAILURE(CloseAd(*bot));
      // One per start: nothing more comes up by itself.
      EXPECT_FALSE(WaitForAd(*bot, 900));
    }
    ASSERT_NO_FATAL_FAILURE(PlayGoesOn(*bot));
    EXPECT_EQ(bot->Run("pref OpenScreenNum"), "pref: OpenScreenNum = " + std::to_string(c.earlierStarts + 1));
    bot->Run("quit");
  }
}

TEST_F(AppOpenAdScenario, ComingBackAfterAShortAbsenceShowsOneOnlyFromTheFourthStart) {
  for (const bool due : {false, true}) {
    SCOPED_TRACE(due ? "fourth start" : "third start");
    auto bot = Launch(due ? 3 : 2, due ? "ChineseSimplified" : "English");
    ASSERT_TRUE(WaitForMain(*bot)) << bot->Run("windows");
    if (due) {
      ASSERT_TRUE(WaitForAd(*bot, 600));
      ASSERT_NO_FATAL_FAILURE(CloseAd(*bot));
    }
    for (int i = 0; i < 62; ++i) bot->Frames(60);  // the ads module asks for the next ad after a minute
    Away(*bot, 5);
    EXPECT_EQ(WaitForAd(*bot, 60), due);
    if (due) {
      bot->Run("screenshot app_open_ad_zh.png");
      ASSERT_NO_FATAL_FAILURE(CloseAd(*bot));
    }
    ASSERT_NO_FATAL_FAILURE(PlayGoesOn(*bot));
    bot->Run("quit");
  }
}

}  // namespace
}  // namespace pl::test
