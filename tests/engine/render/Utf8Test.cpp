#include <gtest/gtest.h>

#include "engine/render/Utf8.h"

namespace engine::text {
namespace {

TEST(Utf8Test, DecodesAndEncodesEveryLength) {
  const std::string s = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8D\x8E";  // a é 中 🍎
  const std::u32string cps = DecodeUtf8(s);
  EXPECT_EQ(cps, (std::u32string{U'a', 0xE9, 0x4E2D, 0x1F34E}));
  EXPECT_EQ(EncodeUtf8(cps), s);
}

TEST(Utf8Test, BadBytesBecomeReplacementCharacters) {
  struct Case { std::string in; std::u32string out; };
  const Case cases[] = {
      {"\xFF" "a", U"\uFFFDa"},                // never valid
      {"\xC3", U"\uFFFD"},                     // cut at the end
      {"\xE4\xB8" "a", U"\uFFFDa"},            // cut, next character kept
      {"\xC0\xAF", U"\uFFFD"},                 // overlong slash
      {"\xED\xA0\x80", U"\uFFFD"},             // surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD"},         // past U+10FFFF
      {"\x80\x80", U"\uFFFD\uFFFD"},           // stray continuation bytes
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.in.size();
}

}  // namespace
}  // namespace engine::text
