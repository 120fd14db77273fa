// Downloaded pictures saved as PNG: a PNG or JPEG is kept (as PNG), bad bytes or an
// oversized picture leave the file that was there untouched.
#include "engine/render/ImageFile.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/TestSupport.h"

namespace engine {
namespace {

// An encoded w x h picture in one colour, written by SDL_image to a file and read back.
std::vector<std::uint8_t> Encoded(int w, int h, bool jpeg, const std::string& scratch) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 30, 255));
  const int rc = jpeg ? IMG_SaveJPG(s, scratch.c_str(), 90) : IMG_SavePNG(s, scratch.c_str());
  SDL_FreeSurface(s);
  // EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void; after
  // a failed save the function still returns whatever the scratch file holds.
  EXPECT_EQ(rc, 0);
  std::ifstream in(scratch, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ImageFileTest, PngAndJpegAreKeptAsPng) {
  test::TempDir dir;
  for (bool jpeg : {false, true}) {
    SCOPED_TRACE(jpeg ? "jpeg" : "png");
    const auto bytes = Encoded(64, 48, jpeg, dir.File(jpeg ? "in.jpg" : "in.png"));
    // Both rounds write to the same name, so the JPEG round also replaces the PNG that the first
    // round left there.
    const std::string out = dir.File("7_s.png");
    ASSERT_TRUE(SaveImageAsPng(bytes, out));
    SDL_Surface* back = IMG_Load(out.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 64);
    EXPECT_EQ(back->h, 48);
    SDL_FreeSurface(back);
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
    // The size checks alone would also pass for JPEG bytes copied unchanged, since IMG_Load
    // recognises the format from the content.
    EXPECT_EQ(Text(out).substr(1, 3), "PNG");
    EXPECT_FALSE(std::filesystem::exists(out + ".part"));
  }
}

TEST(ImageFileTest, BadOrOversizedBytesLeaveTheOldFile) {
  test::TempDir dir;
  const std::string out = dir.File("3_s.png");
  ASSERT_TRUE(SaveImageAsPng(Encoded(8, 8, false, dir.File("good.png")), out));
  const std::string before = Text(out);
  const std::string html = "<html>not found</html>";
  const std::vector<std::uint8_t> garbage(html.begin(), html.end());
  auto truncated = Encoded(32, 32, false, dir.File("cut.png"));
  // The first half still starts with the PNG signature, so looking at the leading bytes alone
  // would let it through.
  truncated.resize(truncated.size() / 2);
  // One pixel over the limit in width and only one pixel high, so it is the side length that is
  // refused, not the total size.
  const auto huge = Encoded(MaxImageSide + 1, 1, false, dir.File("huge.png"));
  for (const std::vector<std::uint8_t>* bytes : std::vector<const std::vector<std::uint8_t>*>{&garbage, &truncated, &huge}) {
    // A fresh capture in each round, so the warning for one bad input cannot satisfy the check for
    // the next.
    test::LogCapture log;
    EXPECT_FALSE(SaveImageAsPng(*bytes, out));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "image:"));
    EXPECT_EQ(Text(out), before);
    EXPECT_FALSE(std::filesystem::exists(out + ".part"));
  }
  EXPECT_FALSE(SaveImageAsPng({}, out));
  EXPECT_FALSE(SaveImageAsPng(Encoded(8, 8, false, dir.File("again.png")), dir.File("no/such/folder/x.png")));
}

}  // namespace
}  // namespace engine
