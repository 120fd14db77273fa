// Screenshots: what SavePng writes is what was drawn, and the same scene gives the same bytes.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Draws one whole frame from Begin to End, so a second call on the same renderer starts again from
// the clear colour. The text mixes Chinese, right-to-left Arabic and an emoji to bring several
// scripts into one line.
void Scene(Renderer& r) {
  r.Begin(Color{0.1f, 0.2f, 0.3f, 1});
  r.FillRoundRect(RectF{10, 10, 100, 60}, 12, Color{1, 0.8f, 0.2f, 1}, Color{0.9f, 0.3f, 0.1f, 1}, Affine{}, DrawStyle{});
  TextStyle t;
  t.size = 22;
  t.outline = Color{0, 0, 0, 1};
  t.outlineWidth = 1.5f;
  r.DrawText("开始 عربي 🍎 Play", t, RectF{0, 80, 200, 40}, TextAlign::Center, VAlign::Middle, false, Affine{},
             DrawStyle{});
  r.FillCircle(160, 40, 25, Color{0.2f, 0.9f, 0.4f, 0.7f}, Affine::Translate(0, 0), DrawStyle{});
  r.End();
}

std::vector<char> Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PngTest, SameSceneSameBytesAndPixelsMatchTheDrawing) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("render_png_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Resources res(PAIRLINK_ASSET_DIR);
  auto a = Renderer::CreateOffscreen(200, 130, res);
  auto b = Renderer::CreateOffscreen(200, 130, res);
  Scene(*a);
  Scene(*b);
  ASSERT_TRUE(a->SavePng((dir / "a.png").string()));
  ASSERT_TRUE(b->SavePng((dir / "b.png").string()));
  Scene(*a);  // redrawn with warm caches
  ASSERT_TRUE(a->SavePng((dir / "c.png").string()));
  const auto bytesA = Bytes(dir / "a.png");
  // Bytes gives an empty vector for a file it cannot open, and two empty vectors compare equal;
  // this check keeps the comparisons below from passing that way.
  EXPECT_GT(bytesA.size(), 100u);
  EXPECT_EQ(bytesA, Bytes(dir / "b.png"));
  EXPECT_EQ(bytesA, Bytes(dir / "c.png"));

  SDL_Surface* loaded = IMG_Load((dir / "a.png").c_str());
  ASSERT_NE(loaded, nullptr);
  // RGBA8888 is a packed format with red in the top byte of each 32-bit value, the same layout
  // ReadPixel returns, so the pixels compare as whole numbers.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 200);
  EXPECT_EQ(rgba->h, 130);
  int mismatches = 0;
  // Every third pixel each way gives 67 x 44 = 2948 samples.
  for (int y = 0; y < rgba->h; y += 3)
    for (int x = 0; x < rgba->w; x += 3) {
      // The pitch counts bytes and may include padding, so it is divided by 4 to step in 32-bit
      // pixels instead of using the width.
      const auto* row = static_cast<const std::uint32_t*>(rgba->pixels) + y * (rgba->pitch / 4);
      // Renderer `a` now holds its second drawing, which still matches a.png because c.png had the
      // same bytes.
      if (row[x] != a->ReadPixel(x, y)) ++mismatches;
    }
  EXPECT_EQ(mismatches, 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);

  EXPECT_FALSE(a->SavePng((dir / "no_such_dir" / "x.png").string()));
  std::filesystem::remove_all(dir);
}

TEST(PngTest, JpegTexturesLoadFromAssets) {
  const auto dir = std::filesystem::temp_directory_path() / ("render_jpg_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 90, 255));
  ASSERT_EQ(IMG_SaveJPG(s, (dir / "pic.jpg").c_str(), 95), 0);
  SDL_FreeSurface(s);

  Resources res(dir.string());
  auto r = Renderer::CreateOffscreen(16, 16, res);
  // The name has no extension, so the loader has to find pic.jpg by itself.
  const TextureId t = r->LoadTexture("pic");
  ASSERT_NE(t, 0);
  EXPECT_EQ(r->TextureSize(t), std::make_pair(16, 16));
  r->Begin(Color{0, 0, 0, 1});
  r->DrawImage(t, RectF{}, RectF{0, 0, 16, 16}, Affine{}, DrawStyle{});
  const std::uint32_t p = r->ReadPixel(8, 8);
  // JPEG is lossy even for a flat colour, so each channel may be off by up to 6.
  EXPECT_NEAR(static_cast<int>(p >> 24), 200, 6);
  EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 40, 6);
  EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 90, 6);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
