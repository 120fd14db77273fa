/*
 * Checks how the language is chosen, how its text table is read, and how texts are looked up and
 * filled in. The choice comes from the stored name, then the device language, then English. The
 * table of the chosen language is read at the first lookup and, after a change, again at the next
 * one. Both live in global state, so each test that needs them builds a LocaleFixture, which
 * resets them at its start and end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/bus/MsgBus.h"
#include "framework/locale/LocaleMgr.h"
#include "framework/locale/LocaleText.h"
#include "framework/locale/TextFormat.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "tests/framework/tables/DataTestSupport.h"

namespace pl {
namespace {

using engine::LogLevel;
using test::LogCapture;

// Counts the ChangeLge posts it is asked to handle.
class ChangeLgeRecorder : public IHandlerOwner {
public:
  // The bus gets a pointer to the member handler, not a copy, so the recorder has to stay alive
  // and in place while the bus may post to it.
  bool TryGetHandler(MsgId id, const MsgHandler*& handler) const override {
    if (id != MsgId::ChangeLge) return false;
    handler = &handler_;
    return true;
  }
  int posts = 0;

private:
  // The lambda captures this, so a copied recorder would go on counting in the original. Returning
  // null means that there is no result.
  MsgHandler handler_ = [this](IMsg*) -> IMsgResult* {
    ++posts;
    return nullptr;
  };
};

// A fresh language decision and table per test: a new App is a new run.
class LocaleFixture {
public:
  explicit LocaleFixture(const std::string& systemLanguage, const std::string& storedLanguage = "")
      : app(systemLanguage) {
    // The resets come first because both hold static state, and a language settled in an earlier
    // test would hide this one's device language.
    LocaleMgr::Instance().Reset();
    LocaleText::Reset();
    // Stored before anything asks for the language, since the first question settles it. An empty
    // argument writes nothing, which leaves the key absent.
    if (!storedLanguage.empty()) app.app().prefs().SetString("lge", storedLanguage);
    app.app().CreateObject("main").AddComponent<PlayerPrefsMgr>();
    bus.AddOwner(&recorder);
  }
  ~LocaleFixture() {
    LocaleMgr::Instance().Reset();
    LocaleText::Reset();
  }

  // Declared first, so it is built before the constructor body uses it and destroyed after the
  // resets in the destructor.
  test::DataApp app;
  MsgBus bus;
  ChangeLgeRecorder recorder;
};

TEST(LocaleMgr, CurrentFromStoredChoiceThenDeviceThenEnglish) {
  struct Case {
    const char* system;
    const char* stored;
    const char* expected;
  };
  const Case cases[] = {
      {"English", "", "English"},
      {"Japanese", "", "Japanese"},
      {"ChineseSimplified", "", "ChineseSimplified"},
      {"Chinese", "", "English"},  // plain "Chinese" is none of the 13
      {"Klingon", "", "English"},
      {"Unknown", "", "English"},
      {"Japanese", "French", "French"},
      {"German", "NoSuchLanguage", "German"},  // a damaged stored name is not used
  };
  for (const Case& c : cases) {
    LocaleFixture f(c.system, c.stored);
    EXPECT_EQ(LocaleMgr::Instance().Current(), c.expected) << c.system << " / " << c.stored;
    // The device-derived choice is not written back.
    if (std::string(c.stored).empty()) {
      EXPECT_EQ(PlayerPrefsMgr::GetString("lge"), "") << c.system;
    }
  }
}

TEST(LocaleMgr, DisplayNameAndIndex) {
  LocaleFixture f("Korean");
  // The index counts from 0 in the list of 13 languages, so the last one is 12.
  EXPECT_EQ(LocaleMgr::Instance().CurrentIndex(), 8);
  EXPECT_EQ(LocaleMgr::Instance().CurrentDisplayName(), "한국어");
  ASSERT_EQ(LocaleMgr::Languages().size(), 13u);
  EXPECT_EQ(LocaleMgr::Languages()[1].code, "zh-CHS");
  EXPECT_EQ(LocaleMgr::Languages()[12].displayName, "Tiếng Việt");
}

TEST(LocaleText, LineRules) {
  // Lines end at \r\n, \n or a lone \r, and the byte order mark is skipped. Keys are trimmed,
  // full-width spaces included, but values keep their spaces. The value ends at a second "=", so
  // "a = b=c" gives " b". A line without "=" is dropped, and the first of two equal keys wins.
  const LocaleText::Table table = LocaleText::ParseTable(
      "\xEF\xBB\xBF"
      "a = b=c\r\n"
      "  key\t = value \n"
      "no equals sign\n"
      "\n"
      "a=second\r"
      "\xE3\x80\x80宽\xE3\x80\x80=全角\n"
      "=empty key\n"
      "x=\n");
  const LocaleText::Table expected = {
      {"a", " b"}, {"key", " value "}, {"宽", "全角"}, {"", "empty key"}, {"x", ""}};
  EXPECT_EQ(table, expected);
}

TEST(LocaleText, LazyLoadMissingKeyAndLanguageChange) {
  LocaleFixture f("English");
  f.app.WriteAsset("cfg/locales/en.txt", "开始=Start\n{0}惊喜{1}={0} surprise {1}\n领取 x{0}=Claim x{0}\n");
  f.app.WriteAsset("cfg/locales/fr.txt", "开始=Commencer\n");
  EXPECT_EQ(LocaleText::LoadedLanguage(), "");  // nothing read before the first lookup
  EXPECT_EQ(LocaleText::Get("开始"), "Start");
  EXPECT_EQ(LocaleText::LoadedLanguage(), "English");
  EXPECT_EQ(LocaleText::Get("{0}惊喜{1}"), "{0} surprise {1}");
  {
    LogCapture log;
    EXPECT_EQ(LocaleText::Get("没有的"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没查到：没有的"));
  }

  // The change is saved and posted at once, while the table in memory stays English until the next
  // Get.
  LocaleMgr::Instance().ChangeLanguage("French");
  EXPECT_EQ(f.recorder.posts, 1);
  EXPECT_EQ(PlayerPrefsMgr::GetString("lge"), "French");
  EXPECT_EQ(LocaleText::LoadedLanguage(), "English");  // reloaded at the next lookup only
  EXPECT_EQ(LocaleText::Get("开始"), "Commencer");
  EXPECT_EQ(LocaleText::LoadedLanguage(), "French");
  // The French file lacks this key. The answer is empty and does not fall back to the English text
  // loaded before.
  EXPECT_EQ(LocaleText::Get("{0}惊喜{1}"), std::nullopt);
}

TEST(LocaleText, MissingFileAnswersNothing) {
  LocaleFixture f("Arabic");
  LogCapture log;
  EXPECT_EQ(LocaleText::Get("开始"), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "没查到：开始"));
}

TEST(LocaleMgr, UnknownLanguageIsRefused) {
  LocaleFixture f("Spanish");
  LogCapture log;
  LocaleMgr::Instance().ChangeLanguage("Elvish");
  // The refusal comes before any effect: the current language stays, nothing is stored and nothing
  // is posted.
  EXPECT_EQ(LocaleMgr::Instance().Current(), "Spanish");
  EXPECT_EQ(PlayerPrefsMgr::GetString("lge"), "");
  EXPECT_EQ(f.recorder.posts, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Elvish"));
}

TEST(TextFormat, PlaceholdersFilled) {
  const std::vector<std::string> values{"7", "x"};
  // Doubled braces stand for literal ones, so "{{0}}" gives "{0}" and is not filled. An index past
  // the two values, and braces without a number or an end, stay as written.
  const std::pair<const char*, const char*> cases[] = {
      {"领取 x{0}", "领取 x7"},
      {"{1}{0}{1}", "x7x"},
      {"{{0}} {0}", "{0} 7"},
      {"{2} stays", "{2} stays"},
      {"{a} {} {0", "{a} {} {0"},
      {"}", "}"},
  };
  for (const auto& [pattern, expected] : cases)
    EXPECT_EQ(FillPlaceholders(pattern, values), expected) << pattern;

  LocaleFixture f("English");
  f.app.WriteAsset("cfg/locales/en.txt", "领取 x{0}=Claim x{0}\n");
  // The lookup uses the pattern with its placeholder, and the value goes into the translated text.
  // A key that is not found gives an empty string, not the key itself.
  EXPECT_EQ(FormatText("领取 x{0}", {"50"}), "Claim x50");
  EXPECT_EQ(FormatText("无此文本{0}", {"50"}), "");
}

}  // namespace
}  // namespace pl
