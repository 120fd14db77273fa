/*
 * Boots the main component in a headless app and checks what it starts, in which order, and how it
 * reacts to engine messages. Boot fills a BootConfig with probe modules and probe services that
 * write to a shared journal; MainScript then adds its services and builds the module hub. The
 * effects of GameMain and of focus events are looked for after a frame has run. The ScreenInfo
 * tests need no app: they work on static metrics and on the text parser.
 */
#include "framework/core/MainScript.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ScreenInfo.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/time/TimeMgr.h"
#include "tests/framework/core/FrameworkTestSupport.h"

namespace pl {
namespace {

using test::Journal;
using test::Probe;

// A stand-in service component: notes what already exists when it starts.
class ServiceProbe : public engine::Component {
public:
  ServiceProbe(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void Start() override {
    journal_.push_back(name_ + (TimeMgr::Instance() ? " time" : " no-time") +
                       (MainScript::iinst && MainScript::iinst->Hub() ? " hub" : " no-hub"));
  }

private:
  Journal& journal_;
  std::string name_;
};

class MainScriptTest : public ::testing::Test {
protected:
  MainScript& Boot() {
    BootConfig config;
    config.modules.Set(ModuleSlot::Splash,
                       [this] { return std::make_unique<Probe>("splash", journal, std::vector<MsgId>{MsgId::OpenSplash}); });
    config.modules.Set(ModuleSlot::CrossPromo, [this] {
      return std::make_unique<Probe>("promo", journal, std::vector<MsgId>{MsgId::RefashMoreGame});
    });
    config.startComponents.push_back([this](engine::GameObject& o) { o.AddComponent<ServiceProbe>(journal, "dimmer"); });
    config.serviceComponents.push_back([this](engine::GameObject& o) { o.AddComponent<ServiceProbe>(journal, "sdk"); });
    config.serviceComponents.push_back([this](engine::GameObject& o) { o.AddComponent<ServiceProbe>(journal, "log"); });
    // Start has run by the time this returns, so the hub exists already. The name "main" matters:
    // SendMessage finds the object by it.
    MainScript& main = app.app->CreateObject("main").AddComponent<MainScript>(std::move(config));
    return main;
  }
  std::size_t Count(const std::string& entry) const { return std::count(journal.begin(), journal.end(), entry); }

  test::TestApp app;
  Journal journal;
};

TEST_F(MainScriptTest, StartAddsServicesInOrderBeforeTheHub) {
  MainScript& main = Boot();
  EXPECT_EQ(MainScript::iinst, &main);
  ASSERT_NE(main.Hub(), nullptr);
  const auto& comps = main.gameObject()->components();
  // MainScript itself is 0, the dimmer 1, TimeMgr 2, PlayerPrefsMgr 3, and the two service probes
  // 4 and 5. The journal shows the same order from inside: the dimmer starts before TimeMgr
  // exists, the services after it but before the hub.
  ASSERT_EQ(comps.size(), 6u);
  EXPECT_NE(dynamic_cast<ServiceProbe*>(comps[1].get()), nullptr);  // the dimmer, from the start hook
  EXPECT_NE(dynamic_cast<TimeMgr*>(comps[2].get()), nullptr);
  EXPECT_NE(dynamic_cast<PlayerPrefsMgr*>(comps[3].get()), nullptr);
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal[0], "dimmer no-time no-hub");
  EXPECT_EQ(journal[1], "sdk time no-hub");
  EXPECT_EQ(journal[2], "log time no-hub");
  EXPECT_EQ(Count("splash.create"), 1u);
}

TEST_F(MainScriptTest, GameMainStoresMetricsAndOpensTheSplash) {
  Boot();
  app.app->SendMessage("main", "GameMain", "[1080,1920,90]");
  EXPECT_EQ(Count("splash:OpenSplash"), 0u);  // delivered at the next frame
  app.Frames(1);
  EXPECT_EQ(Count("splash:OpenSplash"), 1u);
  EXPECT_EQ(ScreenInfo::Width(), 1080);
  // 1920 less the inset of 90.
  EXPECT_EQ(ScreenInfo::UsableHeight(), 1830);
  EXPECT_EQ(ScreenInfo::TopInset(), 90);
}

TEST_F(MainScriptTest, MalformedGameMainIsLoggedAndIgnored) {
  Boot();
  engine::test::LogCapture log;
  // In turn: no text, too few fields, too many, no numbers, a zero width, an inset taller than the
  // screen and a number beyond int. Each one logs a single error and leaves the metrics as they
  // were.
  for (const char* bad : {"", "1080,1920", "1080,1920,90,1", "a,b,c", "[0,1920,0]", "1080,1920,2000", "99999999999,1,0"})
    app.app->SendMessage("main", "GameMain", bad);
  app.Frames(1);
  EXPECT_EQ(Count("splash:OpenSplash"), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 7u);
  EXPECT_EQ(ScreenInfo::Width(), 0);
}

TEST_F(MainScriptTest, RegainingFocusRefreshesCrossPromotionEvenBeforePhaseTwo) {
  MainScript& main = Boot();
  ASSERT_FALSE(main.Hub()->Phase2Done());
  // Losing focus alone must post nothing; the refresh comes with the Shown event.
  app.Inject(engine::BackendEvent::Kind::Hidden);
  app.Frames(1);
  EXPECT_EQ(Count("promo:RefashMoreGame"), 0u);
  app.Inject(engine::BackendEvent::Kind::Shown);
  app.Frames(1);
  EXPECT_EQ(Count("promo:RefashMoreGame"), 1u);
}

TEST(ScreenInfoTest, CentrePointWithAndWithoutInset) {
  struct Case {
    int w, h, inset;
    float scale;
    int widthUI, heightUI, insetUI;
    float cx, cy;
  };
  // The scale is the smaller of w / 720 and h / 1280: 1080x2400 gives 1.5 and 1.875, so 1.5. UI
  // sizes are pixels divided by it and truncated, so with inset 100 the height 1820 / 1.5 becomes
  // 1213 and the inset 66. The centre's y is half the UI height plus the inset: 1200 / 2 + 80 =
  // 680.
  const Case cases[] = {
      {720, 1280, 0, 1.0f, 720, 1280, 0, 360.0f, 640.0f},
      {720, 1280, 80, 1.0f, 720, 1200, 80, 360.0f, 680.0f},
      {1080, 1920, 0, 1.5f, 720, 1280, 0, 360.0f, 640.0f},
      {1080, 2400, 0, 1.5f, 720, 1600, 0, 360.0f, 800.0f},     // tall: width decides
      {450, 800, 0, 0.625f, 720, 1280, 0, 360.0f, 640.0f},      // the desktop window
      {1080, 1920, 100, 1.5f, 720, 1213, 66, 360.0f, 606.5f + 100.0f / 1.5f},  // inset term untruncated
      {1440, 1280, 0, 1.0f, 1440, 1280, 0, 720.0f, 640.0f},    // wide: height decides
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + "+" + std::to_string(c.inset));
    ScreenInfo::SetMetrics(c.w, c.h, c.inset);
    EXPECT_FLOAT_EQ(ScreenInfo::ContentScale(), c.scale);
    EXPECT_EQ(ScreenInfo::WidthUI(), c.widthUI);
    EXPECT_EQ(ScreenInfo::UsableHeightUI(), c.heightUI);
    EXPECT_EQ(ScreenInfo::TopInsetUI(), c.insetUI);
    EXPECT_FLOAT_EQ(ScreenInfo::CenterPos().x, c.cx);
    EXPECT_FLOAT_EQ(ScreenInfo::CenterPos().y, c.cy);
  }
  // The metrics are static and would carry over into later tests.
  ScreenInfo::Reset();
}

TEST(ScreenInfoTest, MetricsTextForms) {
  int w = 0, h = 0, inset = 0;
  EXPECT_TRUE(MainScript::ParseMetrics("[1080,1920,90]", w, h, inset));
  EXPECT_EQ(w * 10000 + h + inset, 1080 * 10000 + 1920 + 90);
  EXPECT_TRUE(MainScript::ParseMetrics("720|1280|0", w, h, inset));
  EXPECT_EQ(inset, 0);
  EXPECT_TRUE(MainScript::ParseMetrics(" 720, 1280, 40 ", w, h, inset));
  EXPECT_EQ(inset, 40);
  // A negative inset is refused even though all three fields are numbers.
  EXPECT_FALSE(MainScript::ParseMetrics("720,1280,-1", w, h, inset));
}

}  // namespace
}  // namespace pl
