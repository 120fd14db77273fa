// Text through the real font chain: measuring, wrapping, coverage of the scripts the game
// ships, and what drawn text puts on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Measures and draws text with the fonts from the asset directory on a white 400 by 200 offscreen
// surface. SetUp opens the frame, so a test can draw at once and read its pixels back within that
// same frame. Measuring tests compare widths, heights and line counts with one another, mostly
// within tolerances, instead of fixing exact glyph sizes. Drawing tests look at the box of
// non-white pixels or at the hue of single pixels.
class TextTest : public ::testing::Test {
protected:
  void SetUp() override {
    r_ = Renderer::CreateOffscreen(400, 200, resources_);
    // On failure this returns from SetUp before Begin would use the null pointer, and gtest skips
    // the test body.
    ASSERT_NE(r_, nullptr);
    r_->Begin(Color{1, 1, 1, 1});
  }
  // Bounding box of pixels that differ from white, within the given rows.
  struct Box { int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1; };
  // The row yTo is excluded, while the box's edges are inclusive, so a single pixel gives x1 - x0
  // = 0. With no ink x1 stays -1 and x0 stays huge, so callers check x1 >= 0 before using the box.
  // The shift drops alpha, leaving only the colour to compare.
  Box Ink(int yFrom = 0, int yTo = 200) {
    Box b;
    for (int y = yFrom; y < yTo; y += 1)
      for (int x = 0; x < 400; x += 1)
        if ((r_->ReadPixel(x, y) >> 8) != 0xFFFFFFu) {
          b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
          b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
        }
    return b;
  }
  // Must outlive the renderer created from it; members are destroyed in reverse order, so r_ goes
  // first.
  Resources resources_{PAIRLINK_ASSET_DIR};
  std::unique_ptr<Renderer> r_;
};

TEST_F(TextTest, MeasureGrowsWithLengthAndSize) {
  TextStyle s;
  s.size = 20;
  const TextMetrics one = r_->MeasureText("Play", s, 0);
  const TextMetrics two = r_->MeasureText("Play Play", s, 0);
  EXPECT_GT(one.width, 20);
  EXPECT_GT(two.width, one.width * 1.8f);
  EXPECT_EQ(one.lines, 1);
  // Height follows the number of lines, not the length of the text.
  EXPECT_NEAR(one.height, two.height, 0.01);
  s.size = 40;
  // The 15 percent leaves room for glyph widths that do not double exactly with the size.
  EXPECT_NEAR(r_->MeasureText("Play", s, 0).width, one.width * 2, one.width * 0.15);
  const TextMetrics empty = r_->MeasureText("", s, 0);
  EXPECT_EQ(empty.lines, 0);
  EXPECT_EQ(empty.width, 0);
}

TEST_F(TextTest, MeasureIsInUnitsWhateverTheViewScale) {
  TextStyle s;
  s.size = 24;
  const float at1 = r_->MeasureText("Coins and stars", s, 0).width;
  r_->SetViewScale(3);
  const float at3 = r_->MeasureText("Coins and stars", s, 0).width;
  // A width returned in pixels would come out about three times as large, far beyond the 5 percent
  // allowed.
  EXPECT_NEAR(at3, at1, at1 * 0.05);
}

TEST_F(TextTest, WrapsAtMaxWidthAndAtLineBreaks) {
  TextStyle s;
  s.size = 20;
  const std::string text = "the quick brown fox jumps over the lazy dog";
  const TextMetrics flat = r_->MeasureText(text, s, 0);
  const TextMetrics wrapped = r_->MeasureText(text, s, 120);
  EXPECT_EQ(flat.lines, 1);
  EXPECT_GE(wrapped.lines, 3);
  EXPECT_LE(wrapped.width, 120);
  // Every wrapped line adds the height of one flat line, with no extra gap between lines.
  EXPECT_NEAR(wrapped.height, flat.height * static_cast<float>(wrapped.lines), 0.5);
  // The empty line between the two breaks counts too: a, b, nothing, c.
  EXPECT_EQ(r_->MeasureText("a\nb\n\nc", s, 0).lines, 4);
  // Chinese has no spaces and still wraps.
  const TextMetrics cjk = r_->MeasureText("这是一段会自动换行的中文文字", s, 100);
  EXPECT_GE(cjk.lines, 2);
  EXPECT_LE(cjk.width, 100);
}

TEST_F(TextTest, ChainCoversEveryShippedScript) {
  const char* samples[] = {"开始游戏", "繁體中文遊戲", "日本語のテキスト", "한국어 텍스트", "Русский язык",
                           "Tiếng Việt", "عربي", "مرحبا بالعالم", "🍎🐶👍🏽", "❤️☀️1️⃣", "Héllo, wörld! 123"};
  for (const char* text : samples) {
    EXPECT_TRUE(r_->MissingGlyphs(text).empty()) << text;
    // Again with a named font at the head: characters it lacks must still be found further down
    // the chain.
    EXPECT_TRUE(r_->MissingGlyphs(text, "PoetsenOne-Regular").empty()) << text;
  }
  // A private-use character is in no font.
  const auto missing = r_->MissingGlyphs("a\xEE\x80\x80" "b");
  // The bytes EE 80 80 are U+E000 in UTF-8, and the letters around them are covered. The literal
  // is split because a hex escape takes every hex digit that follows, so the b would become part
  // of it.
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0], U'\uE000');
}

TEST_F(TextTest, NamedFontHeadsTheChainAndAnUnknownOneFallsBack) {
  TextStyle named;
  named.size = 20;
  named.font = "NotoSans-Bold";
  TextStyle sans = named;
  sans.font = "";
  TextStyle bold = sans;
  bold.bold = true;
  const std::string text = "Daily reward waiting";
  EXPECT_FLOAT_EQ(r_->MeasureText(text, named, 0).width, r_->MeasureText(text, bold, 0).width);
  // The margin of 2 shows that the bold and regular faces really differ, which gives the equality
  // above its meaning.
  EXPECT_GT(r_->MeasureText(text, named, 0).width, r_->MeasureText(text, sans, 0).width + 2);
  EXPECT_TRUE(r_->MissingGlyphs("开始 عربي 🍎", named.font).empty());  // the chain still follows

  std::vector<std::string> lines;
  // The callback writes to the local vector by reference, so it is unsubscribed before the vector
  // goes out of scope.
  const int h = Log::Subscribe([&](LogLevel, std::string_view t) { lines.emplace_back(t); });
  TextStyle unknown = sans;
  unknown.font = "NoSuchFont-Regular";
  const float w = r_->MeasureText("Play", unknown, 0).width;
  r_->MeasureText("Play again", unknown, 0);
  Log::Unsubscribe(h);
  EXPECT_NEAR(w, r_->MeasureText("Play", sans, 0).width, 0.01);
  ASSERT_EQ(lines.size(), 1u);  // one line, however often the name is used
  EXPECT_NE(lines[0].find("NoSuchFont-Regular"), std::string::npos);
}

TEST_F(TextTest, DrawnTextStaysInItsBoxAndFollowsAlignment) {
  TextStyle s;
  s.size = 24;
  s.color = Color{0, 0, 0, 1};
  r_->DrawText("Stars", s, RectF{0, 0, 400, 60}, TextAlign::Right, VAlign::Middle, false, Affine{}, DrawStyle{});
  r_->DrawText("Stars", s, RectF{0, 100, 400, 60}, TextAlign::Left, VAlign::Top, false, Affine{}, DrawStyle{});
  // The two boxes occupy rows 0 to 60 and 100 to 160, so splitting at row 100 keeps their ink
  // apart.
  const Box right = Ink(0, 100), left = Ink(100, 200);
  ASSERT_GE(right.x1, 0);
  ASSERT_GE(left.x1, 0);
  EXPECT_GE(right.x1, 390);
  EXPECT_GT(right.x0, 300);
  EXPECT_LE(left.x0, 6);
  EXPECT_LT(left.x1, 100);
  EXPECT_GT(right.y0, 10);   // centred vertically in 0..60
  EXPECT_LT(right.y1, 50);
  EXPECT_LT(left.y0, 110);  // top of 100..160
  // The same word at the same size: alignment may move the ink but not change its width by more
  // than 2 pixels.
  EXPECT_NEAR(left.x1 - left.x0, right.x1 - right.x0, 2);
}

TEST_F(TextTest, EmojiKeepColourWhileTextTakesItsColour) {
  TextStyle s;
  s.size = 48;
  s.color = Color{0, 0, 0, 1};
  r_->DrawText("🍎", s, RectF{0, 0, 200, 100}, TextAlign::Left, VAlign::Top, false, Affine{}, DrawStyle{});
  r_->DrawText("W", s, RectF{200, 0, 200, 100}, TextAlign::Left, VAlign::Top, false, Affine{}, DrawStyle{});
  int reddish = 0, coloured = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 400; ++x) {
      const std::uint32_t p = r_->ReadPixel(x, y);
      const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xFF), b = static_cast<int>((p >> 8) & 0xFF);
      // The spread between the strongest and weakest channel: any gray, such as the soft edge of
      // black text, gives 0, while pure red gives 255.
      const bool colour = std::max({r, g, b}) - std::min({r, g, b}) > 60;
      // The apple's box ends at x 200, where the box of the W begins, so x alone tells which text
      // a pixel belongs to.
      if (x < 200 && r > 180 && g < 90) ++reddish;
      if (x >= 200 && colour) ++coloured;
    }
  EXPECT_GT(reddish, 200);   // an apple is red
  EXPECT_EQ(coloured, 0);    // black text has no hue
}

TEST_F(TextTest, OutlineAndGrayLook) {
  TextStyle s;
  s.size = 40;
  s.color = Color{1, 1, 1, 1};
  s.outline = Color{0, 0, 0, 1};
  s.outlineWidth = 3;
  // White text on white: only the outline shows.
  r_->DrawText("O", s, RectF{0, 0, 200, 100}, TextAlign::Left, VAlign::Top, false, Affine{}, DrawStyle{});
  const Box withOutline = Ink(0, 100);
  ASSERT_GE(withOutline.x1, 0);
  EXPECT_GT(withOutline.x1 - withOutline.x0, 20);

  TextStyle red;
  red.size = 40;
  red.color = Color{1, 0, 0, 1};
  DrawStyle gray;
  gray.gray = true;
  r_->DrawText("MM", red, RectF{0, 100, 400, 100}, TextAlign::Left, VAlign::Top, false, Affine{}, gray);
  bool anyHue = false, anyInk = false;
  for (int y = 100; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      const std::uint32_t p = r_->ReadPixel(x, y);
      const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xFF);
      // Anything under 250 counts as ink, which passes over the white background.
      if (r < 250) anyInk = true;
      // Plain red text would give 255 - 0 here; equal channels give 0, and 3 is left for rounding.
      if (std::abs(r - g) > 3) anyHue = true;
    }
  EXPECT_TRUE(anyInk);
  EXPECT_FALSE(anyHue);
}

TEST_F(TextTest, RotatedTextIsDrawnTurned) {
  TextStyle s;
  s.size = 30;
  s.color = Color{0, 0, 0, 1};
  // A long word turned 90 degrees becomes a tall, narrow ink box.
  const Affine xf = Affine::Translate(200, 10).Multiply(Affine::Rotate(90));
  // The turn is applied first, then the shift: the box corner (170, 0) lands at (200, 180) and (0,
  // 40) at (160, 10). The word therefore runs down the surface to the left of x 200.
  r_->DrawText("Rotated", s, RectF{0, 0, 170, 40}, TextAlign::Left, VAlign::Top, false, xf, DrawStyle{});
  const Box b = Ink();
  ASSERT_GE(b.x1, 0);
  EXPECT_GT(b.y1 - b.y0, 2 * (b.x1 - b.x0));
  EXPECT_LE(b.x1, 200);
}

}  // namespace
}  // namespace engine
