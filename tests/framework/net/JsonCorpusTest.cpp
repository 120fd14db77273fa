// Replays the JSON fuzzer's seed corpus through the same checks.
#include <gtest/gtest.h>

#include "fuzz/framework/DataChecks.h"
#include "tests/framework/tables/CorpusFiles.h"

namespace pl {
namespace {

TEST(JsonCorpus, EveryFileKeepsTheJsonProperties) {
  const auto files = test::CorpusFiles("json");
  ASSERT_FALSE(files.empty());
  for (const auto& [name, text] : files) {
    int readAs = 0;
    EXPECT_EQ(fuzz::CheckJsonText(text, &readAs), "") << name;
    if (test::StartsWith(name, "valid-")) {
      EXPECT_GE(readAs, 1) << name;
    }
    if (test::StartsWith(name, "bad-") || name == "null.json") {
      EXPECT_EQ(readAs, 0) << name;
    }
  }
}

}  // namespace
}  // namespace pl
