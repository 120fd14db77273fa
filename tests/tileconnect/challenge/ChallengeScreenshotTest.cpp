// The challenge windows drawn offscreen in English, Chinese and Arabic, written as
// challenge_<window>_<language>.png under the build folder to be looked at; each must show
// its title in that language.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "tests/tileconnect/challenge/ChallengeWorld.h"
#include "tileconnect/challenge/ChallengeRewardWnd.h"
#include "tileconnect/challenge/ChallengeTargetWnd.h"
#include "tileconnect/challenge/ChallengeWinWnd.h"
#include "tileconnect/challenge/DailyChallengeData.h"
#include "tileconnect/challenge/DailyChallengeWnd.h"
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
  // `open` brings the window into the state to be drawn and returns it. A window made by the case
  // itself is handed to `owned`, which keeps it alive until the screenshot is taken; windows of
  // the module leave `owned` empty.
  struct Case {
    const char* file;
    const char* titlePath;
    const char* title;
    std::function<BaseWnd*(ChallengeWorld&, std::unique_ptr<BaseWnd>&)> open;
  };
  // Opens the daily window at a fixed local time and then posts each stage in `won` as a win. The
  // returned lambda holds its own copy of `won`, because it runs long after this call has ended.
  auto daily = [](std::vector<int> won) {
    return [won](ChallengeWorld& w, std::unique_ptr<BaseWnd>&) -> BaseWnd* {
      w.t.app->clock().SetLocal({2026, 12, 30, 14, 25, 0, 0});
      MsgBus::PostNil(MsgId::OpenChallengeWnd);
      for (int stage : won) MsgBus::PostInt(MsgId::OpenChallengeWnd, stage);
      return w.module->Daily();
    };
  };
  // Wins the given stages through `daily`, waits half a second for the window to open, then taps
  // chest `i` and returns the reward window that the tap brings up. The cast holds because `daily`
  // returns the module's daily window.
  auto chest = [daily](int i, std::vector<int> won) {
    return [i, won, daily](ChallengeWorld& w, std::unique_ptr<BaseWnd>& owned) -> BaseWnd* {
      DailyChallengeWnd* wnd = static_cast<DailyChallengeWnd*>(daily(won)(w, owned));
      w.Seconds(0.5);
      w.TapAt(wnd, "_Reward" + std::to_string(i));
      return wnd->RewardWnd();
    };
  };
  const Case cases[] = {
      {"daily", "header", "每日挑战", daily({0, 1})},
      {"daily_done", "header", "每日挑战", daily({0, 1, 2, 3, 4})},
      {"daily_claimed", "header", "每日挑战",
       [daily](ChallengeWorld& w, std::unique_ptr<BaseWnd>& owned) -> BaseWnd* {
         // Stages 0 to 3 make chests 0 and 1 claimable. Chest 0 is then claimed directly in the
         // data, which brings up no reward window, and stage 3 is posted again so that the open
         // window shows the change.
         BaseWnd* wnd = daily({0, 1, 2, 3})(w, owned);
         DailyChallengeData::ClaimChest(0);
         MsgBus::PostInt(MsgId::OpenChallengeWnd, 3);
         return wnd;
       }},
      {"chest0", "_BtmPanel/title", "奖励![大]", chest(0, {1})},
      {"chest1", "_BtmPanel/title", "奖励![大]", chest(1, {3})},
      {"chest2", "_BtmPanel/title", "奖励![大]", chest(2, {4})},
      {"win", "_BtmPanel/title", "胜利！",
       [](ChallengeWorld&, std::unique_ptr<BaseWnd>& owned) -> BaseWnd* {
         auto win = std::make_unique<ChallengeWinWnd>();
         win->Setup(1, {});
         win->Open();
         // Moving the pointer leaves the window at the same address, so opening it first is fine.
         owned = std::move(win);
         return owned.get();
       }},
      {"target", "_BtmPanel/title", "目标![大]",
       [](ChallengeWorld&, std::unique_ptr<BaseWnd>& owned) -> BaseWnd* {
         auto target = std::make_unique<ChallengeTargetWnd>();
         // The time is in milliseconds: 214000 is 3 minutes 34 seconds.
         target->Setup(214000);
         target->Open();
         owned = std::move(target);
         return owned.get();
       }},
      {"moregame", "_Title", "挑战![大]",
       [](ChallengeWorld& w, std::unique_ptr<BaseWnd>&) -> BaseWnd* {
         // The scores are set before the page opens, as it reads them when it shows.
         w.score = 460;
         w.best = 2150;
         MsgBus::PostNil(MsgId::OpenMoreGameWnd);
         return w.module->MoreGame();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The order matters: the locale is reset first, then the world starts, and the language is
    // chosen last, over whatever the world's start has set.
    LocaleMgr::Instance().Reset();
    ChallengeWorld w;
    LocaleMgr::Instance().ChangeLanguage(GetParam().name);
    ASSERT_EQ(LocaleMgr::Instance().Current(), GetParam().name);
    // Declared after the world, so the window is destroyed while the world still exists.
    std::unique_ptr<BaseWnd> owned;
    BaseWnd* wnd = c.open(w, owned);
    ASSERT_NE(wnd, nullptr);
    w.Seconds(1);
    ASSERT_TRUE(wnd->IsShowing());
    w.Frames(1);
    const std::string shot = std::string(PAIRLINK_BIN_DIR) + "/challenge_" + c.file + "_" + GetParam().suffix + ".png";
    ASSERT_TRUE(w.stage->SaveScreenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    ui::GObject* title = ChallengeWorld::At(wnd, c.titlePath);
    ASSERT_NE(title, nullptr);
    // A title with no entry in the language compares against "?", so a lost translation fails
    // here.
    EXPECT_EQ(title->Text(), LocaleText::Get(c.title).value_or("?"));
  }
  // The locale manager is a singleton and outlives the worlds, so the last language must not leak
  // into later tests.
  LocaleMgr::Instance().Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, ChallengeScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}, Lang{"Arabic", "ar"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
