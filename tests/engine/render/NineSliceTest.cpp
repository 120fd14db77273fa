// Nine-slice images drawn at fractional scales and positions: the nine pieces must tile the
// target exactly, with no line of background or of double blending along a slice boundary.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Resources.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int Side = 160;
constexpr int TexW = 30, TexH = 24;
constexpr float BorderL = 7, BorderT = 6, BorderR = 9, BorderB = 8;

// A smooth, half-transparent ramp: a gap shows the green background, an overlap blends twice;
// both stand out from the pixels on either side.
std::vector<std::uint32_t> RampTexels() {
  std::vector<std::uint32_t> px;
  for (int y = 0; y < TexH; ++y)
    for (int x = 0; x < TexW; ++x) {
      const auto r = static_cast<std::uint32_t>(120 + 3 * x), b = static_cast<std::uint32_t>(110 + 3 * y);
      px.push_back(r << 24 | 40u << 16 | b << 8 | 170u);
    }
  return px;
}

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Largest channel difference between two pixels.
int Diff(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift : {24, 16, 8}) d = std::max(d, std::abs(Channel(a, shift) - Channel(b, shift)));
  return d;
}

struct Case {
  const char* name;
  float viewScale;
  Affine xf;
  RectF dst;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class NineSliceSeamTest : public ::testing::TestWithParam<Case> {};

TEST_P(NineSliceSeamTest, PiecesMeetWithoutSeams) {
  const Case& c = GetParam();
  for (bool cached : {true, false}) {
    Resources resources{PAIRLINK_ASSET_DIR};
    auto r = Renderer::CreateOffscreen(Side, Side, resources);
    ASSERT_NE(r, nullptr);
    r->SetCachedCopies(cached);
    const auto texels = RampTexels();
    const TextureId tex = r->CreateTexture(TexW, TexH, texels.data());
    ASSERT_NE(tex, 0);
    r->SetViewScale(c.viewScale);
    r->Begin(Color{0, 1, 0, 1});
    r->DrawImage9(tex, RectF{}, c.dst, BorderL, BorderT, BorderR, BorderB, c.xf, DrawStyle{});
    r->End();

    // Output pixels whose centre lies well inside the image; each must follow its neighbours
    // across the row and down the column (the ramp moves a few levels per pixel at most).
    const Affine out = Affine::Scale(c.viewScale, c.viewScale).Multiply(c.xf);
    const Affine back = out.Invert();
    const float margin = 2.0f / std::sqrt(std::fabs(out.a * out.d - out.b * out.c));
    auto inside = [&](int x, int y) {
      float lx = 0, ly = 0;
      back.Apply(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, lx, ly);
      return lx > c.dst.x + margin && lx < c.dst.x + c.dst.w - margin && ly > c.dst.y + margin &&
             ly < c.dst.y + c.dst.h - margin;
    };
    int checked = 0;
    std::string seams;
    for (int y = 1; y + 1 < Side; ++y)
      for (int x = 1; x + 1 < Side; ++x) {
        if (!inside(x, y)) continue;
        ++checked;
        const std::uint32_t p = r->ReadPixel(x, y);
        const bool across = inside(x - 1, y) && inside(x + 1, y) && Diff(p, r->ReadPixel(x - 1, y)) > 12 &&
                            Diff(p, r->ReadPixel(x + 1, y)) > 12;
        const bool down = inside(x, y - 1) && inside(x, y + 1) && Diff(p, r->ReadPixel(x, y - 1)) > 12 &&
                          Diff(p, r->ReadPixel(x, y + 1)) > 12;
        if ((across || down) && seams.size() < 200) {
          char buf[48];
          std::snprintf(buf, sizeof buf, " (%d,%d)=%08X", x, y, p);
          seams += buf;
        }
      }
    EXPECT_GT(checked, 2000) << c.name;
    EXPECT_TRUE(seams.empty()) << c.name << (cached ? " cached" : " triangles") << ":" << seams;
  }
}

// A window scaling about its centre, as a show transition does.
Affine ScaledAbout(float cx, float cy, float s) {
  return Affine::Translate(cx, cy).Multiply(Affine::Scale(s, s)).Multiply(Affine::Translate(-cx, -cy));
}

INSTANTIATE_TEST_SUITE_P(
    FractionalPlacements, NineSliceSeamTest,
    ::testing::Values(Case{"fractional_position", 1.0f, Affine::Translate(10.37f, 12.71f), RectF{0, 0, 121.3f, 97.6f}},
                      Case{"window_scaling_up", 1.0f, ScaledAbout(80, 80, 1.0637f), RectF{13, 17, 130, 118}},
                      Case{"window_scaling_down", 1.0f, ScaledAbout(80, 80, 0.9413f), RectF{9, 11, 141, 133}},
                      Case{"view_scale", 1.37f, Affine::Translate(3.3f, 4.9f), RectF{1.1f, 2.6f, 100.2f, 95.5f}},
                      Case{"uneven_axes", 0.83f, Affine::Scale(1.21f, 1.47f), RectF{7.6f, 5.2f, 131.1f, 101.9f}},
                      Case{"turned", 1.0f, ScaledAbout(80, 80, 0.97f).Multiply(Affine::Translate(80, 80))
                                               .Multiply(Affine::Rotate(17)).Multiply(Affine::Translate(-80, -80)),
                           RectF{25, 30, 110, 100}}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// Unscaled borders show their texels one to one, also when the middle stretches. Sizes where
// a slice line's texture coordinate rounds just below its texel (23 / 7 / 15 across and
// 22 / 13 / 8 down) are the ones that slipped by a texel.
TEST(NineSliceTexelTest, BordersShowEveryTexelOnItsOwnPixel) {
  constexpr int W = 23, H = 22, L = 7, T = 13, R = 15, B = 8;
  std::vector<std::uint32_t> px;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      px.push_back(static_cast<std::uint32_t>(10 * x) << 24 | static_cast<std::uint32_t>(10 * y) << 16 | 0x5AFFu);
  Resources resources{PAIRLINK_ASSET_DIR};
  auto r = Renderer::CreateOffscreen(48, 48, resources);
  ASSERT_NE(r, nullptr);
  const TextureId tex = r->CreateTexture(W, H, px.data());
  for (int extra : {0, 9}) {
    r->Begin(Color{0, 0, 0, 1});
    r->DrawImage9(tex, RectF{}, RectF{5, 4, float(W + extra), float(H + extra)}, L, T, R, B, Affine{}, DrawStyle{});
    // Output column/row to texel column/row: borders 1:1, the one middle texel repeated.
    auto texel = [extra](int o, int lead) { return o < lead ? o : o < lead + 1 + extra ? lead : o - extra; };
    std::string wrong;
    for (int y = 0; y < H + extra; ++y)
      for (int x = 0; x < W + extra; ++x) {
        const std::uint32_t got = r->ReadPixel(5 + x, 4 + y);
        if (Channel(got, 24) != 10 * texel(x, L) || Channel(got, 16) != 10 * texel(y, T))
          if (wrong.size() < 200) wrong += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
    EXPECT_TRUE(wrong.empty()) << "middle stretched by " << extra << ":" << wrong;
  }
}

// Tint and alpha reach every piece.
TEST(NineSliceTexelTest, TintAndAlphaReachEveryPiece) {
  const std::vector<std::uint32_t> px(9, 0xFFFFFFFFu);
  Resources resources{PAIRLINK_ASSET_DIR};
  auto r = Renderer::CreateOffscreen(32, 32, resources);
  ASSERT_NE(r, nullptr);
  const TextureId tex = r->CreateTexture(3, 3, px.data());
  r->Begin(Color{0, 0, 0, 1});
  DrawStyle tinted;
  tinted.tint = Color{1, 0.5f, 0, 1};
  tinted.alpha = 0.5f;
  r->DrawImage9(tex, RectF{}, RectF{2, 2, 20.4f, 20.6f}, 1, 1, 1, 1, Affine{}, tinted);
  for (auto [x, y] : {std::pair{2, 2}, std::pair{12, 2}, std::pair{12, 12}, std::pair{21, 12}, std::pair{21, 22}}) {
    const std::uint32_t p = r->ReadPixel(x, y);
    EXPECT_NEAR(Channel(p, 24), 128, 3) << x << "," << y;
    EXPECT_NEAR(Channel(p, 16), 64, 3) << x << "," << y;
    EXPECT_EQ(Channel(p, 8), 0) << x << "," << y;
  }
}

}  // namespace
}  // namespace engine
