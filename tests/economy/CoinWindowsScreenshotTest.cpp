// The shop and the free-coins window drawn offscreen in English and Chinese, written as
// economy_<window>_<language>.png under the build folder to be looked at; each must show its
// title in that language.
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/FreeCoinsWnd.h"
#include "economy/ShopWnd.h"
#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "tests/economy/EconomyWorld.h"

namespace pl {
namespace {

// `name` goes to ChangeLanguage and must come back unchanged from Current(). `suffix` ends up in
// both the picture's file name and the gtest case name, so it must differ per language and hold
// only letters, digits or underscores.
struct Lang {
  const char* name;
  const char* suffix;
};

class CoinWindowsScreenshot : public ::testing::TestWithParam<Lang> {};

std::string Shot(const std::string& window, const char* suffix) {
  return std::string(PAIRLINK_BIN_DIR) + "/economy_" + window + "_" + suffix + ".png";
}

TEST_P(CoinWindowsScreenshot, BothWindows) {
  // LocaleMgr is a singleton that outlives each world, so a language left by an earlier test would
  // carry over. The Reset at the end does the same for later tests, but a failed ASSERT returns
  // before reaching it.
  LocaleMgr::Instance().Reset();
  test::EconomyWorld w;
  LocaleMgr::Instance().ChangeLanguage(GetParam().name);
  // The title checks below look up their expected text in the current language too, so they would
  // also pass in the wrong one. This line ties them to the requested language.
  ASSERT_EQ(LocaleMgr::Instance().Current(), GetParam().name);

  MsgBus::PostInt(MsgId::OpenShop, 0);
  w.Seconds(2.5);
  ShopWnd& shop = *w.coins->Shop();
  const std::string shopShot = Shot("shop", GetParam().suffix);
  ASSERT_TRUE(w.stage->SaveScreenshot(shopShot));
  // A floor in bytes catches a nearly empty picture; what it shows is left to the eye.
  EXPECT_GT(std::filesystem::file_size(shopShot), 10000u);
  ui::GObject* title = test::EconomyWorld::At(shop.GetView(), "_MainPanel/title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Text(), LocaleText::Get("商店！").value_or("?"));

  MsgBus::PostNil(MsgId::CloseShop);
  w.Seconds(0.3);
  MsgBus::PostNil(MsgId::OpenFreeCoins);
  w.Seconds(1);
  FreeCoinsWnd& free = *w.coins->FreeCoinsWindow();
  const std::string freeShot = Shot("freecoins", GetParam().suffix);
  ASSERT_TRUE(w.stage->SaveScreenshot(freeShot));
  EXPECT_GT(std::filesystem::file_size(freeShot), 10000u);
  ASSERT_NE(free.TitleField(), nullptr);
  EXPECT_EQ(free.TitleField()->Text(), LocaleText::Get("免费金币！").value_or("?"));
  LocaleMgr::Instance().Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, CoinWindowsScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
