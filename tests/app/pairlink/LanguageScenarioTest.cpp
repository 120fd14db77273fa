// A language chosen in the real game's language window: the windows already open (the settings
// window beneath and the main window with its bottom bar) show their texts in it at once.
#include <gtest/gtest.h>

#include <string>

#include "framework/locale/LocaleMgr.h"
#include "tests/app/pairlink/GameBot.h"
#include "ui/GRoot.h"
#include "ui/ObjectPath.h"

namespace pl::test {
namespace {

// A missing root or object gives a text naming the path instead of a null read, so a failed
// comparison shows which path was not found.
std::string TextAt(const std::string& path) {
  ui::GRoot* root = ui::GRoot::Current();
  ui::GObject* obj = root ? ui::FindByPath(*root, path) : nullptr;
  return obj ? obj->Text() : "<no " + path + ">";
}

TEST(LanguageScenario, ChoosingChineseRewritesTheOpenSettingsAndMainWindows) {
  Bot bot(true);
  ASSERT_TRUE(bot.WaitForWindow("MainWnd"));
  bot.Frames(60);
  ASSERT_TRUE(TapUntil(bot, "MainWnd/_SettingBtn", [&] { return bot.TopWindow() == "SettingWnd"; }));
  bot.Frames(60);
  // These English texts are the baseline; without them the later checks could pass on windows that
  // were never rewritten.
  ASSERT_EQ(TextAt("SettingWnd/_LgeBtn/desc"), "English");
  ASSERT_EQ(TextAt("SettingWnd/_LgeBtn/title"), "Language");
  ASSERT_EQ(TextAt("MainWnd/_BottomBtn/_ShopBtn/title"), "Shop");
  ASSERT_TRUE(TapUntil(bot, "SettingWnd/_LgeBtn", [&] { return bot.TopWindow() == "LanguageWnd"; }));
  bot.Frames(60);
  // The index in Languages() is also used as the child number in the window's _List, so both must
  // keep the same order. It stays -1 when no display name matches, and the assertion stops the
  // test before a path is built from it.
  int chinese = -1;
  const auto languages = LocaleMgr::Languages();
  for (std::size_t i = 0; i < languages.size(); ++i)
    if (languages[i].displayName == std::string_view("简体中文")) chinese = static_cast<int>(i);
  ASSERT_GE(chinese, 0);
  ASSERT_EQ(bot.Run("tap LanguageWnd/_List/" + std::to_string(chinese)).rfind("tap:", 0), 0u);
  bot.Frames(10);
  ASSERT_EQ(bot.Run("pref lge"), "pref: lge = ChineseSimplified");

  struct Case {
    const char* path;
    const char* text;
  };
  const Case cases[] = {
      {"SettingWnd/_LgeBtn/desc", "简体中文"},
      {"SettingWnd/_LgeBtn/title", "语言"},
      {"SettingWnd/_BtmPanel/title", "设置！"},
      {"LanguageWnd/_BtmPanel/title", "语言！"},
      {"MainWnd/_BottomBtn/_ShopBtn/title", "商店"},
      {"MainWnd/_BottomBtn/_TaskBtn/title", "任务"},
  };
  // No window is closed or reopened before these reads, so the texts must have changed in place.
  for (const Case& c : cases) EXPECT_EQ(TextAt(c.path), c.text) << c.path;
}

}  // namespace
}  // namespace pl::test
