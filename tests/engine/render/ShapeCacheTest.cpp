// Shapes copied from cached textures, text and images copied straight onto the surface, against
// the same drawn as triangles and quads: the pixels must agree, under clips, blending, styles and
// any transform.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Each scene is drawn on a 64 by 64 offscreen surface with cached copies off and on, and the two
// frames are compared pixel by pixel. A scene is a function taking the renderer, which Frame runs
// over a striped background between Begin and End. The same renderer draws every frame of a test,
// so a scene must undo its clips and view scale, and an earlier frame can affect what a later one
// finds cached. Two tests flood the renderer with distinct shapes or strings and then draw the
// first scene again.
constexpr int Side = 64;

// Row by row from the top, so pixel (x, y) sits at index y * Side + x; the tests that look at
// single pixels rely on this order.
std::vector<std::uint32_t> Pixels(Renderer& r) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < Side; ++y)
    for (int x = 0; x < Side; ++x) out.push_back(r.ReadPixel(x, y));
  return out;
}

class ShapeCacheTest : public ::testing::Test {
protected:
  // A fatal failure in SetUp makes gtest skip the test body, so the tests use r_ without checking
  // it.
  void SetUp() override { ASSERT_NE(r_, nullptr); }
  // The frame drawn by `draw` over a striped background, with the cache on or off.
  std::vector<std::uint32_t> Frame(bool cached, const std::function<void(Renderer&)>& draw) {
    // Set before Begin, so the whole frame, stripes included, is drawn in one mode.
    r_->SetCachedCopies(cached);
    r_->Begin(Color{1, 1, 1, 1});
    // Green stripes 4 wide start at x 0, 8, up to 56 with white between them, so a blending
    // difference can show against two backgrounds.
    for (int i = 0; i < Side; i += 8)
      r_->FillRect(RectF{static_cast<float>(i), 0, 4, Side}, Color{0.2f, 0.7f, 0.3f, 1}, Affine{}, DrawStyle{});
    draw(*r_);
    r_->End();
    return Pixels(*r_);
  }
  // Exact comparison of all four channels, with no tolerance. It indexes b by the size of a, so
  // both must be equally long, as frames from Frame are.
  static int Mismatches(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
  }
  // Declared before r_, which is created from it, and so also destroyed after it.
  Resources resources_{PAIRLINK_ASSET_DIR};
  std::unique_ptr<Renderer> r_ = Renderer::CreateOffscreen(Side, Side, resources_);
};

TEST_F(ShapeCacheTest, CopiesMatchTheTriangles) {
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  DrawStyle faded;
  faded.alpha = 0.5f;
  DrawStyle tinted;
  tinted.tint = Color{0.5f, 1, 0.8f, 0.9f};
  DrawStyle gray;
  gray.gray = true;
  struct Case {
    const char* name;
    std::function<void(Renderer&)> draw;
  };
  // Each scene runs three times: as triangles, then twice with cached copies.
  const std::vector<Case> cases = {
      {"gradient at fractions",
       [&](Renderer& r) { r.FillRoundRect({3.3f, 4.7f, 41.6f, 29.45f}, 9.2f, red, blue, Affine{}, DrawStyle{}); }},
      {"square corners", [&](Renderer& r) { r.FillRoundRect({7.9f, 2.2f, 30, 50.5f}, 0, red, blue, Affine{}, DrawStyle{}); }},
      {"square stroke",
       [&](Renderer& r) { r.StrokeRoundRect({5.6f, 6.1f, 40.3f, 33.9f}, 0, 2.6f, blue, Affine{}, DrawStyle{}); }},
      {"translucent colours over stripes",
       [&](Renderer& r) {
         r.FillRoundRect({2, 2, 60, 60}, 14, Color{1, 0, 0, 0.4f}, Color{0, 0, 1, 0.8f}, Affine{}, DrawStyle{});
       }},
      {"faded, tinted and gray styles",
       [&](Renderer& r) {
         r.FillRoundRect({2, 2, 28, 28}, 6, red, blue, Affine{}, faded);
         r.FillRoundRect({34, 2, 28, 28}, 6, red, blue, Affine{}, tinted);
         r.FillRoundRect({2, 34, 28, 28}, 6, red, blue, Affine{}, gray);
       }},
      {"scaled unevenly with a view scale",
       [&](Renderer& r) {
         // With the transform the factors are 0.45 * 0.625 = 0.28125 across and 0.9 * 0.625 =
         // 0.5625 down, so the corners are no longer circular.
         r.SetViewScale(0.625f);
         r.FillRoundRect({10, 12, 70, 60}, 18, red, blue, Affine::Scale(0.45f, 0.9f), DrawStyle{});
         // Put back because the view scale would otherwise carry over to the next frame on this
         // renderer.
         r.SetViewScale(1);
       }},
      {"turned", [&](Renderer& r) {
         // The rectangle is centred on the origin, so it turns about its own middle before the
         // translation moves it to the centre of the surface.
         r.FillRoundRect({-15, -10, 30, 20}, 6, red, blue, Affine::Translate(32, 32).Multiply(Affine::Rotate(30)),
                         DrawStyle{});
       }},
      {"circles", [&](Renderer& r) {
         r.FillCircle(20.3f, 20.8f, 13.4f, red, Affine{}, DrawStyle{});
         r.FillCircle(45, 44, 9, Color{0, 0, 1, 0.5f}, Affine{}, DrawStyle{});
       }},
      {"nested clips", [&](Renderer& r) {
         r.PushClip({10, 8, 40, 40});
         // Overlaps the outer clip in x 20 to 50, y 8 to 30, and on its own reaches past the right
         // edge of the surface.
         r.PushClip({20, 0, 64, 30});
         r.FillRoundRect({0, 0, 64, 64}, 20, red, blue, Affine{}, DrawStyle{});
         r.PopClip();
         // Only the outer clip is left here. The circle reaches down to y 55, past that clip's
         // lower edge at 48.
         r.FillCircle(30, 40, 15, blue, Affine{}, DrawStyle{});
         r.PopClip();
       }},
      {"empty clip draws nothing", [&](Renderer& r) {
         // Empty in width only; the height is 5.
         r.PushClip({10, 10, 0, 5});
         r.FillRoundRect({0, 0, 64, 64}, 8, red, blue, Affine{}, DrawStyle{});
         r.PopClip();
       }},
      {"outlined, coloured, clipped and emoji text",
       [&](Renderer& r) {
         TextStyle t;
         t.size = 14;
         t.color = Color{0.9f, 0.3f, 0.1f, 0.8f};
         t.outline = Color{0.1f, 0.2f, 0.5f, 1};
         t.outlineWidth = 2;
         r.DrawText("Play 开始 عربي", t, {0, 0, 64, 20}, TextAlign::Center, VAlign::Middle, false, Affine{},
                    DrawStyle{});
         // The clip ends at x 30 while the text box runs on to 62.4, so the line can be cut
         // partway.
         r.PushClip({0, 20, 30, 44});
         r.DrawText("🍎🐶 ok", TextStyle{}, {2.4f, 24.6f, 60, 30}, TextAlign::Left, VAlign::Top, false, Affine{}, faded);
         r.PopClip();
         // The scale moves the corner of the box from (30, 40) to (45, 32).
         r.DrawText("x", TextStyle{}, {30, 40, 20, 20}, TextAlign::Left, VAlign::Top, false,
                    Affine::Scale(1.5f, 0.8f), gray);
       }},
      {"partly outside the surface",
       [&](Renderer& r) { r.FillRoundRect({-20.5f, 40.2f, 50, 40}, 12, red, blue, Affine{}, DrawStyle{}); }},
  };
  for (const Case& c : cases) {
    const auto triangles = Frame(false, c.draw);
    const auto copies = Frame(true, c.draw);
    EXPECT_EQ(Mismatches(triangles, copies), 0) << c.name;
    // Drawn again from the cache: still the same.
    EXPECT_EQ(Mismatches(triangles, Frame(true, c.draw)), 0) << c.name;
  }
}

// The one comparison here that is not symmetric: copies may paint more pixels than the triangles,
// but never fewer.
TEST_F(ShapeCacheTest, RoundedStrokeIsAClosedRingWhereTheTrianglesAgree) {
  auto draw = [](Renderer& r) { r.StrokeRoundRect({10, 10, 20, 16}, 6, 2.3f, Color{0, 0, 0, 1}, Affine{}, DrawStyle{}); };
  const auto triangles = Frame(false, draw);
  const auto copies = Frame(true, draw);
  // Opaque black as ReadPixel packs it, red in the high byte and alpha in the low one.
  constexpr std::uint32_t black = 0x000000FFu;
  // Every pixel the triangles paint is painted alike; beyond that only gaps the triangles left
  // in the straight runs are filled.
  for (std::size_t i = 0; i < triangles.size(); ++i)
    if (triangles[i] == black) {
      EXPECT_EQ(copies[i], black) << "pixel " << i % Side << "," << i / Side;
    }
  // The box spans x 10 to 30 with corner radius 6, which leaves 16 to 23 straight. Its rows run
  // from 10 to 10 + 16 - 1 = 25.
  for (int x = 16; x < 24; ++x) {
    EXPECT_EQ(copies[static_cast<std::size_t>(25 * Side + x)], black) << "bottom run at x " << x;
    EXPECT_EQ(copies[static_cast<std::size_t>(10 * Side + x)], black) << "top run at x " << x;
  }
}

TEST_F(ShapeCacheTest, ManyDistinctShapesEvictAndRedrawTheSame) {
  auto first = [](Renderer& r) {
    r.FillRoundRect({5.5f, 5.5f, 30, 20}, 7, Color{1, 0.5f, 0, 1}, Color{0, 0.5f, 1, 1}, Affine{}, DrawStyle{});
  };
  const auto before = Frame(true, first);
  // The frame is drawn only for its effect on the cache. Widths 4 to 53 and heights 4 to 33 give
  // 50 * 30 = 1500 different sizes.
  Frame(true, [](Renderer& r) {
    for (int i = 0; i < 1500; ++i)
      r.FillRoundRect({0, 0, 4 + static_cast<float>(i % 50), 4 + static_cast<float>(i / 50)}, 2,
                      Color{1, 1, 0, 1}, Color{0, 1, 1, 1}, Affine{}, DrawStyle{});
  });
  EXPECT_EQ(Mismatches(before, Frame(true, first)), 0);
  // Also checked against the triangles, since two cached frames could agree and both be wrong.
  EXPECT_EQ(Mismatches(before, Frame(false, first)), 0);
}

// Whole images at fractional places and sizes, straight and stretched, translucent, tinted,
// half clipped and off the edge: the kept stretched copies blend as SDL's own quads do.
TEST_F(ShapeCacheTest, ImageCopiesMatchTheQuads) {
  std::vector<std::uint32_t> rgba;  // RGBA8888 values, alpha in the low byte
  // Red grows with x and green with y, so a shifted or flipped copy changes pixels. Blue needs the
  // mask because 8 * 5 * 13 = 520 overflows a byte. The first column and last row are fully
  // transparent; elsewhere alpha runs from 108 to 234.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 9; ++x)
      rgba.push_back(static_cast<std::uint32_t>(x * 28) << 24 | static_cast<std::uint32_t>(y * 40) << 16 |
                     static_cast<std::uint32_t>((x * y * 13) & 0xFF) << 8 |
                     (x == 0 || y == 5 ? 0u : static_cast<std::uint32_t>(90 + 18 * x)));
  const TextureId id = r_->CreateTexture(9, 6, rgba.data());
  ASSERT_NE(id, 0u);
  DrawStyle faded;
  faded.alpha = 0.6f;
  DrawStyle tinted;
  tinted.tint = Color{0.3f, 1, 0.7f, 0.8f};
  for (const DrawStyle& style : {DrawStyle{}, faded, tinted})
    for (float x : {0.0f, 3.0f, 3.37f, 10.5f, 20.99f, 58.4f})
      for (RectF size : {RectF{0, 0, 9, 6}, RectF{0, 0, 21.7f, 13.2f}, RectF{0, 0, 5.3f, 4.1f}, RectF{0, 0, 35, 35}}) {
        for (bool clip : {false, true}) {
          SCOPED_TRACE("x " + std::to_string(x) + " size " + std::to_string(size.w) + "x" +
                       std::to_string(size.h) + (clip ? " clipped" : ""));
          auto draw = [&](Renderer& r) {
            if (clip) r.PushClip(RectF{6, 4, 30.5f, 40});
            // The y position moves with x, so the fraction varies on both axes: x 3.37 gives y
            // 3.72. At x 58.4 even the 9 wide image passes the right edge at 64.
            r.DrawImage(id, RectF{}, RectF{x, 2.6f + x / 3, size.w, size.h}, Affine{}, style);
            r.DrawImage(id, RectF{}, RectF{1, 1, size.w, size.h}, Affine::Scale(1.6f, 1.3f), style);
            if (clip) r.PopClip();
          };
          EXPECT_EQ(Mismatches(Frame(false, draw), Frame(true, draw)), 0);
        }
      }
  // A texture made after another is unloaded may reuse its handle inside SDL: no stale copy.
  r_->UnloadTexture(id);
  // Solid red in the old picture's size, drawn below at a stretched size already used above, so a
  // leftover copy would show the old gradient.
  std::vector<std::uint32_t> red(9 * 6, 0xFF0000FFu);
  const TextureId other = r_->CreateTexture(9, 6, red.data());
  auto draw = [&](Renderer& r) { r.DrawImage(other, RectF{}, RectF{3.37f, 3.7f, 21.7f, 13.2f}, Affine{}, DrawStyle{}); };
  const auto copied = Frame(true, draw);
  EXPECT_EQ(Mismatches(Frame(false, draw), copied), 0);
  // Pixel (12, 10) lies well inside the image, which covers x 3.37 to 25.07 and y 3.7 to 16.9. It
  // must be red itself, not merely equal in both modes.
  EXPECT_EQ(copied[static_cast<std::size_t>(10 * Side + 12)], 0xFF0000FFu);
}

// Text stretched by non-uniform and fractional scales, outlined, translucent and tinted, also
// after its runs were evicted and made again: the kept stretched runs blend as SDL's quads do.
TEST_F(ShapeCacheTest, ScaledTextCopiesMatchTheQuads) {
  TextStyle outlined;
  outlined.size = 13;
  outlined.color = Color{0.9f, 0.8f, 0.1f, 0.7f};
  outlined.outline = Color{0.1f, 0.2f, 0.5f, 1};
  outlined.outlineWidth = 2;
  DrawStyle faded;
  faded.alpha = 0.45f;
  DrawStyle tinted;
  tinted.tint = Color{0.3f, 1, 0.7f, 0.8f};
  // Shrinking, growing, one of each, an even scale, and one that stretches a single axis slightly.
  const struct {
    float sx, sy;
  } scales[] = {{0.45f, 0.9f}, {1.5f, 0.8f}, {0.7f, 0.7f}, {2.0f, 1.3f}, {1.05f, 1.0f}};
  for (const auto& scale : scales)
    for (const DrawStyle& style : {DrawStyle{}, faded, tinted}) {
      SCOPED_TRACE("scale " + std::to_string(scale.sx) + " x " + std::to_string(scale.sy));
      auto draw = [&](Renderer& r) {
        r.DrawText("Go 42", outlined, {1.3f, 2.7f, 40, 16}, TextAlign::Left, VAlign::Top, false,
                   Affine::Scale(scale.sx, scale.sy), style);
        r.DrawText("wide", TextStyle{}, {3, 30.4f, 50, 20}, TextAlign::Center, VAlign::Middle, false,
                   Affine::Scale(scale.sx, scale.sy), style);
      };
      EXPECT_EQ(Mismatches(Frame(false, draw), Frame(true, draw)), 0);
    }
  auto one = [](Renderer& r) {
    r.DrawText("Go", TextStyle{}, {2, 2, 40, 20}, TextAlign::Left, VAlign::Top, false, Affine::Scale(1.7f, 0.6f),
               DrawStyle{});
  };
  // The reference comes from the quads and is taken before the flood of strings below.
  const auto before = Frame(false, one);
  Frame(true, [](Renderer& r) {
    // Each number is a different string, so no two of these draws share the same text.
    for (int i = 0; i < 3000; ++i)
      r.DrawText(std::to_string(i), TextStyle{}, {0, 0, 60, 20}, TextAlign::Left, VAlign::Top, false,
                 Affine::Scale(1.3f, 0.9f), DrawStyle{});
  });
  EXPECT_EQ(Mismatches(before, Frame(true, one)), 0);
}

}  // namespace
}  // namespace engine
