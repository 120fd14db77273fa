// One player's launches of the real game on one data file, the days moved on with the
// automation's `clock +SECONDS` and each next launch started where the clock was left (as
// `--clock` does): seven sign-in days in a row and a streak broken by a skipped day, the
// day gift once a day, the starter pack once ever, the lucky spin stopped and paid, and the
// windows that open by themselves on the launch each belongs to. Only runner commands touch
// the game; videos are watched on the simulated ad network's overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/config/Settings.h"
#include "rewards/SpinWnd.h"
#include "tests/app/pairlink/GameBot.h"

namespace pl::test {
namespace {

class CalendarScenario : public ::testing::Test {
protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Settings::Current().LoadFile(std::string(PAIRLINK_ASSET_DIR) + "/cfg/settings.json", error)) << error;
  }
  void TearDown() override { Settings::Current().Reset(); }

  // The next launch, at the time the last one left the clock.
  std::unique_ptr<Bot> Launch() {
    auto bot = std::make_unique<Bot>(store_, when_, true);
    bot->Frames(240);  // splash, phase 2, the main window and what opens by itself
    CloseAds(*bot);
    return bot;
  }
  // Moves the clock on and keeps the time for the next launch; ends the launch.
  void MoveOn(Bot& bot, long seconds) {
    const std::string line = bot.Run("clock +" + std::to_string(seconds));
    ASSERT_EQ(line.rfind("clock: ", 0), 0u) << line;
    when_ = line.substr(7);
    bot.Run("quit");
  }
  // An ad on the overlay is watched to its end and closed. From the fourth launch on, the
  // start-up app-open ad is up too, over windows that open after it.
  static void CloseAds(Bot& bot) {
    for (int i = 0; i < 40 && Has(Windows(bot), "AdOverlay"); ++i) {
      if (bot.Shows("AdOverlay/closeBtn")) bot.Run("tap AdOverlay/closeBtn");
      bot.Frames(60);
    }
  }
  static std::string Windows(Bot& bot) { return bot.Run("windows"); }
  static bool Has(const std::string& windows, const std::string& name) {
    return (windows + " ").find(" " + name + " ") != std::string::npos;
  }
  static int Pref(Bot& bot, const std::string& key) {
    const std::string line = bot.Run("pref " + key);
    const std::size_t eq = line.rfind("= ");
    return eq == std::string::npos ? -1 : std::stoi(line.substr(eq + 2));
  }
  // Claims today's sign-in by its button; answers the stored day index.
  static int ClaimSignIn(Bot& bot) {
    EXPECT_EQ(bot.TopWindow(), "SignWnd");
    EXPECT_TRUE(TapUntil(bot, "SignWnd/_ClaimBtn", [&] { return !Has(Windows(bot), "SignWnd"); }));
    return Pref(bot, "_DayIndex");
  }
  static void ClaimDayGift(Bot& bot) {
    const int coins = bot.Coins();
    ASSERT_TRUE(bot.WaitForWindow("DayRewardWnd", 120));
    ASSERT_TRUE(TapUntil(bot, "DayRewardWnd/_ClaimBtn", [&] { return !Has(Windows(bot), "DayRewardWnd"); }));
    bot.Frames(30);
    EXPECT_GE(bot.Coins(), coins + 50);
  }

  engine::test::TempDir dir_;  // its own folder: other checkouts run this test at the same time
  const std::string store_ = dir_.File("calendar-scenario.sqlite");
  std::string when_ = "2027-04-10T09:00:00";
};

TEST_F(CalendarScenario, SevenDaysInARowThenASkippedDayAndTheWindowsThatOpenByThemselves) {
  {  // The very first launch: nothing opens by itself.
    auto bot = Launch();
    EXPECT_EQ(Windows(*bot), "windows: MainWnd");
    ASSERT_NO_FATAL_FAILURE(MoveOn(*bot, 86400));
  }
  // Launches 2 to 8, one a day: the sign-in opens each day and walks the week.
  const int coinDays[] = {50, 0, 80, 0, 120, 150, 100};
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE("sign-in day " + std::to_string(day + 1));
    auto bot = Launch();
    const std::string open = Windows(*bot);
    EXPECT_TRUE(Has(open, "SignWnd")) << open;
    EXPECT_TRUE(Has(open, "DayRewardWnd")) << open;
    const int coins = bot->Coins();
    const int hints = Pref(*bot, "Tip_Num");
    EXPECT_EQ(ClaimSignIn(*bot), day);
    bot->Frames(60);
    EXPECT_EQ(bot->Coins(), coins + coinDays[day]);
    if (day == 1 || day == 6) {
      EXPECT_EQ(Pref(*bot, "Tip_Num"), hints + 1);
    }
    ClaimDayGift(*bot);
    if (day == 0) {
      // Home again the same day offers no second day gift.
      bot->Run("post OpenMain");
      bot->Frames(60);
      EXPECT_FALSE(Has(Windows(*bot), "DayRewardWnd"));
      // The date set two days back: neither gift is offered again, nothing stored moves.
      const int before = bot->Coins();
      bot->Run("clock -172800");
      bot->Run("post OpenSignWnd");
      bot->Run("post OpenDayRewardWnd");
      bot->Frames(60);
      const std::string back = Windows(*bot);
      EXPECT_FALSE(Has(back, "SignWnd")) << back;
      EXPECT_FALSE(Has(back, "DayRewardWnd")) << back;
      EXPECT_EQ(bot->Coins(), before);
      EXPECT_EQ(Pref(*bot, "_DayIndex"), 0);
      bot->Run("clock +172800");
    }
    ASSERT_NO_FATAL_FAILURE(MoveOn(*bot, 86400));
  }
  {  // A day skipped: the calendar starts again at day 1.
    when_[9] = static_cast<char>(when_[9] + 1);  // 2027-04-18 -> 2027-04-19
    auto bot = Launch();
    ASSERT_TRUE(Has(Windows(*bot), "SignWnd"));
    EXPECT_EQ(ClaimSignIn(*bot), 0);
    ClaimDayGift(*bot);
    ASSERT_NO_FATAL_FAILURE(MoveOn(*bot, 60));
  }
  {  // The tenth launch, odd, signed today, never sent to the store: the review prompt.
    auto bot = Launch();
    const std::string open = Windows(*bot);
    EXPECT_TRUE(Has(open, "GoodWnd")) << open;
    EXPECT_FALSE(Has(open, "SignWnd")) << open;
    EXPECT_FALSE(Has(open, "DayRewardWnd")) << open;
    ASSERT_NO_FATAL_FAILURE(MoveOn(*bot, 60));
  }
  {  // The eleventh, even: nothing.
    auto bot = Launch();
    EXPECT_EQ(Windows(*bot), "windows: MainWnd");
    bot->Run("quit");
  }
}

TEST_F(CalendarScenario, StarterPackOnceEverAndTheSpinStoppedByAVideoAndPaid) {
  {
    auto bot = Launch();  // the first launch: no day gift, no sign-in
    ASSERT_TRUE(bot->Shows("MainWnd/_OnlineBtn"));
    const int coins = bot->Coins();
    ASSERT_TRUE(TapUntil(*bot, "MainWnd/_OnlineBtn", [&] { return bot->TopWindow() == "OnlineInAppWnd"; }));
    ASSERT_TRUE(TapUntil(*bot, "OnlineInAppWnd/_InAppBtn", [&] { return bot->TopWindow() == "MainWnd"; }));
    EXPECT_EQ(bot->Coins(), coins + 488);
    EXPECT_FALSE(bot->Shows("MainWnd/_OnlineBtn"));

    // The spin: stopped by a watched video, the prize under the pointer paid, twice.
    bot->Run("post OpenSpinWnd");
    ASSERT_TRUE(bot->WaitForWindow("SpinWnd", 120));
    auto* spin = dynamic_cast<SpinWnd*>(WndMgr::Instance()->Windows().back());
    ASSERT_NE(spin, nullptr);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      const int before = bot->Coins();
      ASSERT_TRUE(TapUntil(*bot, "SpinWnd/_Root/_SpinAdsBtn", [&] { return bot->TopWindow() == "AdOverlay"; }));
      CloseAds(*bot);
      bot->Frames(240);
      ASSERT_TRUE(spin->IsPrizeShown());
      const int prize = SpinWnd::Values[static_cast<std::size_t>(SpinWnd::SegmentAt(spin->Angle()))];
      ASSERT_TRUE(TapUntil(*bot, "SpinWnd/_Root/_RewardClaimBtn", [&] { return !spin->IsPrizeShown(); }));
      bot->Frames(120);
      EXPECT_EQ(bot->Coins(), before + prize);
    }
    EXPECT_FALSE(Has(Windows(*bot), "SpinWnd")) << "two spins per opening";
    ASSERT_NO_FATAL_FAILURE(MoveOn(*bot, 86400));
  }
  auto later = Launch();
  EXPECT_FALSE(later->Shows("MainWnd/_OnlineBtn")) << "the pack was granted in an earlier run";
  later->Run("quit");
}

}  // namespace
}  // namespace pl::test
