#include <gtest/gtest.h>

#include <sstream>

#include "app/querytool/QueryLoop.h"

namespace pl {
namespace {

// Each command answers its own lines only, a blank line is a command too, the last line needs
// no newline, and what the query holds at the end comes after every command's answer.
TEST(QueryLoopTest, AnswersEachLineThenTheFinish) {
  std::istringstream in("board 2 1\n\nlink 1 1 2 1");
  std::ostringstream out;
  int commands = 0;
  RunQueryLoop(
      in, out,
      [&commands](std::string_view line, QueryLines& lines) {
        ++commands;
        lines.push_back(std::to_string(commands) + ":" + std::string(line));
        if (commands == 1) lines.push_back("ok");
      },
      [](QueryLines& lines) {
        EXPECT_TRUE(lines.empty());
        lines.push_back("end");
      });
  EXPECT_EQ(out.str(), "1:board 2 1\nok\n2:\n3:link 1 1 2 1\nend\n");
}

TEST(QueryLoopTest, AnArgumentGetsTheUsageAndNoLoop) {
  char program[] = "kuvboard";
  char extra[] = "--help";
  char* argv[] = {program, extra, nullptr};
  bool ran = false;
  testing::internal::CaptureStderr();
  const int rc = RunQueryTool(
      2, argv, "  anymove\n", [&ran](std::string_view, QueryLines&) { ran = true; },
      [&ran](QueryLines&) { ran = true; });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "usage: kuvboard < commands\n  anymove\n");
  EXPECT_EQ(rc, 2);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace pl
