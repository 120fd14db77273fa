// Renders the sample showcase (panel, buttons, Chinese, Arabic and emoji text) offscreen to
// a PNG under the build folder, and checks a few pixels of what must be there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "UiTestUtil.h"
#include "engine/Resources.h"
#include "engine/render/Renderer.h"
#include "ui/GTextField.h"

namespace ui {
namespace {

// A 450 × 800 offscreen picture of a UI root drawn with the shipped fonts.
class ScreenshotTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(renderer);
    root.SetWindowSize(450, 800);
    root.SetRenderer(renderer.get());
  }
  engine::Resources res{test::DataDir()};
  std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateOffscreen(450, 800, res);
  GRoot root;
};

TEST_F(ScreenshotTest, ShowcaseRendersToPng) {
  root.Packages().SetAssetRoot(test::DataDir());
  ASSERT_TRUE(root.Packages().AddPackage("UI/Sample"));
  GObject* view = root.AddChild(root.Packages().CreateObject("Sample", "Showcase"));
  ASSERT_TRUE(view);
  EXPECT_TRUE(renderer->MissingGlyphs("每日礼包مرحبا🍎").empty());

  renderer->Begin({0, 0, 0, 1});
  root.Draw(*renderer);
  renderer->End();
  std::string out = std::string(PAIRLINK_BIN_DIR) + "/ui_showcase.png";
  ASSERT_TRUE(renderer->SavePng(out));
  EXPECT_GT(std::filesystem::file_size(out), 5000u);

  auto px = [&](float ux, float uy) {  // UI units to output pixels (factor 0.625)
    return renderer->ReadPixel(static_cast<int>(ux * 0.625f), static_cast<int>(uy * 0.625f));
  };
  auto near = [](std::uint32_t got, std::uint32_t want) {
    for (int shift = 8; shift < 32; shift += 8) {
      int g = static_cast<int>((got >> shift) & 0xff), w = static_cast<int>((want >> shift) & 0xff);
      if (std::abs(g - w) > 6) return false;
    }
    return true;
  };
  EXPECT_PRED2(near, px(10, 10), 0xfbe7c6ffu) << "top of the background gradient";
  EXPECT_PRED2(near, px(10, 1270), 0xf29e4cffu) << "bottom of the gradient";
  EXPECT_PRED2(near, px(62, 600), 0x283c78ffu) << "panel border (nine-slice edge)";
  EXPECT_PRED2(near, px(100, 1000), 0xebf0faffu) << "panel centre";
  EXPECT_PRED2(near, px(465, 870), 0xe04040ffu) << "ellipse fill";
  EXPECT_PRED2(near, px(200, 958), 0x56c466ffu) << "bar fill (gradient middle), 12 of 20";
  EXPECT_PRED2(near, px(530, 958), 0x333844ffu) << "bar background past 60 %";
  // The button title is drawn: white pixels inside the first button.
  int white = 0;
  for (float x = 302; x < 460; x += 2)
    for (float y = 540; y < 600; y += 2)
      if (px(x, y) == 0xffffffffu) ++white;
  EXPECT_GT(white, 5);
}

// With the real font, wrapped lines keep inside the field: the spaces between words count
// when a line is filled. A shrinking field that wraps makes its font smaller until every
// line fits its height too.
TEST_F(ScreenshotTest, WrappedTextKeepsInsideItsField) {
  const std::string text = "Impossible de relier des tuiles avec plus de trois lignes !";
  struct Case {
    AutoSize mode;
    float height;
  };
  for (const Case c : {Case{AutoSize::None, 200}, Case{AutoSize::Shrink, 200}, Case{AutoSize::Shrink, 60}}) {
    GTextField field;
    field.SetFontSize(28);
    field.SetBold(true);
    field.SetOutline({0, 0, 0, 1}, 3);
    field.SetAutoSize(c.mode);
    field.SetSize(592, c.height);
    field.SetText(text);
    SCOPED_TRACE(static_cast<int>(c.mode));
    SCOPED_TRACE(c.height);
    EXPECT_LE(field.TextSize().x, field.Width());
    engine::TextStyle style;
    style.size = field.EffectiveFontSize();
    EXPECT_GT(field.TextSize().y, root.MeasureText("A", style, 0).height * 1.5f) << "the text wraps";
    if (c.mode == AutoSize::Shrink) {
      EXPECT_LE(field.TextSize().y, field.Height());
    }
    if (c.height == 200) {
      EXPECT_EQ(field.EffectiveFontSize(), 28.f) << "fits without shrinking";
    }
  }
}

}  // namespace
}  // namespace ui
