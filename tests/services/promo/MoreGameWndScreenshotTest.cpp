// The more-games window drawn offscreen in English and Chinese with three fetched apps, written
// as promo_moregame_<language>.png under the build folder to be looked at; the title, the
// buttons and the count are in that language.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "tests/engine/TestSupport.h"
#include "tests/services/TempXdgFolders.h"
#include "tests/services/promo/PromoWorld.h"

namespace pl::test {
namespace {

// Pairs a language name, as the locale manager takes and reports it, with a short suffix that
// names both the screenshot and the test case. Each case fetches four apps, installs one, opens
// the window in that language, saves the picture and compares the texts.
struct Lang {
  const char* name;
  const char* suffix;
};

class MoreGameWndScreenshot : public ::testing::TestWithParam<Lang> {};

TEST_P(MoreGameWndScreenshot, ThreeAppsOneInstalled) {
  engine::test::TempDir data;
  TempXdgFolders xdg;
  PromoServer server;
  server.Set("cfg/GetGameCount.json", {"4"});
  // Every app has a group of its own, so none is hidden for sharing one and the three left after
  // the install all show.
  server.Set("cfg/more_game.json",
             {R"([{"id":1,"pkg_name":"org.example.FruitLink","name":"Fruit Link","game_group":1,"version":1},
                  {"id":2,"pkg_name":"org.example.BirdBlocks","name":"Bird Blocks","game_group":2,"version":1},
                  {"id":3,"pkg_name":"org.example.CarPuzzle","name":"Car Puzzle","game_group":3,"version":1},
                  {"id":4,"pkg_name":"org.example.Sweets","name":"Sweet Match","game_group":4,"version":1}])"});
  server.SetIcon("icon_ms/1_s.png", "UI/Game/themes/zt_fruit.png");
  server.SetIcon("icon_ms/2_s.png", "UI/Game/themes/zt_bird.png");
  server.SetIcon("icon_ms/3_s.png", "UI/Game/themes/zt_car.png");
  server.SetIcon("icon_ms/4_s.png", "UI/Game/themes/zt_sweets.png");
  // The locale manager is shared by the whole process, so it is reset before the world starts and
  // again after it has ended.
  LocaleMgr::Instance().Reset();
  {
    PromoWorld w(data.path(), &server);
    // Set before the window opens, so that its texts are made in this language.
    LocaleMgr::Instance().ChangeLanguage(GetParam().name);
    ASSERT_EQ(LocaleMgr::Instance().Current(), GetParam().name);
    ASSERT_TRUE(w.RunUntil([] { return CrossPromoModule::ReadyGames.size() == 4; }));
    xdg.Install("org.example.Sweets");  // installed after the list came: counted, not shown
    w.Open();
    w.Frames(20);
    ASSERT_TRUE(w.Window()->IsShowing());
    EXPECT_EQ(w.Shown().size(), 3u);
    const std::string shot = std::string(PAIRLINK_BIN_DIR) + "/promo_moregame_" + GetParam().suffix + ".png";
    ASSERT_TRUE(w.stage->SaveScreenshot(shot));
    // A rough check that the picture has content; the texts are checked below.
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    ui::GComponent* view = w.Window()->GetView();
    // The Chinese text is the lookup key in both languages. A missing key turns into "?", which
    // fails here instead of passing as empty.
    EXPECT_EQ(w.Window()->TitleField()->Text(), LocaleText::Get("我们的其他游戏!").value_or("?"));
    EXPECT_EQ(view->GetChild("_MoreBtn")->Text(), LocaleText::Get("更多游戏").value_or("?"));
    const std::string desc = view->GetChild("_DescLab")->Text();
    // One of the four is installed, so the count reads 1/4 inside its colour tag.
    EXPECT_NE(desc.find("[color=#ff0000]1/4[/color]"), std::string::npos) << desc;
  }
  LocaleMgr::Instance().Reset();
}

// The suffix serves as the case name because GoogleTest allows only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Languages, MoreGameWndScreenshot,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl::test
