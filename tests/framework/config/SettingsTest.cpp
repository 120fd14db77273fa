/*
 * Checks how Settings loads a flat JSON object and answers typed reads with a fallback given by
 * the caller. Loading either replaces the values or fails with an error text and leaves the old
 * ones in place. The tests also cover the single warning per wrongly typed key, the masking in
 * Describe and the settings file under the asset folder.
 */
#include "framework/config/Settings.h"

#include <gtest/gtest.h>

#include "tests/engine/TestSupport.h"

namespace pl {
namespace {

TEST(Settings, TypedReadsWithFallbacks) {
  Settings s;
  std::string error;
  ASSERT_TRUE(s.LoadText(R"({"host":"h.example","rate":0.5,"delay":1500,"offline":true,"empty":null})", error))
      << error;
  EXPECT_EQ(s.GetString("host"), "h.example");
  EXPECT_DOUBLE_EQ(s.GetDouble("rate"), 0.5);
  EXPECT_EQ(s.GetInt("delay"), 1500);
  EXPECT_TRUE(s.GetBool("offline"));
  // A null value counts as present for strings and reads as empty, not as the fallback; GetInt on
  // a null does give the fallback.
  EXPECT_EQ(s.GetString("empty", "x"), "");
  EXPECT_EQ(s.GetInt("host", 7), 7);  // not a number
  EXPECT_EQ(s.GetString("missing", "fb"), "fb");
}

// A value of the wrong type keeps the reader's default and names its key once in the log.
TEST(Settings, WrongValueTypesKeepTheDefaultAndAreLoggedOnce) {
  Settings s;
  std::string error;
  ASSERT_TRUE(s.LoadText(R"({"adsFillRate":"lots","adsDelayMs":"soon","offline":"maybe","rate":0.5,"none":null})",
                         error));
  engine::test::LogCapture log;
  // The second pass repeats the same reads, so three bad keys must give three lines, not six. The
  // null key adds none.
  for (int i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(s.GetDouble("adsFillRate", 1.0), 1.0);
    EXPECT_EQ(s.GetInt("adsDelayMs", 15000), 15000);
    EXPECT_TRUE(s.GetBool("offline", true));
    EXPECT_DOUBLE_EQ(s.GetDouble("rate", 1.0), 0.5);
    EXPECT_EQ(s.GetInt("none", 4), 4);
  }
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 3u);
  for (const char* key : {"\"adsFillRate\"", "\"adsDelayMs\"", "\"offline\""})
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, key)) << key;
}

TEST(Settings, BadTextKeepsPreviousValues) {
  Settings s;
  std::string error;
  ASSERT_TRUE(s.LoadText(R"({"host":"a"})", error));
  // Empty text, an array, cut-off JSON and a nested object are all refused, and each is tried on
  // the same object to show that host survives.
  for (const char* bad : {"", "[1,2]", "{\"host\":", "{\"nested\":{\"a\":1}}"}) {
    EXPECT_FALSE(s.LoadText(bad, error)) << bad;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(s.GetString("host"), "a");
  }
}

TEST(Settings, DescribeMasksSecrets) {
  Settings s;
  std::string error;
  ASSERT_TRUE(s.LoadText(R"({"adsAppKey":"abc123","apiToken":"t","host":"h"})", error));
  const std::string text = s.Describe();
  EXPECT_EQ(text.find("abc123"), std::string::npos);
  // A bare t occurs in other words, so the search looks for it as a whole value.
  EXPECT_EQ(text.find("= t\n"), std::string::npos);
  EXPECT_NE(text.find("host = h"), std::string::npos);
}

TEST(Settings, ShippedFileLoads) {
  Settings s;
  std::string error;
  // Needs the real asset folder and fails if either key checked below is removed or left empty.
  ASSERT_TRUE(s.LoadFile(std::string(PAIRLINK_ASSET_DIR) + "/cfg/settings.json", error)) << error;
  EXPECT_FALSE(s.GetString("packageName").empty());
  EXPECT_FALSE(s.GetString("privacyUrl").empty());
}

}  // namespace
}  // namespace pl
