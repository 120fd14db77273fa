#include <gtest/gtest.h>

#include <map>

#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTextField.h"
#include "ui/RichText.h"
#include "ui/TextResolver.h"

namespace ui {
namespace {

TEST(RichTextTest, ParsesColourRunsAndKeepsUnknownTags) {
  auto runs = ParseRichText("已经下载了[color=#ff0000]3/5[/color]个App");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "已经下载了");
  // Text outside a colour tag carries no colour at all, which differs from carrying a default one.
  EXPECT_FALSE(runs[0].color);
  EXPECT_EQ(runs[1].text, "3/5");
  ASSERT_TRUE(runs[1].color);
  EXPECT_FLOAT_EQ(runs[1].color->r, 1);
  EXPECT_FLOAT_EQ(runs[1].color->g, 0);
  EXPECT_EQ(runs[2].text, "个App");

  struct Case { const char* in; const char* plain; };
  const Case cases[] = {
      {"[color=#zz0000]x[/color]", "[color=#zz0000]x[/color]"},  // bad colour: text stays
      {"[b]bold[/b] [size=30]big[/size]", "bold big"},
      {"a[/color]b", "a[/color]b"},                               // unbalanced close
      {"[color=#00ff00]open", "open"},                            // unclosed: runs to the end
      {"line1\nline2", "line1\nline2"},
      {"[url=more]tap[/url]", "tap"},
      {"[", "["},
  };
  // Stripping removes only tags that are understood and properly opened; anything else must come
  // back unchanged, so that ordinary text with brackets isn't eaten.
  for (const Case& c : cases) EXPECT_EQ(StripRichText(c.in), c.plain) << c.in;
  EXPECT_EQ(ParseRichText("[url=more]tap[/url]")[0].link, "more");
}

TEST(RichTextTest, LargeMarkerIsRemovedAndEnlarges) {
  GTextField t;
  t.SetFontSize(20);
  t.SetText("免费[大]");
  EXPECT_EQ(t.DisplayText(), "免费");
  EXPECT_TRUE(t.IsLarge());
  // The marker enlarges the font by a quarter: 20 x 1.25 = 25.
  EXPECT_FLOAT_EQ(t.EffectiveFontSize(), 25);
  EXPECT_EQ(t.Text(), "免费[大]") << "the text keeps the marker";
  // The larger size is worked out anew for each text, so it must not stick once the marker is
  // gone.
  t.SetText("免费");
  EXPECT_FALSE(t.IsLarge());
  EXPECT_FLOAT_EQ(t.EffectiveFontSize(), 20);
}

class TextKeyTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The resolver reads the table at each lookup, so a test can change a translation while it
    // runs. Returning nullopt tells an unknown key apart from one whose translation is empty.
    SetTextResolver([this](std::string_view key) -> std::optional<std::string> {
      auto it = table.find(std::string(key));
      if (it == table.end()) return std::nullopt;
      return it->second;
    });
  }
  // The resolver captures this fixture, so it has to be removed before the fixture is destroyed.
  void TearDown() override { SetTextResolver({}); }
  std::map<std::string, std::string> table{
      {"领取", "Claim"}, {"领取 x{0}", "Claim x{0}"}, {"第{0}天", "Day {0}"}, {"免费[大]", "FREE"}};
};

TEST_F(TextKeyTest, ResolvesFormatsAndRefreshes) {
  GTextField t;
  t.SetTextKey("领取");
  EXPECT_EQ(t.Text(), "Claim");
  // The key is looked up with its placeholder still in it, and the values are filled in
  // afterwards: "领取 x{0}" gives "Claim x{0}", then "Claim x2".
  t.SetTextKeyFormat("领取 x{0}", {"2"});
  EXPECT_EQ(t.Text(), "Claim x2");
  t.SetTextKey("");
  EXPECT_EQ(t.Text(), "") << "an empty key is shown as it is";
  t.SetTextKey("不存在");
  EXPECT_EQ(t.Text(), "") << "an unknown key gives empty text";
  // The translation "FREE" has no marker of its own, so the size can only come from the key.
  t.SetTextKey("免费[大]");
  EXPECT_EQ(t.DisplayText(), "FREE");
  EXPECT_TRUE(t.IsLarge()) << "the key's marker asks for the larger variant";

  // A language change: RefreshLanguage re-resolves keys down the tree, plain texts stay.
  GComponent parent;
  auto* keyed = static_cast<GTextField*>(parent.AddChild(std::make_unique<GTextField>()));
  auto* plain = static_cast<GTextField*>(parent.AddChild(std::make_unique<GTextField>()));
  keyed->SetTextKeyFormat("第{0}天", {"3"});
  plain->SetText("x99");
  // Changing the table alone doesn't touch the field; the refresh looks the key up again and fills
  // in the stored value "3".
  table["第{0}天"] = "Tag {0}";
  parent.RefreshLanguage();
  EXPECT_EQ(keyed->Text(), "Tag 3");
  EXPECT_EQ(plain->Text(), "x99");
  plain->SetTextKey("领取");
  // If the key were still remembered, the refresh below would turn the text back into "Claim".
  plain->SetText("free");  // a plain text forgets the key
  parent.RefreshLanguage();
  EXPECT_EQ(plain->Text(), "free");
}

TEST(FormatTextTest, FillsNumberedPlaceholders) {
  EXPECT_EQ(FormatText("{0}惊喜{1}", {"a", "b"}), "a惊喜b");
  // Placeholders go by their number, so they may come in any order and repeat.
  EXPECT_EQ(FormatText("{1}-{0}-{1}", {"x", "y"}), "y-x-y");
  EXPECT_EQ(FormatText("{2} {x} {", {"a"}), "{2} {x} {") << "missing values and non-numbers stay";
}

TEST(TextFieldTest, AutoSizeWithoutRenderer) {
  GTextField t;
  t.SetFontSize(20);
  t.SetText("abcd");
  EXPECT_GT(t.Width(), 0);
  float oneLine = t.Height();
  t.SetText("ab\ncd");
  EXPECT_FLOAT_EQ(t.Height(), 2 * oneLine);

  GTextField fixed;
  fixed.SetAutoSize(AutoSize::Height);
  fixed.SetSize(60, 10);
  fixed.SetFontSize(20);
  fixed.SetText("一二三四五六");  // 6 × 20 wide in a 60-wide field: wraps to 2 lines
  EXPECT_FLOAT_EQ(fixed.Width(), 60);
  // The height of 10 set above is replaced by the two wrapped lines, while the width stays fixed.
  EXPECT_FLOAT_EQ(fixed.Height(), 2 * 25);

  GTextField shrink;
  shrink.SetAutoSize(AutoSize::Shrink);
  shrink.SetSize(50, 30);
  shrink.SetSingleLine(true);
  shrink.SetFontSize(20);
  shrink.SetText("一二三四五");  // 100 wide
  // The single line can't wrap: 100 wide in a field of 50 halves the font size from 20 to 10.
  EXPECT_NEAR(shrink.EffectiveFontSize(), 10, 0.01f);
}

TEST(TextFieldTest, ClickOnALinkOfCentredRichText) {
  GRoot root;
  auto* t = static_cast<GTextField*>(root.AddChild(std::make_unique<GTextField>(ObjectType::RichText)));
  t->SetAutoSize(AutoSize::None);
  t->SetSize(400, 40);
  t->SetAlign(engine::TextAlign::Center);
  t->SetFontSize(20);
  // The start is (400 - 44) / 2 = 178, so "ab" covers 178 to 200 and the link 200 to 222.
  t->SetText("ab[url=more]cd[/url]");  // 4 × 11 wide, centred: starts at 178
  std::vector<std::string> links;
  t->On(EventType::ClickLink, [&](EventContext& ctx) { links.push_back(ctx.text); });
  auto tap = [&](float x) {
    root.HandleTouch({engine::TouchPhase::Began, x, 10});
    root.HandleTouch({engine::TouchPhase::Ended, x, 10});
  };
  tap(185);  // on "ab"
  tap(205);  // on "cd"
  tap(10);   // empty part of the field
  // Exactly one entry shows that neither the plain run nor the empty space beside the text counts
  // as part of the link.
  EXPECT_EQ(links, (std::vector<std::string>{"more"}));
}

TEST(TextFieldTest, LabelTitlePassesToTitleChild) {
  GButton b;
  auto* title = static_cast<GTextField*>(b.AddChild(std::make_unique<GTextField>()));
  // The child gets its name before Setup runs, and the button's text then reaches it.
  title->SetName("title");
  b.Setup();
  b.SetText("OK");
  EXPECT_EQ(title->Text(), "OK");
  EXPECT_EQ(b.Text(), "OK");
}

}  // namespace
}  // namespace ui
