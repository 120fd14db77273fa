/*
 * Checks how a UI root converts window pixels to UI units, in which order it draws, how it
 * measures styled text and when it asks for a new frame. The tests that read pixels share one
 * path: an offscreen renderer is created and given to the root, then Begin, Draw and End run in
 * that order before ReadPixel. Drawing also clears the root's dirty state, so the frame tests
 * depend on where each Draw stands between the changes.
 */
#include "ui/GRoot.h"

#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/Resources.h"
#include "engine/render/Renderer.h"
#include "ui/GGraph.h"
#include "ui/GImage.h"
#include "ui/GTextField.h"

namespace ui {
namespace {

// The factor is the smaller of width / 720 and height / 1280, so the whole 720 x 1280 design fits
// and the other axis gains space. For 450 x 1000 the ratios are 0.625 and 0.78; 0.625 wins and the
// height becomes 1000 / 0.625 = 1600.
TEST(RootTest, ContentScalingMatchesWidthOrHeight) {
  struct Case { int w, h; float factor; float uiW, uiH; };
  const Case cases[] = {
      {450, 800, 0.625f, 720, 1280},   {720, 1280, 1, 720, 1280},    {1080, 1920, 1.5f, 720, 1280},
      {1000, 1280, 1, 1000, 1280},     {450, 1000, 0.625f, 720, 1600}, {1080, 2400, 1.5f, 720, 1600},
      {500, 700, 0.546875f, 914, 1280},  // 500 / 0.546875 = 914.28…, truncated
  };
  for (const Case& c : cases) {
    GRoot root;
    root.SetWindowSize(c.w, c.h);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_FLOAT_EQ(root.ContentScaleFactor(), c.factor);
    EXPECT_FLOAT_EQ(root.Width(), c.uiW);
    EXPECT_FLOAT_EQ(root.Height(), c.uiH);
  }
  GRoot root;
  root.SetWindowSize(450, 800);
  // Pixels are divided by the factor: 225 / 0.625 = 360 and 400 / 0.625 = 640.
  EXPECT_EQ(root.PixelsToUI({225, 400}), (Vec2{360, 640}));
  root.SetWindowSize(0, 800);  // a minimised window changes nothing
  EXPECT_FLOAT_EQ(root.ContentScaleFactor(), 0.625f);
}

// Returns a filled 100 x 100 rectangle that the caller owns until AddChild takes it.
std::unique_ptr<GGraph> Box(float x, float y, Color c) {
  auto g = std::make_unique<GGraph>();
  g->SetShape(ShapeType::Rect);
  g->SetFill(c);
  g->SetXY(x, y);
  g->SetSize(100, 100);
  return g;
}

TEST(RootTest, RenderLayersDrawAboveTreeOrder) {
  engine::Resources res(test::DataDir());
  auto renderer = engine::Renderer::CreateOffscreen(720, 1280, res);
  ASSERT_TRUE(renderer);
  GRoot root;
  root.SetRenderer(renderer.get());
  // AddChild takes over the box and hands back a plain pointer, which the test uses to change the
  // layer later.
  GObject* flying = root.AddChild(Box(0, 0, {1, 0, 0, 1}));   // first in the tree, red
  root.AddChild(Box(50, 0, {0, 0, 1, 1}));                     // later, blue, layer 0
  flying->SetRenderLayer(8);
  renderer->Begin({0, 0, 0, 1});
  root.Draw(*renderer);
  renderer->End();
  // The red box covers x 0 to 100 and the blue one 50 to 150, so x = 75 lies in both. By tree
  // order the later blue box would win; red here proves that the layer decides. Pixels read as
  // 0xRRGGBBAA.
  EXPECT_EQ(renderer->ReadPixel(75, 50), 0xFF0000FFu) << "layer 8 above layer 0";
  // Only the blue box reaches x = 125.
  EXPECT_EQ(renderer->ReadPixel(125, 50), 0x0000FFFFu);
  EXPECT_FALSE(root.IsDirty());
  // The hit test agrees with the drawing.
  EXPECT_EQ(root.HitTestAt({75, 50}), flying);

  // Layers are inherited: a component's children draw in its layer unless they set one.
  flying->SetRenderLayer(0);
  auto holder = std::make_unique<GComponent>();
  holder->AddChild(Box(60, 0, {0, 1, 0, 1}));
  holder->SetRenderLayer(9, false);
  // At index 0 the green box would be painted first and end up behind the others. It shows at x =
  // 100, where the blue box also lies, only because it takes layer 9 from its holder.
  root.AddChildAt(std::move(holder), 0);
  EXPECT_TRUE(root.IsDirty());
  renderer->Begin({0, 0, 0, 1});
  root.Draw(*renderer);
  renderer->End();
  EXPECT_EQ(renderer->ReadPixel(100, 50), 0x00FF00FFu);
}

// Styled text is split into runs, and the space after "Collect" ends the first run. If that
// trailing space were lost when runs are measured, the rich line would come out narrower than the
// plain one.
TEST(RootTest, RichTextKeepsTheSpaceBeforeAStyledRun) {
  engine::Resources res(PAIRLINK_ASSET_DIR);
  auto renderer = engine::Renderer::CreateOffscreen(720, 128, res);
  ASSERT_TRUE(renderer);
  GRoot root;
  root.SetRenderer(renderer.get());
  auto width = [&](ObjectType type, const char* text) {
    auto* t = static_cast<GTextField*>(root.AddChild(std::make_unique<GTextField>(type)));
    t->SetFontSize(30);
    t->SetText(text);
    return t->TextSize().x;
  };
  const float plain = width(ObjectType::Text, "Collect 50 stars");
  const float rich = width(ObjectType::RichText, "Collect [color=#ff0000]50[/color] stars");
  // Shows first that a space is more than 4 units wide at this size, so the tolerance of 1.5 below
  // is tight enough to notice a lost one.
  EXPECT_GT(plain, width(ObjectType::Text, "Collect50 stars") + 4) << "a space has a width";
  EXPECT_NEAR(rich, plain, 1.5f);
}

TEST(RootTest, DirtyFlagAndAnimationTellWhenAFrameIsNeeded) {
  GRoot root;
  engine::Resources res(test::DataDir());
  auto renderer = engine::Renderer::CreateOffscreen(72, 128, res);
  GObject* box = root.AddChild(Box(0, 0, {1, 1, 1, 1}));
  // This draw clears the dirty state left by adding the box; without it the next check would fail.
  root.Draw(*renderer);
  EXPECT_FALSE(root.NeedsFrame());
  root.Update(0.016f);
  EXPECT_FALSE(root.NeedsFrame()) << "nothing changed";
  box->TweenMoveX(50, 0.1f);
  EXPECT_TRUE(root.NeedsFrame());
  // Ten steps of 0.016 s make 0.16 s, past the end of the 0.1 s tween, and the draw in each step
  // clears what the tween changed.
  for (int i = 0; i < 10; ++i) {
    root.Update(0.016f);
    root.Draw(*renderer);
  }
  EXPECT_FALSE(root.IsAnimating());
  EXPECT_FALSE(root.NeedsFrame());
  box->SetAlpha(0.5f);
  EXPECT_TRUE(root.NeedsFrame());
}

TEST(RootTest, ImageRegionAndFlashDraw) {
  test::UiWorld w;
  engine::Resources res(test::DataDir());
  auto renderer = engine::Renderer::CreateOffscreen(720, 1280, res);
  w.root.SetRenderer(renderer.get());
  auto img = std::make_unique<GImage>();
  img->SetItem(w.root.Packages().GetItem("Sample", "panel"));
  img->SetSize(100, 100);
  // Only this 4 x 4 part is stretched over the 100 x 100 image, so even the middle pixel has the
  // border colour.
  img->SetRegion(engine::RectF{0, 0, 4, 4});  // a corner of the border only
  GImage* corner = static_cast<GImage*>(w.root.AddChild(std::move(img)));
  auto whole = std::make_unique<GImage>();
  whole->SetItem(w.root.Packages().GetItem("Sample", "green"));  // an atlas sprite
  whole->SetXY(200, 0);
  whole->SetSize(100, 100);
  GImage* flashing = static_cast<GImage*>(w.root.AddChild(std::move(whole)));
  auto draw = [&] {
    renderer->Begin({0, 0, 0, 1});
    w.root.Draw(*renderer);
    renderer->End();
  };
  draw();
  EXPECT_EQ(renderer->ReadPixel(50, 50), 0x283c78ffu) << "the region, stretched";
  EXPECT_EQ(renderer->ReadPixel(250, 50), 0x28b43cffu) << "the green half of the atlas";
  (void)corner;
  flashing->SetFlash(FlashStyle{90, 0.2f, 1, 0, {1, 1, 1, 1}});
  w.root.Update(0.5f);  // the stripe crosses the middle
  draw();
  std::uint32_t lit = renderer->ReadPixel(250, 50);
  // The shift picks out the red byte. The sprite's own red is 0x28, so a higher value means the
  // white stripe has been blended in.
  EXPECT_GT((lit >> 24) & 0xff, 0x28u) << std::hex << lit;
  EXPECT_EQ(renderer->ReadPixel(205, 50), 0x28b43cffu) << "outside the stripe";
  // The image spans x 200 to 300, so at 350 only the black background may show.
  EXPECT_EQ(renderer->ReadPixel(350, 50), 0x000000ffu) << "clipped to the image";
  EXPECT_TRUE(w.root.IsAnimating());
}

}  // namespace
}  // namespace ui
