// Replays the table fuzzer's seed corpus through the same checks, built with the usual compiler.
#include <gtest/gtest.h>

#include "fuzz/framework/DataChecks.h"
#include "tests/framework/tables/CorpusFiles.h"

namespace pl {
namespace {

TEST(TableCorpus, EveryFileKeepsTheTableProperties) {
  const auto files = test::CorpusFiles("tables");
  ASSERT_FALSE(files.empty());
  for (const auto& [name, text] : files) {
    bool loaded = false;
    EXPECT_EQ(fuzz::CheckTableText(text, &loaded), "") << name;
    // "valid-" seeds are real-looking tables: every row type gets rows; "bad-" ones get none.
    if (test::StartsWith(name, "valid-")) {
      EXPECT_TRUE(loaded) << name;
    }
    if (test::StartsWith(name, "bad-") || test::StartsWith(name, "too-few")) {
      EXPECT_FALSE(loaded) << name;
    }
  }
}

}  // namespace
}  // namespace pl
