// Offscreen drawing read back pixel by pixel: shapes, blending, clips, transforms, textures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Packs red into the top byte and alpha into the lowest: Rgba(255, 128, 0) is 0xFF8000FF. The
// casts come before the shifts because 255 shifted by 24 does not fit a signed int.
constexpr std::uint32_t Rgba(int r, int g, int b, int a = 255) {
  return (static_cast<std::uint32_t>(r) << 24) | (static_cast<std::uint32_t>(g) << 16) |
         (static_cast<std::uint32_t>(b) << 8) | static_cast<std::uint32_t>(a);
}
int R(std::uint32_t p) { return static_cast<int>(p >> 24); }
int B(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }

// Channels within `tol` of the expected colour.
::testing::AssertionResult Near(std::uint32_t got, std::uint32_t want, int tol = 2) {
  // Shift 0 is the alpha byte, so a pixel of the right colour but the wrong opacity fails as well.
  for (int shift : {24, 16, 8, 0}) {
    const int a = static_cast<int>((got >> shift) & 0xFF), b = static_cast<int>((want >> shift) & 0xFF);
    if (std::abs(a - b) > tol) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "got %08X, want %08X", got, want);
      return ::testing::AssertionFailure() << buf;
    }
  }
  return ::testing::AssertionSuccess();
}

// Gives each test its own 100 x 100 renderer, cleared to white with the frame already open. The
// tests draw and call ReadPixel inside that frame without an End, so white means "not drawn on"
// throughout.
class RendererTest : public ::testing::Test {
protected:
  void SetUp() override {
    r_ = Renderer::CreateOffscreen(100, 100, resources_);
    // A fatal failure in SetUp makes the test body be skipped, so the tests can use r_ without
    // checking it.
    ASSERT_NE(r_, nullptr);
    r_->Begin(Color{1, 1, 1, 1});
  }
  // Declared before r_ because members are destroyed in reverse order: the renderer goes first,
  // then the resources it was created with.
  Resources resources_{PAIRLINK_ASSET_DIR};
  std::unique_ptr<Renderer> r_;
  const Affine id_{};
  const DrawStyle plain_{};
};

TEST_F(RendererTest, FilledRectHasItsColourInsideAndBackgroundOutside) {
  r_->FillRect(RectF{10, 10, 20, 20}, Color{1, 0, 0, 1}, id_, plain_);
  EXPECT_TRUE(Near(r_->ReadPixel(20, 20), Rgba(255, 0, 0)));
  EXPECT_TRUE(Near(r_->ReadPixel(31, 20), Rgba(255, 255, 255)));
  EXPECT_TRUE(Near(r_->ReadPixel(5, 5), Rgba(255, 255, 255)));
  // Valid coordinates run from 0 to 99; outside them the result is 0, which differs from the
  // opaque white of an untouched pixel.
  EXPECT_EQ(r_->ReadPixel(-1, 0), 0u);
  EXPECT_EQ(r_->ReadPixel(100, 0), 0u);
}

TEST_F(RendererTest, AlphaTintAndAdditiveBlend) {
  DrawStyle half;
  half.alpha = 0.5f;
  r_->FillRect(RectF{0, 0, 50, 50}, Color{1, 0, 0, 1}, id_, half);
  // Half red over white: red stays 0.5 * 255 + 0.5 * 255 = 255, while green and blue keep only the
  // white half, 127.5, rounded to 128.
  EXPECT_TRUE(Near(r_->ReadPixel(25, 25), Rgba(255, 128, 128), 3));

  DrawStyle tinted;
  tinted.tint = Color{0, 1, 1, 1};  // tint multiplies: white * cyan
  r_->FillRect(RectF{50, 0, 50, 50}, Color{1, 1, 1, 1}, id_, tinted);
  EXPECT_TRUE(Near(r_->ReadPixel(75, 25), Rgba(0, 255, 255)));

  r_->FillRect(RectF{0, 50, 100, 50}, Color{0.2f, 0.2f, 0.2f, 1}, id_, plain_);
  DrawStyle glow;
  glow.blend = BlendMode::Additive;
  r_->FillRect(RectF{0, 50, 50, 50}, Color{0.4f, 0.2f, 0, 1}, id_, glow);
  // Additive drawing sums with what is there: 51 + 102 = 153 red, 51 + 51 = 102 green, and blue
  // stays 51.
  EXPECT_TRUE(Near(r_->ReadPixel(25, 75), Rgba(153, 102, 51)));
  EXPECT_TRUE(Near(r_->ReadPixel(75, 75), Rgba(51, 51, 51)));
}

TEST_F(RendererTest, NestedClipsIntersectAndKeepOutsidePixels) {
  r_->PushClip(RectF{10, 10, 50, 50});
  r_->PushClip(RectF{40, 40, 50, 50});  // intersection: 40..60
  r_->FillRect(RectF{0, 0, 100, 100}, Color{0, 0, 1, 1}, id_, plain_);
  EXPECT_TRUE(Near(r_->ReadPixel(50, 50), Rgba(0, 0, 255)));
  EXPECT_TRUE(Near(r_->ReadPixel(30, 30), Rgba(255, 255, 255)));  // inside the outer clip only
  EXPECT_TRUE(Near(r_->ReadPixel(70, 70), Rgba(255, 255, 255)));  // inside the inner clip only
  r_->PopClip();
  r_->FillRect(RectF{0, 0, 100, 100}, Color{0, 1, 0, 1}, id_, plain_);
  // (15, 15) lies in the outer clip but not in the inner one, so it turns green only if PopClip
  // brought back the outer clip instead of keeping the 40..60 intersection.
  EXPECT_TRUE(Near(r_->ReadPixel(15, 15), Rgba(0, 255, 0)));
  EXPECT_TRUE(Near(r_->ReadPixel(65, 65), Rgba(255, 255, 255)));
  r_->PopClip();
  // Disjoint clips leave nothing to draw into.
  r_->PushClip(RectF{0, 0, 10, 10});
  // The intersection is empty, which must mean that nothing is drawn, not that clipping is off.
  r_->PushClip(RectF{50, 50, 10, 10});
  r_->FillRect(RectF{0, 0, 100, 100}, Color{0, 0, 0, 1}, id_, plain_);
  r_->PopClip();
  r_->PopClip();
  EXPECT_TRUE(Near(r_->ReadPixel(55, 55), Rgba(0, 255, 0)));  // the green from before, not black
  EXPECT_TRUE(Near(r_->ReadPixel(5, 5), Rgba(255, 255, 255)));
}

TEST_F(RendererTest, PopClipWithoutPushLogsAndDrawingGoesOn) {
  std::vector<std::string> lines;
  const int h = Log::Subscribe([&](LogLevel, std::string_view t) { lines.emplace_back(t); });
  r_->PopClip();
  Log::Unsubscribe(h);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("PopClip"), std::string::npos);
  r_->FillRect(RectF{0, 0, 10, 10}, Color{0, 0, 0, 1}, id_, plain_);
  EXPECT_TRUE(Near(r_->ReadPixel(5, 5), Rgba(0, 0, 0)));
}

TEST_F(RendererTest, RotationAboutAPivotMovesTheRect) {
  // A 40 x 10 bar turned 90 degrees clockwise about (50, 50) hangs down to the left of the pivot.
  const Affine xf = Affine::Translate(50, 50).Multiply(Affine::Rotate(90));
  // Rotating by 90 degrees takes (x, y) to (-y, x), so the far corner (40, 10) becomes (-10, 40)
  // and then (40, 90). The bar covers x 40..50 and y 50..90.
  r_->FillRect(RectF{0, 0, 40, 10}, Color{0, 0, 0, 1}, xf, plain_);
  EXPECT_TRUE(Near(r_->ReadPixel(45, 80), Rgba(0, 0, 0)));
  EXPECT_TRUE(Near(r_->ReadPixel(70, 55), Rgba(255, 255, 255)));  // where the unturned bar would be
  EXPECT_TRUE(Near(r_->ReadPixel(55, 80), Rgba(255, 255, 255)));
}

TEST(AffineTest, ComposeInvertAndApply) {
  const Affine m = Affine::Translate(10, 20).Multiply(Affine::Rotate(90)).Multiply(Affine::Scale(2, 3));
  float x = 0, y = 0;
  m.Apply(1, 1, x, y);  // scale -> (2, 3); rotate -> (-3, 2); translate -> (7, 22)
  EXPECT_NEAR(x, 7, 1e-4);
  EXPECT_NEAR(y, 22, 1e-4);
  float bx = 0, by = 0;
  m.Invert().Apply(x, y, bx, by);
  EXPECT_NEAR(bx, 1, 1e-4);
  EXPECT_NEAR(by, 1, 1e-4);
  // A zero scale has determinant 0 and no inverse. The checks expect the identity's values for `a`
  // and `tx`, not the infinities a division by zero would give.
  const Affine singular = Affine::Scale(0, 1).Invert();
  EXPECT_EQ(singular.a, 1);
  EXPECT_EQ(singular.tx, 0);
}

TEST_F(RendererTest, ViewScaleMapsUnitsToPixels) {
  r_->SetViewScale(2);
  r_->FillRect(RectF{10, 10, 10, 10}, Color{1, 0, 0, 1}, id_, plain_);  // pixels 20..40
  // Both samples would swap colours without the scale: an unscaled rect covers 10..20, which
  // contains 18 but not 38.
  EXPECT_TRUE(Near(r_->ReadPixel(38, 38), Rgba(255, 0, 0)));
  EXPECT_TRUE(Near(r_->ReadPixel(18, 18), Rgba(255, 255, 255)));
  r_->SetViewScale(0);  // refused: stays 2
  EXPECT_EQ(r_->ViewScale(), 2);
}

TEST_F(RendererTest, TexturesDrawWithSourceRectTintAndGrayLook) {
  // 2 x 1: red, green.
  const std::uint32_t px[] = {Rgba(255, 0, 0), Rgba(0, 255, 0)};
  const TextureId t = r_->CreateTexture(2, 1, px);
  ASSERT_NE(t, 0);
  EXPECT_EQ(r_->TextureSize(t), std::make_pair(2, 1));
  r_->DrawImage(t, RectF{}, RectF{0, 0, 40, 20}, id_, plain_);
  // Two texels stretched over 40 pixels have their centres at 10 and 30. Sampling at 5 and 35
  // stays outside that span, where even smooth filtering gives pure colours.
  EXPECT_TRUE(Near(r_->ReadPixel(5, 10), Rgba(255, 0, 0)));
  EXPECT_TRUE(Near(r_->ReadPixel(35, 10), Rgba(0, 255, 0)));

  r_->DrawImage(t, RectF{1, 0, 1, 1}, RectF{50, 0, 20, 20}, id_, plain_);  // the green pixel only
  // Read near the left edge on purpose: the red texel adjoins the source rect there, and filtering
  // that reached past the rect would mix it in.
  EXPECT_TRUE(Near(r_->ReadPixel(52, 10), Rgba(0, 255, 0)));

  DrawStyle gray;
  gray.gray = true;
  r_->DrawImage(t, RectF{}, RectF{0, 30, 40, 20}, id_, gray);
  EXPECT_TRUE(Near(r_->ReadPixel(5, 40), Rgba(76, 76, 76)));     // luma of pure red
  EXPECT_TRUE(Near(r_->ReadPixel(35, 40), Rgba(150, 150, 150)));  // luma of pure green
  // The gray look applies to plain shapes as well as to textures, with the same luma.
  r_->FillRect(RectF{60, 60, 10, 10}, Color{1, 0, 0, 1}, id_, gray);
  EXPECT_TRUE(Near(r_->ReadPixel(65, 65), Rgba(76, 76, 76)));

  r_->UnloadTexture(t);
  EXPECT_EQ(r_->TextureSize(t), std::make_pair(0, 0));
  r_->DrawImage(t, RectF{}, RectF{0, 80, 20, 20}, id_, plain_);  // unknown id draws nothing
  EXPECT_TRUE(Near(r_->ReadPixel(10, 90), Rgba(255, 255, 255)));
  EXPECT_EQ(r_->CreateTexture(0, 4, px), 0);
}

TEST_F(RendererTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
  // 3 x 3 texture: black corners, red edges, blue centre.
  const std::uint32_t k = Rgba(0, 0, 0), e = Rgba(255, 0, 0), c = Rgba(0, 0, 255);
  const std::uint32_t px[] = {k, e, k, e, c, e, k, e, k};
  const TextureId t = r_->CreateTexture(3, 3, px);
  r_->SetViewScale(10);  // borders of 1 texel become 10 pixels
  // The target is 8 x 6 units, so 80 x 60 pixels. With 10-pixel borders the centre covers x 10..70
  // and y 10..50; (75, 55) falls in the bottom right corner and (85, 30) lies beyond the image.
  r_->DrawImage9(t, RectF{}, RectF{0, 0, 8, 6}, 1, 1, 1, 1, id_, plain_);
  EXPECT_TRUE(Near(r_->ReadPixel(5, 5), k));
  EXPECT_TRUE(Near(r_->ReadPixel(75, 55), k));
  EXPECT_TRUE(Near(r_->ReadPixel(40, 5), e));
  EXPECT_TRUE(Near(r_->ReadPixel(5, 30), e));
  EXPECT_TRUE(Near(r_->ReadPixel(40, 30), c));
  EXPECT_TRUE(Near(r_->ReadPixel(85, 30), Rgba(255, 255, 255)));
}

TEST_F(RendererTest, RoundRectGradientCornersAndCircle) {
  r_->FillRoundRect(RectF{0, 0, 100, 60}, 20, Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, id_, plain_);
  const std::uint32_t top = r_->ReadPixel(50, 1), bottom = r_->ReadPixel(50, 58), mid = r_->ReadPixel(50, 30);
  EXPECT_GT(R(top), 240);
  EXPECT_LT(B(top), 15);
  EXPECT_GT(B(bottom), 240);
  EXPECT_LT(R(bottom), 15);
  EXPECT_NEAR(R(mid), 128, 6);
  EXPECT_NEAR(B(mid), 128, 6);
  // The corner's arc is centred on (20, 20) with radius 20; this pixel's centre is about 26 away,
  // so it stays background.
  EXPECT_TRUE(Near(r_->ReadPixel(1, 1), Rgba(255, 255, 255)));  // cut corner

  r_->StrokeRoundRect(RectF{0, 0, 100, 60}, 20, 4, Color{0, 0, 0, 1}, id_, plain_);
  EXPECT_TRUE(Near(r_->ReadPixel(50, 1), Rgba(0, 0, 0)));
  EXPECT_TRUE(Near(r_->ReadPixel(98, 30), Rgba(0, 0, 0)));
  EXPECT_NEAR(R(r_->ReadPixel(50, 30)), 128, 6);  // inside untouched

  r_->FillCircle(50, 80, 15, Color{0, 1, 0, 1}, id_, plain_);
  EXPECT_TRUE(Near(r_->ReadPixel(50, 80), Rgba(0, 255, 0)));
  EXPECT_TRUE(Near(r_->ReadPixel(60, 88), Rgba(0, 255, 0)));    // distance 12.8
  EXPECT_TRUE(Near(r_->ReadPixel(63, 93), Rgba(255, 255, 255)));  // distance 18.4
}

TEST_F(RendererTest, TurnedRoundRectHasNoSeams) {
  // Pieces of a shape must meet exactly: any background pixel well inside is a crack.
  const Affine xf = Affine::Translate(50, 50).Multiply(Affine::Rotate(23));
  // Centred on the origin, so the rotation turns the box about its own middle before the
  // translation puts that middle at (50, 50).
  const RectF box{-40, -20, 80, 40};
  r_->FillRoundRect(box, 12, Color{1, 0, 0, 1}, Color{0.5f, 0, 0, 1}, xf, plain_);
  // Taking each pixel centre back into the box's own coordinates lets plain comparisons decide
  // what is inside, whatever the angle.
  const Affine back = xf.Invert();
  int inside = 0, holes = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      float lx = 0, ly = 0;
      back.Apply(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, lx, ly);
      // Together `core` and `band` form a cross that leaves out the four 12 x 12 corner squares.
      // The 2-unit inset keeps partly covered edge pixels from counting as holes.
      const bool core = lx > box.x + 2 && lx < box.x + box.w - 2 && ly > box.y + 12 && ly < box.y + box.h - 12;
      const bool band = lx > box.x + 12 && lx < box.x + box.w - 12 && ly > box.y + 2 && ly < box.y + box.h - 2;
      if (!core && !band) continue;
      ++inside;
      // Both gradient colours have no blue and the background is white, so any noticeable blue is
      // background showing through.
      if (B(r_->ReadPixel(x, y)) > 10) ++holes;
    }
  // Guards against a loop that tests almost nothing. The cross has an area of 76 x 16 + 56 x 36 -
  // 56 x 16 = 2336, so about that many pixels should count.
  EXPECT_GT(inside, 1500);
  EXPECT_EQ(holes, 0);
}

TEST_F(RendererTest, LoadTextureFromAssetsCachesAndFailsSoftly) {
  const auto dir = std::filesystem::temp_directory_path() / ("render_tex_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "img");
  r_->FillRect(RectF{0, 0, 100, 100}, Color{0, 0.5f, 1, 1}, id_, plain_);
  ASSERT_TRUE(r_->SavePng((dir / "img" / "blue.png").string()));

  Resources res(dir.string());
  auto other = Renderer::CreateOffscreen(10, 10, res);
  std::vector<std::string> lines;
  // The callback holds `lines` by reference. The checks up to Unsubscribe are EXPECT, since an
  // ASSERT could return early and leave the subscription pointing at a destroyed vector.
  const int h = Log::Subscribe([&](LogLevel, std::string_view t) { lines.emplace_back(t); });
  const TextureId a = other->LoadTexture("img/blue");  // extension found
  const TextureId b = other->LoadTexture("img/blue");
  EXPECT_NE(a, 0);
  EXPECT_EQ(a, b);
  EXPECT_EQ(other->TextureSize(a), std::make_pair(100, 100));
  // Finding the file without a given extension must be silent, including any names tried on the
  // way.
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(other->LoadTexture("img/none"), 0);
  EXPECT_EQ(other->LoadTexture("../escape.png"), 0);
  std::filesystem::path junk = dir / "img" / "junk.png";
  { std::FILE* f = std::fopen(junk.c_str(), "wb"); std::fputs("not a png", f); std::fclose(f); }
  EXPECT_EQ(other->LoadTexture("img/junk.png"), 0);
  const std::size_t logged = lines.size();
  // At least one line for each of the three failed names; the exact count is left open.
  EXPECT_GE(logged, 3u);
  EXPECT_EQ(other->LoadTexture("img/none"), 0);  // asked again (every frame): no new line
  EXPECT_EQ(lines.size(), logged);
  Log::Unsubscribe(h);

  other->Begin(Color{0, 0, 0, 1});
  other->DrawImage(a, RectF{}, RectF{0, 0, 10, 10}, id_, plain_);
  EXPECT_TRUE(Near(other->ReadPixel(5, 5), Rgba(0, 128, 255)));

  // Saved downloads are read by absolute file address, never by one climbing out of a folder.
  const std::string abs = (dir / "img" / "blue.png").string();
  EXPECT_NE(other->LoadTexture("file://" + abs), 0);
  // This path leads to the same blue.png that has just loaded, so the refusal comes from the `..`
  // in the address and not from a missing file.
  EXPECT_EQ(other->LoadTexture("file://" + (dir / "img" / ".." / "img" / "blue.png").string()), 0);
  EXPECT_EQ(other->LoadTexture("file://relative.png"), 0);
  // A file address that failed loads once the file is there.
  const std::string later = (dir / "later.png").string();
  EXPECT_EQ(other->LoadTexture("file://" + later), 0);
  std::filesystem::copy_file(abs, later);
  // The same address failed two lines up, so an earlier failure must not be remembered as the
  // final answer.
  EXPECT_NE(other->LoadTexture("file://" + later), 0);
  std::filesystem::remove_all(dir);
}

TEST_F(RendererTest, EncodedBytesPixelsAndTexturePngRoundTrip) {
  // The partly transparent texels show that colours are kept as given, not multiplied by alpha:
  // (1, 2, 3) at alpha 4 would round to zero and could not be recovered.
  const std::uint32_t px[] = {Rgba(10, 20, 30, 255), Rgba(200, 100, 50, 128), Rgba(0, 0, 0, 0), Rgba(1, 2, 3, 4)};
  const TextureId t = r_->CreateTexture(2, 2, px);
  EXPECT_EQ(r_->TexturePixels(t), std::vector<std::uint32_t>(px, px + 4));
  EXPECT_TRUE(r_->TexturePixels(999).empty());

  const auto file = std::filesystem::temp_directory_path() / ("render_enc_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(r_->SaveTexturePng(t, file.string()));
  EXPECT_FALSE(r_->SaveTexturePng(999, file.string() + ".x"));
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Removed before decoding, so the texture below can only come from the bytes in memory.
  std::filesystem::remove(file);
  const TextureId back = r_->CreateTextureFromEncoded(bytes.data(), bytes.size());
  ASSERT_NE(back, 0);
  EXPECT_EQ(r_->TexturePixels(back), std::vector<std::uint32_t>(px, px + 4));

  // Half of the file still has the PNG signature, so it must fail in decoding, unlike the junk
  // below, which is no picture from its first byte.
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
  EXPECT_EQ(r_->CreateTextureFromEncoded(cut.data(), cut.size()), 0);
  const std::uint8_t junk[] = {'<', 'h', 't', 'm', 'l', '>'};
  EXPECT_EQ(r_->CreateTextureFromEncoded(junk, sizeof junk), 0);
  EXPECT_EQ(r_->CreateTextureFromEncoded(nullptr, 0), 0);
}

TEST(RendererCreateTest, RefusesBadSizesAndMissingWindow) {
  Resources res(PAIRLINK_ASSET_DIR);
  EXPECT_EQ(Renderer::CreateOffscreen(0, 10, res), nullptr);
  EXPECT_EQ(Renderer::CreateOffscreen(10, -1, res), nullptr);
  EXPECT_EQ(Renderer::CreateForWindow(nullptr, res), nullptr);
}

}  // namespace
}  // namespace engine
