// The buy-props window for each kind drawn offscreen in English and Chinese over the board,
// written as kuv_buytools_<kind>_<language>.png under the build folder to be looked at.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/locale/LocaleMgr.h"
#include "tests/tileconnect/ui/BoardTestSupport.h"
#include "tileconnect/props/BuyToolsWnd.h"

namespace pl {
namespace {

struct Lang {
  const char* name;
  const char* suffix;
};

class BuyToolsScreenshot : public ::testing::TestWithParam<Lang> {};

TEST_P(BuyToolsScreenshot, EveryKind) {
  LocaleMgr::Instance().Reset();
  test::BoardWorld w(true);
  LocaleMgr::Instance().ChangeLanguage(GetParam().name);
  ASSERT_EQ(LocaleMgr::Instance().Current(), GetParam().name);
  w.Start(9);
  BuyToolsWnd buy;
  for (int kind = 0; kind < 4; ++kind) {
    SCOPED_TRACE(kind);
    buy.Setup(kind, {});
    buy.Open();
    w.Seconds(0.5);
    ASSERT_TRUE(buy.IsShowing());
    // Nothing of the window lies in the bottom banner strip.
    for (const char* name : {"_CoinBuyBtn", "_LookAdsBtn"}) {
      const ui::GObject* b = buy.GetView()->GetChild(name);
      EXPECT_LT(b->LocalToRoot({b->Width(), b->Height()}).y, 1180.f) << name;
    }
    const std::string out = std::string(PAIRLINK_BIN_DIR) + "/kuv_buytools_" + std::to_string(kind) + "_" +
                            GetParam().suffix + ".png";
    ASSERT_TRUE(w.stage->SaveScreenshot(out));
    EXPECT_GT(std::filesystem::file_size(out), 10000u);
    buy.Close();
    w.Seconds(0.5);
  }
  LocaleMgr::Instance().Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, BuyToolsScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}, Lang{"Russian", "ru"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl
