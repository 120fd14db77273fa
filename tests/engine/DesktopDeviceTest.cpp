/*
 * Checks the desktop device: how a locale becomes a language name, which environment variable
 * decides it, which URLs are handed to an outside program, and what the data folder, clipboard and
 * system queries give. Each device works on a temporary folder, and the locale mapping is tested
 * without a device. The environment belongs to the whole process, so the test that changes it also
 * puts it back. The URL test replaces the opener program, so no browser or mail program starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "tests/engine/TestSupport.h"

namespace engine {
namespace {

TEST(DesktopDeviceTest, LocalesMapToEngineLanguageNames) {
  // Encoding and modifier don't count, and of a list such as "sv:en" the first entry decides.
  // Chinese alone depends on region or script, with plain "zh" as a name of its own. An empty
  // locale is English, while an unlisted language is "Unknown".
  const std::pair<const char*, const char*> cases[] = {
      {"en_US.UTF-8", "English"},       {"C", "English"},
      {"POSIX", "English"},             {"C.UTF-8", "English"},
      {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"},
      {"zh-Hans", "ChineseSimplified"}, {"zh_TW.UTF-8", "ChineseTraditional"},
      {"zh_HK", "ChineseTraditional"},  {"zh_Hant", "ChineseTraditional"},
      {"zh", "Chinese"},                {"ru_RU.KOI8-R", "Russian"},
      {"fr_CA", "French"},              {"es_MX.UTF-8", "Spanish"},
      {"ja_JP.eucJP", "Japanese"},      {"ar_EG", "Arabic"},
      {"ko_KR", "Korean"},              {"pt_BR", "Portuguese"},
      {"de_DE@euro", "German"},         {"id_ID", "Indonesian"},
      {"vi_VN", "Vietnamese"},          {"it_IT", "Italian"},
      {"sv:en", "Swedish"},             {"tlh", "Unknown"},
      {"", "English"},
  };
  for (const auto& [locale, name] : cases) EXPECT_EQ(DesktopDevice::LanguageFromLocale(locale), name) << locale;
}

TEST(DesktopDeviceTest, FirstSetLocaleVariableWins) {
  const char* vars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved;
  // The values are copied because later setenv calls may invalidate the pointers getenv returned.
  // An empty optional keeps "not set" apart from "set to nothing".
  for (const char* v : vars) saved.push_back(std::getenv(v) ? std::optional<std::string>(std::getenv(v)) : std::nullopt);

  test::TempDir dir;
  DesktopDevice device(dir.path());
  setenv("LANGUAGE", "", 1);  // empty counts as unset
  setenv("LC_ALL", "", 1);
  // With the two variables above empty, this one is next in line and wins over LANG.
  setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(device.SystemLanguage(), "Japanese");
  // The same device now answers differently, so the environment is read at each call and not once
  // at construction.
  setenv("LANGUAGE", "ko", 1);
  EXPECT_EQ(device.SystemLanguage(), "Korean");

  for (std::size_t i = 0; i < saved.size(); ++i) {
    if (saved[i]) setenv(vars[i], saved[i]->c_str(), 1);
    else unsetenv(vars[i]);
  }
}

TEST(DesktopDeviceTest, OpenUrlOnlyForWebMailAndAppPages) {
  test::TempDir dir;
  DesktopDevice device(dir.path());
  device.SetUrlOpener("true");  // a program that accepts anything and does nothing
  for (const char* url : {"https://example.org/privacy", "HTTP://example.org", "mailto:help@example.org?subject=Hi",
                          "appstream://org.example.Game"})
    EXPECT_TRUE(device.OpenURL(url)) << url;
  // Refused are other schemes, a web scheme with nothing behind it, the empty text, and texts a
  // program or shell could take for an option or a command.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "-h", "sms:123", "http:", "", "; rm -rf /"}) {
    // A new capture for each URL, so a warning from an earlier round can't satisfy the check.
    test::LogCapture log;
    EXPECT_FALSE(device.OpenURL(url)) << url;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "OpenURL refused")) << url;
  }
  // The URL is allowed this time, so the failure comes from starting the program: the caller gets
  // false and the log an error, not the refusal warning.
  device.SetUrlOpener("pairlink-no-such-program");
  test::LogCapture log;
  EXPECT_FALSE(device.OpenURL("https://example.org"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be started"));
}

TEST(DesktopDeviceTest, DataFolderClipboardDiskAndSystem) {
  test::TempDir dir;
  // None of these folders exist yet, so the constructor has to create the parents as well.
  const std::string data = dir.File("a/b/data");
  DesktopDevice device(data);
  EXPECT_TRUE(std::filesystem::is_directory(data));
  EXPECT_EQ(device.DataPath(), data);
  EXPECT_GT(device.FreeDiskBytes(), 0);
  // No SDL video here: the clipboard lives in memory.
  device.SetClipboard("invite code 中文");
  EXPECT_EQ(device.GetClipboard(), "invite code 中文");
  EXPECT_EQ(device.OperatingSystem().rfind("Linux ", 0), 0u) << device.OperatingSystem();
  EXPECT_FALSE(device.Model().empty());
  // The width a device reports before SetScreen() is called.
  EXPECT_EQ(device.Screen().width, 450);
  ScreenMetrics m;
  m.width = 900;
  m.height = 1600;
  device.SetScreen(m);
  EXPECT_EQ(device.Screen().height, 1600);
}

}  // namespace
}  // namespace engine
