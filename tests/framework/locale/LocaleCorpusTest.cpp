// Replays the language-file fuzzer's seed corpus through the same checks.
#include <gtest/gtest.h>

#include "fuzz/framework/DataChecks.h"
#include "tests/framework/tables/CorpusFiles.h"

namespace pl {
namespace {

TEST(LocaleCorpus, EveryFileKeepsTheLanguageFileProperties) {
  const auto files = test::CorpusFiles("locale");
  ASSERT_FALSE(files.empty());
  for (const auto& [name, text] : files) {
    std::size_t entries = 0;
    EXPECT_EQ(fuzz::CheckLanguageText(text, &entries), "") << name;
    if (test::StartsWith(name, "valid-")) {
      EXPECT_GE(entries, 3u) << name;
    }
  }
}

}  // namespace
}  // namespace pl
