// The local platform's leaderboard and achievement screens: the rows they list, and the
// window in the running game, opened by the UserSDK and closed by its button.
#include <gtest/gtest.h>

#include "app/pairlink/GameSetup.h"
#include "engine/GameObject.h"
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

using Rows = std::vector<std::pair<std::string, std::string>>;

Rows Plain(const std::vector<GameServicesWnd::Row>& rows) {
  Rows out;
  for (const auto& r : rows) out.emplace_back(r.title, r.value);
  return out;
}

TEST(GameServicesRows, BoardsListBestFirstAndAchievementsTheirProgress) {
  const std::map<std::string, std::vector<LocalGameServices::Score>> boards{
      {"els", {{"u1", "Ann", 300, 0}, {"u2", "", 900, 0}, {"u3", "Cy", 300, 0}}},
      {"kuv", {}},
  };
  // Ties keep the board's order; a player without a name shows the id.
  EXPECT_EQ(Plain(GameServicesWnd::LeaderboardRows(boards)),
            (Rows{{"els", ""}, {"1. u2", "900"}, {"2. Ann", "300"}, {"3. Cy", "300"}, {"kuv", ""}}));
  const std::map<std::string, LocalGameServices::Achievement> achievements{
      {"a", {100.0, 0}}, {"b", {37.9, 4}}, {"c", {250.0, 0}}, {"d", {-5.0, 0}}};
  EXPECT_EQ(Plain(GameServicesWnd::AchievementRows(achievements)),
            (Rows{{"a", "Unlocked"}, {"b", "37% (4)"}, {"c", "Unlocked"}, {"d", "0%"}}));
}

TEST(GameServicesScreens, TheSdkOpensTheListsAndTheButtonClosesThem) {
  TestApp t(0.1);
  StartGame(*t.app);
  engine::GameObject* main = t.app->FindObject("main");
  ASSERT_NE(main, nullptr);
  auto* services = main->GetComponent<ServicesUi>();
  if (services == nullptr) services = &main->AddComponent<ServicesUi>();
  for (int i = 0; i < 100 && !(UserSDK::Current() && UserSDK::Current()->Status()); ++i) t.app->Frame();
  UserSDK* sdk = UserSDK::Current();
  ASSERT_TRUE(sdk && sdk->Status()) << "the local player never signed in";
  t.Frames(2);  // the screens join the platform on the next frame

  sdk->ReportScore(1200, "board1");
  sdk->SetAchievement("first", 50.0);
  sdk->ShowingLeaderboard();
  t.Frames(2);
  GameServicesWnd& wnd = services->Screens();
  ASSERT_TRUE(wnd.IsShowing());
  ui::GRoot* root = ui::GRoot::Current();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(ui::FindByPath(*root, "GameServices/title")->Text(), "Leaderboards");
  auto* list = dynamic_cast<ui::GList*>(ui::FindByPath(*root, "GameServices/list"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->NumChildren(), 2);
  auto* score = dynamic_cast<ui::GComponent*>(list->GetChildAt(1));
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->GetChild("value")->Text(), "1200");
  EXPECT_FALSE(ui::FindByPath(*root, "GameServices/empty")->Visible());
  ASSERT_TRUE(UiStage::Current()->SaveScreenshot(std::string(PAIRLINK_BIN_DIR) + "/leaderboards.png"));

  // Shown again with the achievements: the same window, new rows.
  sdk->ShowingAchievements();
  t.Frames(2);
  EXPECT_EQ(ui::FindByPath(*root, "GameServices/title")->Text(), "Achievements");
  ASSERT_EQ(list->NumChildren(), 1);
  EXPECT_EQ(dynamic_cast<ui::GComponent*>(list->GetChildAt(0))->GetChild("value")->Text(), "50%");

  ui::GObject* close = ui::FindByPath(*root, "GameServices/closeBtn");
  ASSERT_NE(close, nullptr);
  const ui::Vec2 px = close->LocalToGlobal({close->Width() * 0.5f, close->Height() * 0.5f});
  for (auto kind : {engine::BackendEvent::Kind::TouchBegan, engine::BackendEvent::Kind::TouchEnded}) {
    engine::BackendEvent e;
    e.kind = kind;
    e.x = px.x;
    e.y = px.y;
    t.backend().Inject(e);
  }
  t.Frames(3);
  EXPECT_FALSE(wnd.IsShowing());
  EXPECT_EQ(ui::FindByPath(*root, "GameServices"), nullptr);
}

}  // namespace
}  // namespace pl::test
