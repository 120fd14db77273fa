// Every reward window drawn offscreen in English and Chinese, written as
// rewards_<window>_<language>.png under the build folder to be looked at; each must show its
// title in that language.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "rewards/DayRewardModule.h"
#include "rewards/DayRewardWnd.h"
#include "rewards/SignWnd.h"
#include "rewards/SpinWnd.h"
#include "tests/rewards/RewardsWorld.h"

namespace pl {
namespace {

// Opens the reward windows one after another in a single world, once per language, saves a picture
// of each and compares its title with the locale text for the same key. Each window is closed
// before the next is opened, so that a picture shows one window alone. The locale manager is a
// singleton that outlives the world, which is why it is reset both before and after a test.
struct Lang {
  const char* name;
  const char* suffix;
};

class RewardWindowsScreenshot : public ::testing::TestWithParam<Lang> {
protected:
  // The world is a member, so it has already booted when this runs; the language changes before a
  // window is opened.
  void SetUp() override {
    LocaleMgr::Instance().Reset();
    LocaleMgr::Instance().ChangeLanguage(GetParam().name);
    ASSERT_EQ(LocaleMgr::Instance().Current(), GetParam().name);
  }
  void TearDown() override { LocaleMgr::Instance().Reset(); }
  // Shot("spin_prize") in English writes rewards_spin_prize_en.png. The size floor catches an
  // empty or nearly empty picture. A failed ASSERT leaves only this helper, and the test body goes
  // on.
  void Shot(const std::string& window) {
    const std::string file = std::string(PAIRLINK_BIN_DIR) + "/rewards_" + window + "_" + GetParam().suffix + ".png";
    ASSERT_TRUE(w.stage->SaveScreenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
  }
  // A key without a translation becomes "?", so it fails the comparison instead of throwing on an
  // empty optional.
  void ExpectTitle(ui::GObject* title, const char* key) {
    ASSERT_NE(title, nullptr) << key;
    EXPECT_EQ(title->Text(), LocaleText::Get(key).value_or("?")) << key;
  }
  void Close(BaseWnd* wnd) {
    wnd->Close();
    w.Seconds(4);
  }
  test::RewardsWorld w;
};

TEST_P(RewardWindowsScreenshot, EveryWindow) {
  // Day 3 of the week: two days claimed, today ringed.
  PlayerPrefsMgr::SetInt("_SignDay", 99);
  PlayerPrefsMgr::SetInt("_DayIndex", 1);
  // The world booted before the two preferences were written, so they have to be loaded again
  // before the window opens.
  SignWnd::LoadSignDay();
  MsgBus::PostNil(MsgId::OpenSignWnd);
  w.Seconds(3);
  BaseWnd* sign = w.Window(CoinMgr::RewardWnd::Sign);
  ASSERT_NE(sign, nullptr);
  Shot("sign");
  ExpectTitle(sign->TitleField(), "每日礼包");
  sign->Close();
  w.Seconds(1);

  MsgBus::PostNil(MsgId::OpenSpinWnd);
  w.Seconds(1);
  auto* spin = dynamic_cast<SpinWnd*>(w.Window(CoinMgr::RewardWnd::Spin));
  ASSERT_NE(spin, nullptr);
  Shot("spin");
  ExpectTitle(test::RewardsWorld::At(spin->GetView(), "_Root/title"), "幸运转盘");
  spin->OnSpinAds();
  // The slow-down takes about 100 ticks of 50 ms, or five seconds, so six are enough for the prize
  // to show.
  w.Seconds(6);
  ASSERT_TRUE(spin->IsPrizeShown());
  Shot("spin_prize");
  spin->Close();
  w.Seconds(1);

  CoinMgr::FirstLoginDay = 0;
  MsgBus::PostNil(MsgId::OpenDayRewardWnd);
  w.Seconds(1);
  // This window belongs to the day-gift module and is not reached through CoinMgr.
  DayRewardWnd* day = w.main->Hub()->Find<DayRewardModule>()->Window();
  ASSERT_NE(day, nullptr);
  Shot("dayreward");
  ExpectTitle(day->TitleField(), "每日礼包");
  Close(day);

  MsgBus::PostNil(MsgId::OpenOnlineRewardWnd);
  w.Seconds(1);
  BaseWnd* online = w.Window(CoinMgr::RewardWnd::OnlineReward);
  ASSERT_NE(online, nullptr);
  Shot("onlinereward");
  ExpectTitle(online->TitleField(), "在线礼包");
  Close(online);

  MsgBus::PostNil(MsgId::OpenOnlineInAppWnd);
  w.Seconds(1);
  BaseWnd* pack = w.Window(CoinMgr::RewardWnd::OnlineInApp);
  ASSERT_NE(pack, nullptr);
  Shot("onlineinapp");
  ExpectTitle(pack->TitleField(), "新手礼包![大]");
}

// The suffix also names the test instance, as gtest allows only letters, digits and underscores
// there.
INSTANTIATE_TEST_SUITE_P(Languages, RewardWindowsScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
