// The services put together as the app composes them: the three components in the start
// order and the four modules in their slots.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/core/ScreenInfo.h"
#include "services/ads/AdsModule.h"
#include "services/analytics/AnalyseUtils.h"
#include "services/analytics/AnalyticsModule.h"
#include "services/analytics/LogCollect.h"
#include "services/bridge/SDKUtils.h"
#include "services/gameservices/GameServicesModule.h"
#include "services/gameservices/LeaderboardModule.h"
#include "services/gameservices/UserSDK.h"
#include "tests/services/ServicesTestSupport.h"

namespace pl {
namespace {

TEST(ServicesBootTest, TheComposedServicesStartAndTalk) {
  test::ServicesHarness h;
  MainScript& main = h.Boot([](BootConfig& boot) {
    boot.modules.Set<AnalyticsModule>(ModuleSlot::Analytics);
    boot.modules.Set<AdsModule>(ModuleSlot::Ads, 30, 15000);
    boot.modules.Set<LeaderboardModule>(ModuleSlot::Leaderboard);
    boot.modules.Set<GameServicesModule>(ModuleSlot::GameServices);
    boot.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<SDKUtils>(); });
    boot.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<AnalyseUtils>(); });
    boot.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<LogCollect>(); });
  });
  h.Frames(2);  // the notch answer, then "GameMain"
  EXPECT_EQ(ScreenInfo::Width(), 720);  // "GameMain" from the bridge reached the app object
  h.Phase2();
  h.RunSeconds(3);
  ASSERT_NE(main.Hub()->Find<AdsModule>(), nullptr);
  ASSERT_NE(RXUtilsAds::Instance(), nullptr);
  EXPECT_EQ(RXUtilsAds::Instance()->gameObject(), main.gameObject());
  EXPECT_TRUE(MsgBus::HasVideo());
  ASSERT_NE(UserSDK::Current(), nullptr);
  EXPECT_TRUE(UserSDK::Current()->Status());
  EXPECT_NE(LogCollect::Instance(), nullptr);

  MsgBus::UmengLog("OpenMoreGameWnd", "MainWnd");
  const auto size = std::filesystem::file_size(AnalyseUtils::Instance()->FilePath());
  EXPECT_GT(size, 0u);
}

}  // namespace
}  // namespace pl
