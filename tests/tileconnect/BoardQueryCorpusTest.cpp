// Replays the kuvboard fuzzer's seed corpus through the same checks, with the usual compiler.
#include <gtest/gtest.h>

#include "fuzz/tileconnect/BoardQueryChecks.h"
#include "tests/framework/tables/CorpusFiles.h"

namespace pl {
namespace {

TEST(BoardQueryCorpus, EverySessionKeepsTheProperties) {
  const auto files = test::CorpusFiles("kuvboard");
  ASSERT_FALSE(files.empty());
  for (const auto& [name, text] : files) EXPECT_EQ(fuzz::CheckBoardSession(text), "") << name;
}

}  // namespace
}  // namespace pl
