// The local platform's leaderboard and achievement screens: the rows they list, and the
// window in the running game, opened by the UserSDK and closed by its button.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "app/pairlink/GameSetup.h"
#include "economy/AchievementIds.h"
#include "engine/GameObject.h"
#include "framework/config/Settings.h"
#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "framework/locale/TextFormat.h"
#include "framework/ui/UiStage.h"
#include "services/gameservices/UserSDK.h"
#include "services/ui/GameServicesWnd.h"
#include "services/ui/ServicesUi.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "ui/GComponent.h"
#include "ui/GList.h"
#include "ui/GRoot.h"
#include "ui/ObjectPath.h"

namespace pl::test {
namespace {

using Kind = GameServicesWnd::Row::Kind;
// kind, title (a key when marked "key:"), rank, value, value key
using Line = std::tuple<Kind, std::string, int, std::string, std::string>;
using Lines = std::vector<Line>;

Lines Plain(const std::vector<GameServicesWnd::Row>& rows) {
  Lines out;
  for (const auto& r : rows)
    out.emplace_back(r.kind, (r.titleIsKey ? "key:" : "") + r.title, r.rank, r.value, r.valueKey);
  return out;
}

TEST(GameServicesRows, BoardsUnderTheirGamesNameBestFirstAndAchievementsTheirProgress) {
  const std::vector<GameServicesWnd::BoardName> names{{"kuv", "连连看", "Lv.{0}"}, {"els", "积木拼图", ""}};
  const std::map<std::string, std::vector<LocalGameServices::Score>> boards{
      {"els", {{"u1", "Ann", 300, 0}, {"u2", "", 900, 0}, {"u3", "Cy", 300, 0}}},
      {"zzz", {{"u1", "Ann", 5, 0}}},
  };
  // The app's boards come first under their names, the tile-connect one even before any
  // score; ties keep the board's order; a player without a name shows the id; a board the
  // app does not know keeps its id.
  EXPECT_EQ(Plain(GameServicesWnd::LeaderboardRows(boards, names)),
            (Lines{{Kind::Board, "key:连连看", 0, "", ""},
                   {Kind::Nothing, "key:还没有成绩", 0, "", ""},
                   {Kind::Board, "key:积木拼图", 0, "", ""},
                   {Kind::Score, "u2", 1, "900", ""},
                   {Kind::Score, "Ann", 2, "300", ""},
                   {Kind::Score, "Cy", 3, "300", ""},
                   {Kind::Board, "zzz", 0, "", ""},
                   {Kind::Score, "Ann", 1, "5", ""}}));
  const std::map<std::string, std::vector<LocalGameServices::Score>> kuv{{"kuv", {{"u1", "Ann", 12, 0}}}};
  EXPECT_EQ(Plain(GameServicesWnd::LeaderboardRows(kuv, names))[1], (Line{Kind::Score, "Ann", 1, "12", "Lv.{0}"}));

  const std::map<std::string, LocalGameServices::Achievement> achievements{
      {"a", {100.0, 0}}, {"b", {37.9, 4}}, {"c", {250.0, 0}}, {"d", {-5.0, 0}}};
  EXPECT_EQ(Plain(GameServicesWnd::AchievementRows(achievements)),
            (Lines{{Kind::Score, "a", 0, "", "已解锁"},
                   {Kind::Score, "b", 0, "37% (4)", ""},
                   {Kind::Score, "c", 0, "", "已解锁"},
                   {Kind::Score, "d", 0, "0%", ""}}));
  EXPECT_EQ(Plain(GameServicesWnd::AchievementRows({})), (Lines{{Kind::Nothing, "key:还没有成绩", 0, "", ""}}));
  // With names known, an achievement shows its name; an unknown id still shows the id.
  const auto namer = [](const std::string& id) -> std::optional<std::string> {
    if (id == "a") return "时光旅行";
    return std::nullopt;
  };
  EXPECT_EQ(Plain(GameServicesWnd::AchievementRows({{"a", {100.0, 0}}, {"z", {10.0, 0}}}, namer)),
            (Lines{{Kind::Score, "key:时光旅行", 0, "", "已解锁"}, {Kind::Score, "z", 0, "10%", ""}}));
}

struct Lang {
  const char* name;
  const char* suffix;
};

class GameServicesScreens : public ::testing::TestWithParam<Lang> {};

std::string Text(const char* path) {
  ui::GObject* o = ui::FindByPath(*ui::GRoot::Current(), path);
  return o ? o->Text() : "<none>";
}

std::string Tr(const char* key) { return LocaleText::Get(key).value_or("?"); }

// The window is in the game's frame under the game's own texts, in English and Chinese
// (screenshots leaderboards_first_, leaderboards_, achievements_<language>.png in the build folder).
TEST_P(GameServicesScreens, TheSdkOpensTheListsUnderTheGamesTitlesAndTheCloseButtonClosesThem) {
  std::string error;
  ASSERT_TRUE(Settings::Current().LoadFile(std::string(PAIRLINK_ASSET_DIR) + "/cfg/settings.json", error)) << error;
  TestApp t(0.1);
  StartGame(*t.app);
  LocaleMgr::Instance().ChangeLanguage(GetParam().name);
  engine::GameObject* main = t.app->FindObject("main");
  ASSERT_NE(main, nullptr);
  auto* services = main->GetComponent<ServicesUi>();
  if (services == nullptr) services = &main->AddComponent<ServicesUi>();
  for (int i = 0; i < 100 && !(UserSDK::Current() && UserSDK::Current()->Status()); ++i) t.app->Frame();
  UserSDK* sdk = UserSDK::Current();
  ASSERT_TRUE(sdk && sdk->Status()) << "the local player never signed in";
  t.Frames(2);  // the screens join the platform on the next frame

  const std::string kuvId = Settings::Current().GetString("leaderboardKuv");
  ASSERT_FALSE(kuvId.empty());
  sdk->ReportScore(12, kuvId);
  const std::string traveller = AchievementIds::IdOf("时光旅行").value_or("?");
  sdk->SetAchievement(traveller, 50.0);
  sdk->ShowingLeaderboard();
  t.Frames(4);
  GameServicesWnd& wnd = services->Screens();
  ASSERT_TRUE(wnd.IsShowing());
  EXPECT_EQ(Text("GameServices/_BtmPanel/title"), Tr("排行榜"));
  auto* list = dynamic_cast<ui::GList*>(ui::FindByPath(*ui::GRoot::Current(), "GameServices/list"));
  ASSERT_NE(list, nullptr);
  // Tile-connect heading, its one score, block-puzzle heading, its "no scores yet" line.
  ASSERT_EQ(list->NumChildren(), 4);
  std::vector<std::string> shown;
  for (int i = 0; i < list->NumChildren(); ++i) {
    auto* item = dynamic_cast<ui::GComponent*>(list->GetChildAt(i));
    ASSERT_NE(item, nullptr);
    for (const char* child : {"title", "rank", "value"})
      if (ui::GObject* o = item->GetChild(child); o && o->Visible() && !o->Text().empty()) shown.push_back(o->Text());
  }
  const std::string level = FormatText("Lv.{0}", {"12"});
  EXPECT_EQ(shown, (std::vector<std::string>{Tr("连连看"), "Player", "1", level, Tr("积木拼图"), Tr("还没有成绩")}));
  for (const std::string& s : shown) EXPECT_EQ(s.find("CgkI"), std::string::npos) << s;
  ASSERT_TRUE(UiStage::Current()->SaveScreenshot(std::string(PAIRLINK_BIN_DIR) + "/leaderboards_first_" + GetParam().suffix + ".png"));

  // A fuller board for the eye: podium colours, a long name, a Chinese name, both value kinds.
  const std::string elsId = Settings::Current().GetString("leaderboardEls");
  wnd.ShowLeaderboards({{kuvId, {{"a", "Player", 12, 0}, {"b", "Mia", 48, 0}, {"c", "小明", 30, 0}, {"d", "Tom", 7, 0}}},
                        {elsId, {{"a", "Player", 4560, 0}, {"e", "A very long player name indeed", 12800, 0}}}});
  t.Frames(2);
  EXPECT_EQ(list->NumChildren(), 8);
  ASSERT_TRUE(UiStage::Current()->SaveScreenshot(std::string(PAIRLINK_BIN_DIR) + "/leaderboards_" + GetParam().suffix + ".png"));

  // Shown again with the achievements: the same window, new rows and title.
  sdk->ShowingAchievements();
  t.Frames(2);
  EXPECT_EQ(Text("GameServices/_BtmPanel/title"), Tr("成就"));
  ASSERT_EQ(list->NumChildren(), 1);
  auto* achievement = dynamic_cast<ui::GComponent*>(list->GetChildAt(0));
  EXPECT_EQ(achievement->GetChild("title")->Text(), Tr("时光旅行"));
  EXPECT_EQ(achievement->GetChild("value")->Text(), "50%");
  ASSERT_TRUE(UiStage::Current()->SaveScreenshot(std::string(PAIRLINK_BIN_DIR) + "/achievements_" + GetParam().suffix + ".png"));

  ui::GObject* close = ui::FindByPath(*ui::GRoot::Current(), "GameServices/_BtmPanel/_CloseBtn");
  ASSERT_NE(close, nullptr);
  const ui::Vec2 px = close->LocalToGlobal({close->Width() * 0.5f, close->Height() * 0.5f});
  for (auto kind : {engine::BackendEvent::Kind::TouchBegan, engine::BackendEvent::Kind::TouchEnded}) {
    engine::BackendEvent e;
    e.kind = kind;
    e.x = px.x;
    e.y = px.y;
    t.backend().Inject(e);
  }
  t.Frames(8);
  EXPECT_FALSE(wnd.IsShowing());
  EXPECT_EQ(ui::FindByPath(*ui::GRoot::Current(), "GameServices"), nullptr);
  LocaleMgr::Instance().Reset();
  Settings::Current().Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, GameServicesScreens,
                         ::testing::Values(Lang{"English", "en"}, Lang{"ChineseSimplified", "zh"}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.suffix); });

}  // namespace
}  // namespace pl::test
