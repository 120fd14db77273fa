// A few effects mid-flight over a dark panel, drawn offscreen to effects_midflight.png under
// the build folder; each effect's region must hold bright pixels that the bare panel lacks.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/render/Renderer.h"
#include "framework/effects/BeizerMgr.h"
#include "framework/effects/BlockEffect.h"
#include "framework/effects/EffectObject.h"
#include "framework/effects/FlareStar.h"
#include "framework/effects/Lipao.h"
#include "framework/effects/PopTxt.h"
#include "shell/GuideHand.h"
#include "tests/framework/effects/EffectTestSupport.h"
#include "ui/GGraph.h"

namespace pl {
namespace {

class EffectsScreenshot : public test::EffectsFixture {};

TEST_F(EffectsScreenshot, EffectsMidFlight) {
  engine::Resources res(PAIRLINK_ASSET_DIR);
  // Half the 720x1280 layout size, so layout coordinates are halved when pixels are read back
  // below.
  auto renderer = engine::Renderer::CreateOffscreen(360, 640, res);
  ASSERT_TRUE(renderer);
  root.SetWindowSize(360, 640);
  root.SetRenderer(renderer.get());

  auto* panel = static_cast<ui::GGraph*>(root.AddChild(std::make_unique<ui::GGraph>()));
  panel->SetShape(ui::ShapeType::RoundRect);
  panel->SetSize(680, 1240);
  panel->SetXY(20, 20);
  panel->SetCornerRadius(36);
  // The brightest channel is 0.22 * 255 = 56, well under the 0x90 (144) that counts as bright. The
  // panel is added first, so the effects are drawn over it.
  panel->SetGradient({0.10f, 0.12f, 0.22f, 1}, {0.04f, 0.05f, 0.10f, 1});
  auto* holder = static_cast<ui::GComponent*>(root.AddChild(std::make_unique<ui::GComponent>()));
  holder->SetSize(720, 1280);

  Lipao::Play(360, 560, 100, 100);
  FlareStar::Play(80, -1180, 640, -260);
  auto place = [&](const char* path, float x, float y, float scale) {
    auto obj = EffectObject::Load(path);
    // The cast gives both returns the same type, which the lambda needs. A null makes the caller's
    // ASSERT_TRUE stop the test.
    if (!obj) return static_cast<EffectObject*>(nullptr);
    EffectObject* fx = static_cast<EffectObject*>(root.AddChild(std::move(obj)));
    fx->SetXY(x, y);
    fx->SetScale(scale, scale);
    fx->SetActive(true);
    return fx;
  };
  ASSERT_TRUE(place("Effect/ribbon_left", 0, 1240, 100));
  auto* blockHost = static_cast<ui::GComponent*>(root.AddChild(std::make_unique<ui::GComponent>()));
  blockHost->SetXY(560, 180);
  blockHost->AddChild(std::make_unique<ui::GGraph>())->SetName("imgEffect1");
  blockHost->AddChild(std::make_unique<ui::GGraph>())->SetName("imgEffect2");
  // Returns 2, one for each of the two named graphs.
  ASSERT_EQ(BlockEffect::Attach(blockHost), 2);
  PopTxt::Play(200, 760, "+30", 0.5f, 1, holder, 1);
  Pop2Txt::Play(360, 1160, "Piece collected!", 0.5f, holder, 0);
  BeizerMgr mgr;
  mgr.OnCreate();
  mgr.InitMgr();
  MsgBus::PlayLoopBeizer({120, 300}, {640, 80}, nullptr, nullptr, 1.6f, "", 8, 150);
  GuideHand::ShowTap(420, 820, nullptr, 1, 2);

  // 27 frames of 1/60 s are 0.45 s of flight. The ripple from frame 12 gets 15 updates and the
  // bursts from frame 18 get 9, as the update comes after the start in the same frame.
  for (int f = 0; f < 27; ++f) {
    if (f == 12) GuideHand::Ripple(600, 700);
    if (f == 18) {  // the short bursts start late so they are mid-flight too
      ASSERT_TRUE(place("Effect/Bom", 150, 1000, 80));
      ASSERT_TRUE(place("Effect/BoxBom", 560, 1000, 60));
    }
    mgr.Step(16);
    root.Update(1.0f / 60);
  }
  // The loop only advances the effects; one draw of their final state serves both the image and
  // the pixel checks.
  renderer->Begin({0, 0, 0, 1});
  root.Draw(*renderer);
  renderer->End();
  std::string out = std::string(PAIRLINK_BIN_DIR) + "/effects_midflight.png";
  ASSERT_TRUE(renderer->SavePng(out));

  // Pixels clearly brighter than the panel (its brightest channel stays below 0x40).
  auto bright = [&](float x0, float y0, float x1, float y1) {
    int n = 0;
    // Samples every fourth unit in both directions, which is every second pixel, so the counts are
    // samples, not pixels. A 200 by 200 region has 2500 of them.
    for (float y = y0; y < y1; y += 4)
      for (float x = x0; x < x1; x += 4) {
        std::uint32_t p = renderer->ReadPixel(static_cast<int>(x / 2), static_cast<int>(y / 2));
        // Red is in the top byte, then green and blue; the lowest byte is left out.
        int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xff), b = static_cast<int>((p >> 8) & 0xff);
        if (std::max({r, g, b}) > 0x90) ++n;
      }
    return n;
  };
  EXPECT_GT(bright(100, 200, 620, 700), 40) << "firework bursts";
  EXPECT_GT(bright(50, 900, 250, 1100), 10) << "Bom";
  EXPECT_GT(bright(480, 920, 640, 1080), 10) << "BoxBom";
  EXPECT_GT(bright(480, 100, 640, 260), 10) << "block glow";
  EXPECT_GT(bright(100, 700, 300, 820), 10) << "pop text";
  EXPECT_GT(bright(380, 780, 520, 980), 10) << "guide hand";
  EXPECT_GT(bright(540, 640, 660, 760), 4) << "guide ripple";
  // Less than 1 means none. If the bare panel passed the threshold, the counts above would prove
  // nothing.
  EXPECT_LT(bright(40, 40, 90, 90), 1) << "a corner of the bare panel";
}

}  // namespace
}  // namespace pl
