// Layout rules on a fake font chain with fixed advances, so runs, order and breaks are exact.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace engine::text {
namespace {

// Face 0: ASCII; face 1: CJK and kana; face 2: Arabic, space, ASCII digits; face 3: emoji.
// Every character is 10 px wide, emoji 20.
class FakeFonts : public FontSource {
public:
  int FaceCount() const override { return 4; }
  bool Provides(int face, char32_t cp) override {
    switch (face) {
      case 0: return cp < 0x80;
      case 1: return IsBreakAnywhere(cp) || cp == U' ' || cp == 0x2600;
      case 2: return IsArabicScript(cp) || cp == U' ' || (cp >= U'0' && cp <= U'9');
      default: return cp >= 0x1F300 || cp == U' ' || cp == 0x2600;
    }
  }
  float RunWidth(int face, bool, std::u32string_view t) override {
    return static_cast<float>(t.size()) * (face == 3 ? 20.0f : 10.0f);
  }
  bool IsColorFace(int face) override { return face == 3; }
};

std::string Text(const Run& r) { return EncodeUtf8(r.text); }

// The visual line as "face:text" pieces, left to right.
std::string Visual(const Line& line) {
  std::string out;
  for (const Run& r : line.runs) out += (out.empty() ? "" : "|") + std::to_string(r.face) + ":" + Text(r);
  return out;
}

TEST(TextLayoutTest, RunsFollowFontCoverage) {
  FakeFonts f;
  bool rtl = true;
  const auto runs = Itemize(DecodeUtf8("Go 开始 🍎 ok"), f, rtl);
  EXPECT_FALSE(rtl);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(Text(runs[0]), "Go ");   // the space stays with the run it follows
  EXPECT_EQ(runs[1].face, 1);
  EXPECT_EQ(Text(runs[1]), "开始 ");
  EXPECT_EQ(runs[2].face, 3);
  EXPECT_EQ(Text(runs[2]), "🍎");     // emoji runs take no spaces
  EXPECT_EQ(Text(runs[3]), " ok");
  EXPECT_EQ(runs[3].face, 0);
}

TEST(TextLayoutTest, EmojiPresentationSelectorPicksTheColourFace) {
  FakeFonts f;
  bool rtl = false;
  // The sun is in the CJK face too; only with U+FE0F does it come from the emoji face.
  const auto plain = Itemize(DecodeUtf8("\u2600"), f, rtl);
  const auto emoji = Itemize(DecodeUtf8("\u2600\uFE0F"), f, rtl);
  ASSERT_EQ(plain.size(), 1u);
  ASSERT_EQ(emoji.size(), 1u);
  EXPECT_EQ(plain[0].face, 1);
  EXPECT_EQ(emoji[0].face, 3);
  EXPECT_EQ(emoji[0].text.size(), 2u);
}

TEST(TextLayoutTest, MarksAndJoinersStayWithTheirBase) {
  FakeFonts f;
  bool rtl = false;
  // e + combining acute (not in face 0's ASCII) and a ZWJ family stay in one run each.
  const auto runs = Itemize(DecodeUtf8("e\u0301x"), f, rtl);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text.size(), 3u);
  const auto emoji = Itemize(DecodeUtf8("👨\u200D👩\u200D👧"), f, rtl);
  ASSERT_EQ(emoji.size(), 1u);
  EXPECT_EQ(emoji[0].face, 3);
}

TEST(TextLayoutTest, BidiOrdersRunsVisually) {
  FakeFonts f;
  struct Case { const char* text; const char* visual; bool rtlParagraph; };
  const Case cases[] = {
      // Arabic paragraph: the Arabic word is rightmost; a number keeps its digit order.
      {"عربي 12", "0:12|2:عربي ", true},
      {"عربي abc", "0:abc|2:عربي ", true},
      // Latin paragraph with an Arabic word inside: the spaces around it stay left to right.
      {"ab عربي cd", "0:ab |2:عربي|2: |0:cd", false},
      // Two Arabic words around a Latin one in an Arabic paragraph.
      {"عربي x عربي", "2:عربي|0: |0:x|2:عربي ", true},
      // A number and a Latin word after Arabic keep their own places, with the space between.
      {"العربية 2026 abc", "0:abc|0: |0:2026|2:العربية ", true},
      {"abc 12 def", "0:abc 12 def", false},
      {"plain", "0:plain", false},
      // A time, a date or a decimal is one number: one separator between digits joins them.
      {"الوقت 03:34", "0:03:34|2:الوقت ", true},
      {"عربي 03:34:05", "0:03:34:05|2:عربي ", true},
      {"عربي 12/31", "0:12/31|2:عربي ", true},
      {"عربي 1,000.5", "0:1,000.5|2:عربي ", true},
      {"ab عربي 03:34", "0:ab |0:03:34|2:عربي ", false},
      // Two separators, or one with a space, keep the numbers apart.
      {"عربي 12:: 34", "0:34|0::: |0:12|2:عربي ", true},
  };
  for (const Case& c : cases) {
    const Layout l = LayoutText(DecodeUtf8(c.text), f, 0);
    ASSERT_EQ(l.lines.size(), 1u) << c.text;
    EXPECT_EQ(Visual(l.lines[0]), c.visual) << c.text;
    EXPECT_EQ(l.lines[0].rtlParagraph, c.rtlParagraph) << c.text;
  }
}

TEST(TextLayoutTest, RightToLeftRunsAreShapedRightToLeftAndNumbersNot) {
  FakeFonts f;
  const Layout l = LayoutText(DecodeUtf8("عربي 12"), f, 0);
  ASSERT_EQ(l.lines[0].runs.size(), 2u);
  EXPECT_FALSE(l.lines[0].runs[0].rtl);  // "12"
  EXPECT_TRUE(l.lines[0].runs[1].rtl);
  EXPECT_EQ(l.lines[0].runs[0].x, 0);
  EXPECT_EQ(l.lines[0].runs[1].x, 20);
  EXPECT_EQ(l.width, 70);
}

TEST(TextLayoutTest, WrapsAtSpacesAndDropsTrailingSpaces) {
  FakeFonts f;
  const Layout l = LayoutText(DecodeUtf8("aaa bbb ccc"), f, 65);
  ASSERT_EQ(l.lines.size(), 3u);
  EXPECT_EQ(Visual(l.lines[0]), "0:aaa");
  EXPECT_EQ(Visual(l.lines[1]), "0:bbb");
  EXPECT_EQ(Visual(l.lines[2]), "0:ccc");
  EXPECT_EQ(l.width, 30);
  const Layout two = LayoutText(DecodeUtf8("aaa bbb ccc"), f, 70);  // "aaa bbb" just fits
  ASSERT_EQ(two.lines.size(), 2u);
  EXPECT_EQ(Visual(two.lines[0]), "0:aaa bbb");
}

TEST(TextLayoutTest, CjkBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
  FakeFonts f;
  const Layout l = LayoutText(DecodeUtf8("开始游戏吧"), f, 30);
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_EQ(Visual(l.lines[0]), "1:开始游");
  EXPECT_EQ(Visual(l.lines[1]), "1:戏吧");
  // "。" may not start a line: the character before it moves down with it.
  const Layout p = LayoutText(DecodeUtf8("开始游。"), f, 30);
  ASSERT_EQ(p.lines.size(), 2u);
  EXPECT_EQ(Visual(p.lines[0]), "1:开始");
  EXPECT_EQ(Visual(p.lines[1]), "1:游。");
}

TEST(TextLayoutTest, OverlongWordIsSplitAndEveryLineMakesProgress) {
  FakeFonts f;
  const Layout l = LayoutText(DecodeUtf8("abcdefghij"), f, 35);
  ASSERT_EQ(l.lines.size(), 4u);
  EXPECT_EQ(Visual(l.lines[0]), "0:abc");
  EXPECT_EQ(Visual(l.lines[3]), "0:j");
  // Narrower than one character: one per line, no endless loop.
  EXPECT_EQ(LayoutText(DecodeUtf8("abc"), f, 1).lines.size(), 3u);
}

TEST(TextLayoutTest, LineBreaksAndEmptyText) {
  FakeFonts f;
  EXPECT_TRUE(LayoutText(U"", f, 0).lines.empty());
  const Layout l = LayoutText(DecodeUtf8("ab\r\n\ncd\n"), f, 0);
  ASSERT_EQ(l.lines.size(), 4u);
  EXPECT_EQ(Visual(l.lines[0]), "0:ab");
  EXPECT_TRUE(l.lines[1].runs.empty());
  EXPECT_EQ(Visual(l.lines[2]), "0:cd");
  EXPECT_TRUE(l.lines[3].runs.empty());
}

TEST(TextLayoutTest, CharactersNoFontHasStayInTheCurrentRun) {
  FakeFonts f;
  bool rtl = false;
  const auto runs = Itemize(DecodeUtf8("a\xEE\x80\x80" "b"), f, rtl);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text.size(), 3u);
}

}  // namespace
}  // namespace engine::text
