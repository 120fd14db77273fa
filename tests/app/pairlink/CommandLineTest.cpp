#include "app/pairlink/CommandLine.h"

#include <gtest/gtest.h>

namespace pl {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  std::string error;
  auto cl = ParseCommandLine({"--data-dir", "/tmp/x", "--headless", "--frames", "10", "--seed", "42",
                              "--settings", "s.json", "--script", "run.txt", "--screenshot", "end.png"},
                             error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->dataDir, "/tmp/x");
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->frames, 10);
  EXPECT_EQ(cl->seed, 42u);
  EXPECT_EQ(cl->settingsFile, "s.json");
  EXPECT_EQ(cl->scriptFile, "run.txt");
  EXPECT_EQ(cl->screenshotFile, "end.png");
}

TEST(CommandLine, RejectsBadInputWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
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
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, error)) << c.args[0];
    EXPECT_EQ(error, c.expected);
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace pl
