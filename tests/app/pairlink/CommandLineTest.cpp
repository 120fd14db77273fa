/*
 * Feeds argument lists straight to ParseCommandLine and checks both ways out: a filled result, or
 * an empty one with the reason left in the caller's error string.
 */
#include "app/pairlink/CommandLine.h"

#include <gtest/gtest.h>

namespace pl {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  std::string error;
  // --headless takes no value, so --frames right after it must still be read as an option.
  auto cl = ParseCommandLine({"--data-dir", "/tmp/x", "--headless", "--frames", "10", "--seed", "42",
                              "--settings", "s.json", "--script", "run.txt", "--screenshot", "end.png", "--clock", "2027-03-01T23:59:30"},
                             error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->dataDir, "/tmp/x");
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->frames, 10);
  EXPECT_EQ(cl->seed, 42u);
  EXPECT_EQ(cl->settingsFile, "s.json");
  EXPECT_EQ(cl->scriptFile, "run.txt");
  EXPECT_EQ(cl->screenshotFile, "end.png");
  // Stops the test here if no time was read, since the next line dereferences it.
  ASSERT_TRUE(cl->clock);
  EXPECT_EQ(engine::WallClock::Format(*cl->clock), "2027-03-01T23:59:30");
  EXPECT_FALSE(ParseCommandLine({"--headless"}, error)->clock) << "no option, the system's time";
}

TEST(CommandLine, RejectsBadInputWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  // Numbers must match to their last character: "12x" fails despite its leading 12. 2027 is no
  // leap year, so its February 29 is well formed yet refused.
  const Case cases[] = {
      {{"--fast"}, "unknown option \"--fast\""},
      {{"--frames"}, "option --frames needs a number"},
      {{"--frames", "ten"}, "option --frames needs a positive number, got \"ten\""},
      {{"--frames", "0"}, "option --frames needs a positive number, got \"0\""},
      {{"--frames", "12x"}, "option --frames needs a positive number, got \"12x\""},
      {{"--seed", "-1"}, "option --seed needs a number from 0 to 4294967295, got \"-1\""},
      {{"--data-dir", ""}, "option --data-dir needs a folder"},
      {{"--script"}, "option --script needs a file"},
      {{"--screenshot", ""}, "option --screenshot needs a file"},
      {{"--clock"}, "option --clock needs a local time"},
      {{"--clock", "2027-02-29T10:00:00"},
       "option --clock needs a local time YYYY-MM-DDTHH:MM:SS, got \"2027-02-29T10:00:00\""},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so a message from the previous one cannot satisfy the comparison.
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, error)) << c.args[0];
    EXPECT_EQ(error, c.expected);
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace pl
