// The real game, headless, with the ad overlay as the simulated network's presenter: ads are
// requested through the bus as the game does, and the overlay's buttons are pressed through
// the backend's touch input, as a finger would.
#include <gtest/gtest.h>

#include <optional>

#include "app/pairlink/GameSetup.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "framework/bus/MsgBus.h"
#include "framework/config/Settings.h"
#include "framework/core/MainScript.h"
#include "framework/ui/UiStage.h"
#include "services/ads/RXUtilsAds.h"
#include "services/ads/sim/SimAdNetwork.h"
#include "services/ui/AdOverlayWnd.h"
#include "services/ui/BannerView.h"
#include "services/ui/ServicesUi.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/ObjectPath.h"

namespace pl::test {
namespace {

constexpr double kStep = 0.1;  // seconds per frame

class AdOverlayScenario : public testing::Test {
protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Settings::Current().LoadFile(std::string(PAIRLINK_ASSET_DIR) + "/cfg/settings.json", error)) << error;
    StartGame(*t.app);
    engine::GameObject* main = t.app->FindObject("main");
    ASSERT_NE(main, nullptr);
    // The composition may already carry the window side of the services.
    services = main->GetComponent<ServicesUi>();
    if (services == nullptr) services = &main->AddComponent<ServicesUi>();
    ASSERT_TRUE(RunUntil([] { return RXUtilsAds::CanLookVideo() && RXUtilsAds::Instance()->InterAdsIsLoaded(); }, 600))
        << "the ads never loaded";
    ASSERT_EQ(RXUtilsAds::Instance()->Network().Presenter(), &services->Overlay());
  }
  void TearDown() override { Settings::Current().Reset(); }

  template <class Pred>
  bool RunUntil(Pred pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      t.app->Frame();
    }
    return pred();
  }
  void Seconds(double s) { t.Frames(static_cast<int>(s / kStep + 0.5)); }

  ui::GObject* Find(const std::string& path) {
    ui::GRoot* root = ui::GRoot::Current();
    return root ? ui::FindByPath(*root, path) : nullptr;
  }
  bool Shown(const std::string& path) {
    ui::GObject* o = Find(path);
    return o != nullptr && o->IsVisible();
  }
  // A finger on the object's centre: down and up through the backend's input.
  void Tap(const std::string& path) {
    ui::GObject* obj = Find(path);
    ASSERT_NE(obj, nullptr) << path;
    const ui::Vec2 px = obj->LocalToGlobal({obj->Width() * 0.5f, obj->Height() * 0.5f});
    for (auto kind : {engine::BackendEvent::Kind::TouchBegan, engine::BackendEvent::Kind::TouchEnded}) {
      engine::BackendEvent e;
      e.kind = kind;
      e.x = px.x;
      e.y = px.y;
      t.backend().Inject(e);
    }
    t.Frames(2);
  }

  // Draws the frame now, keeps it as a PNG next to the test binary, answers the pixel.
  std::uint32_t PixelAfterShot(const std::string& file, int x, int y) {
    UiStage* stage = UiStage::Current();
    if (stage == nullptr || !stage->SaveScreenshot(std::string(PAIRLINK_BIN_DIR) + "/" + file)) return 0;
    return stage->Renderer()->ReadPixel(x, y);
  }
  static int Channel(std::uint32_t rgba, int shift) { return static_cast<int>((rgba >> shift) & 0xffu); }

  TestApp t{kStep};
  ServicesUi* services = nullptr;
};

TEST_F(AdOverlayScenario, VideoWatchedToTheEndAnswersTrueOnceItIsClosed) {
  std::vector<bool> answers;
  MsgBus::PostCallBackBool(MsgId::ShowVideo, [&](bool ok) { answers.push_back(ok); });
  t.Frames(2);
  ASSERT_TRUE(services->Overlay().IsShowing());
  EXPECT_TRUE(Shown("AdOverlay/skipBtn"));
  EXPECT_FALSE(Shown("AdOverlay/closeBtn"));
  Seconds(2);
  EXPECT_EQ(Find("AdOverlay/countdown")->Text(), "Reward in 13 s");
  PixelAfterShot("ad-overlay-countdown.png", 0, 0);

  Seconds(RXUtilsAds::Instance()->Network().Config().rewardedSeconds - 2 + 0.5);
  // Rewarded and closable now, but the game hears nothing while the ad covers it.
  ASSERT_TRUE(services->Overlay().IsShowing());
  EXPECT_TRUE(Shown("AdOverlay/closeBtn"));
  EXPECT_FALSE(Shown("AdOverlay/skipBtn"));
  EXPECT_TRUE(answers.empty());
  // The fake ad card (warm yellow) fills the middle of the screen.
  const std::uint32_t card = PixelAfterShot("ad-overlay.png", 120, 700);
  EXPECT_GT(Channel(card, 24), 0xd0);
  EXPECT_LT(Channel(card, 8), 0x80);

  RXUtilsAds::SetTouch(false);
  Tap("AdOverlay/closeBtn");
  Seconds(1);
  EXPECT_FALSE(services->Overlay().IsShowing());
  EXPECT_EQ(Find("AdOverlay"), nullptr);
  EXPECT_EQ(answers, std::vector<bool>{true});
  // The tap was the ad's, not the game's.
  EXPECT_FALSE(RXUtilsAds::IsTouch());
}

TEST_F(AdOverlayScenario, VideoClosedBeforeItsImpressionIsNeverAnswered) {
  std::vector<bool> answers;
  MsgBus::PostCallBackBool(MsgId::ShowVideo, [&](bool ok) { answers.push_back(ok); });
  t.Frames(2);
  ASSERT_TRUE(services->Overlay().IsShowing());
  ASSERT_LT(services->Overlay().Session()->OnScreen(), RXUtilsAds::Instance()->Network().Config().impressionSeconds);
  Tap("AdOverlay/skipBtn");
  EXPECT_FALSE(services->Overlay().IsShowing());
  // Long past the countdown and the next loads: still no answer.
  Seconds(30);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(RXUtilsAds::Instance()->Network().IsShowingFullScreen());
}

TEST_F(AdOverlayScenario, InterstitialShowsThenTheNextWithinThirtySecondsIsRefused) {
  Seconds(31);  // the interval counts from the start as well
  std::vector<bool> answers;
  MsgBus::PostCallBackBool(MsgId::ShowInterstitial, [&](bool ok) { answers.push_back(ok); });
  t.Frames(2);
  ASSERT_TRUE(services->Overlay().IsShowing());
  EXPECT_FALSE(Shown("AdOverlay/skipBtn"));  // an interstitial has no reward to forfeit
  EXPECT_FALSE(Shown("AdOverlay/closeBtn"));
  Seconds(RXUtilsAds::Instance()->Network().Config().interstitialSeconds + 0.5);
  Tap("AdOverlay/closeBtn");
  Seconds(1);
  EXPECT_EQ(answers, std::vector<bool>{true});

  // Loaded again, but too soon: refused at once, nothing shown.
  ASSERT_TRUE(RunUntil([] { return RXUtilsAds::Instance()->InterAdsIsLoaded(); }, 100));
  MsgBus::PostCallBackBool(MsgId::ShowInterstitial, [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  t.Frames(2);
  EXPECT_FALSE(services->Overlay().IsShowing());
}

TEST_F(AdOverlayScenario, BannersAreDrawnInTheirSlotsAndNoneOnceAdsAreRemoved) {
  // The bottom banner is up from the start; a window asking for the large top one as well
  // (the window manager posts the top window's layout):
  MsgBus::PostNil(MsgId::OpenExitWnd);
  ASSERT_TRUE(RunUntil([&] { return services->Banners().Slots().size() == 2; }, 100));
  EXPECT_EQ(services->Banners().Slots(), (std::vector<std::string>{"bottom", "big"}));
  ui::GObject* big = Find("BannerView/big");
  ui::GObject* bottom = Find("BannerView/bottom");
  ASSERT_NE(big, nullptr);
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(big->Size(), (ui::Vec2{300, 250}));
  EXPECT_EQ(big->Position(), (ui::Vec2{210, 0}));
  EXPECT_EQ(bottom->Position().y + bottom->Height(), 1280);
  EXPECT_EQ(PixelAfterShot("banners.png", 690, 1280 - 50), 0xfdfdfdffu);
  EXPECT_EQ(PixelAfterShot("banners.png", 250, 200), 0xfdfdfdffu);

  RXUtilsAds::SetRemoveAds(true);
  Seconds(0.3);  // the window takes taps once its show transition has ended
  Tap("ExitWnd/NOBtn");  // the window below asks for its layout next
  Seconds(1);
  EXPECT_TRUE(RXUtilsAds::Instance()->Network().VisibleBanners().empty());
  EXPECT_TRUE(services->Banners().Slots().empty());
  ASSERT_NE(services->Banners().View(), nullptr);
  EXPECT_EQ(services->Banners().View()->NumChildren(), 0);
  EXPECT_NE(PixelAfterShot("no-banners.png", 690, 1280 - 50), 0xfdfdfdffu);
  EXPECT_NE(PixelAfterShot("no-banners.png", 250, 200), 0xfdfdfdffu);

  // Interstitials: success at once, no overlay.
  Seconds(31);
  std::vector<bool> answers;
  MsgBus::PostCallBackBool(MsgId::ShowInterstitial, [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, std::vector<bool>{true});
  t.Frames(2);
  EXPECT_FALSE(services->Overlay().IsShowing());
  EXPECT_FALSE(RXUtilsAds::Instance()->Network().IsShowingFullScreen());
  EXPECT_TRUE(services->Banners().Slots().empty());
}

}  // namespace
}  // namespace pl::test
