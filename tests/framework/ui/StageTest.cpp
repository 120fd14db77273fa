// The UI stage sleeps when nothing changes, and the button flash lights the image only
// while its stripe sweeps.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/App.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlBackend.h"
#include "framework/ui/ButtonFlashModule.h"
#include "framework/ui/INativeLink.h"
#include "tests/framework/ui/WndTestSupport.h"
#include "ui/GGraph.h"
#include "ui/GImage.h"

namespace pl::test {
namespace {

TEST(UiStage, IdleFramesDrawNothing) {
  WndWorld w;
  w.stage->SetDrawOnlyForScreenshots(false);
  w.Frames(5);
  const long settled = w.stage->DrawnFrames();
  w.Frames(30);
  EXPECT_EQ(w.stage->DrawnFrames(), settled);

  TestWnd wnd("PlainWnd");
  wnd.Open();  // "up_in" plays for 0.3 s: every frame draws
  w.Frames(10);
  EXPECT_EQ(w.stage->DrawnFrames(), settled + 10);
  w.Seconds(1);
  const long after = w.stage->DrawnFrames();
  w.Frames(30);
  EXPECT_EQ(w.stage->DrawnFrames(), after);
}

// The window keeps its last picture: idle frames draw and present nothing, a visible change
// draws once, and a window that lost its picture shows it again.
TEST(UiStage, AWindowDrawsWhatChangedOrWasLost) {
  auto backend = engine::SdlBackend::Create("Pairlink");
  ASSERT_NE(backend, nullptr);
  auto* window = static_cast<SDL_Window*>(backend->NativeWindow());
  engine::AppConfig config;
  config.prefsFile = ":memory:";
  config.assetRoot = PAIRLINK_ASSET_DIR;
  engine::App app(config, std::move(backend), nullptr);
  auto& stage = app.CreateObject(UiStage::ObjectName).AddComponent<UiStage>();
  auto graph = std::make_unique<ui::GGraph>();
  ui::GGraph* box = graph.get();
  for (int i = 0; i < 3; ++i) app.Frame();
  stage.Root().AddChild(std::move(graph));
  box->SetSize(40, 40);
  box->SetShape(ui::ShapeType::Rect);
  box->SetFill(ui::Color{1, 0, 0, 1});
  app.Frame();
  const long settled = stage.DrawnFrames();
  ASSERT_GE(settled, 1);
  for (int i = 0; i < 10; ++i) app.Frame();
  EXPECT_EQ(stage.DrawnFrames(), settled);

  box->SetXY(100, 100);
  app.Frame();
  app.Frame();
  EXPECT_EQ(stage.DrawnFrames(), settled + 1);
  // A change nobody can see (less than a pixel) draws nothing.
  box->SetXY(100.2f, 100);
  app.Frame();
  EXPECT_EQ(stage.DrawnFrames(), settled + 1);

  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = SDL_GetWindowID(window);
  SDL_PushEvent(&exposed);
  app.Frame();
  app.Frame();
  EXPECT_EQ(stage.DrawnFrames(), settled + 2);

  engine::test::TempDir dir;
  ASSERT_TRUE(stage.SaveScreenshot(dir.path() + "/shot.png"));
  app.Frame();
  app.Frame();
  // The screenshot drew the picture the window already shows: nothing to draw or present.
  EXPECT_EQ(stage.DrawnFrames(), settled + 3);
  box->SetXY(10, 10);
  app.Frame();
  EXPECT_EQ(stage.DrawnFrames(), settled + 4);
}

class Version30 : public INativeLink {
public:
  Version30() { SetCurrent(this); }
  ~Version30() override { SetCurrent(nullptr); }
  int VersionNum() const override { return 30; }
  void SetAbOpen(bool) override {}
  std::string PackageName() const override { return {}; }
  void SetVibrator(std::int64_t, int) override {}
};

// Sum of the red, green and blue of the image's rectangle in the last drawn frame.
long Brightness(engine::Renderer& r, int x0, int y0, int w, int h) {
  long sum = 0;
  for (int y = y0; y < y0 + h; y += 2)
    for (int x = x0; x < x0 + w; x += 2) {
      const std::uint32_t p = r.ReadPixel(x, y);
      sum += static_cast<long>((p >> 24) & 0xff) + ((p >> 16) & 0xff) + ((p >> 8) & 0xff);
    }
  return sum;
}

TEST(ButtonFlash, StripeBrightensDuringTheSweepOnly) {
  Version30 link;
  WndWorld w;
  // Textures load from the app's assets: use a picture of the real splash package.
  w.Root().Packages().SetAssetRoot(PAIRLINK_ASSET_DIR);
  w.Root().Packages().AddPackage("UI/SplashWnd");
  auto holder = std::make_unique<ui::GComponent>();
  holder->SetSize(720, 1280);
  auto image = std::make_unique<ui::GImage>();
  image->SetItem(w.Root().Packages().GetItem("SplashWnd", "fruit_01"));
  image->SetXY(100, 100);
  image->SetSize(256, 256);
  ui::GImage* img = image.get();
  holder->AddChild(std::move(image));
  w.Root().AddChild(std::move(holder));
  const std::string shot = w.t.dir.path() + "/flash.png";

  ASSERT_TRUE(w.stage->SaveScreenshot(shot));
  const long plain = Brightness(*w.stage->Renderer(), 100, 100, 256, 256);
  // Loop 1 s, rest 1 s: mid-sweep after 0.5 s, resting after 1.5 s.
  ASSERT_TRUE(ButtonFlashModule::ApplyFlash(*img, 135, 0.3f, 1.0f, 1));
  w.Seconds(0.5);
  ASSERT_TRUE(w.stage->SaveScreenshot(shot));
  const long sweeping = Brightness(*w.stage->Renderer(), 100, 100, 256, 256);
  w.Seconds(1.0);
  ASSERT_TRUE(w.stage->SaveScreenshot(shot));
  const long resting = Brightness(*w.stage->Renderer(), 100, 100, 256, 256);
  EXPECT_GT(sweeping, plain + plain / 50);
  EXPECT_EQ(resting, plain);
  // Outside the image nothing is lit.
  EXPECT_EQ(w.stage->Renderer()->ReadPixel(90, 90), w.stage->Renderer()->ReadPixel(5, 5));
}

}  // namespace
}  // namespace pl::test
