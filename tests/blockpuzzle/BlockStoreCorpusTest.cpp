// Replays the block store fuzzer's seed corpus through the same checks, with the usual compiler.
#include <gtest/gtest.h>

#include "fuzz/blockpuzzle/StoredValueChecks.h"
#include "tests/framework/tables/CorpusFiles.h"

namespace pl {
namespace {

TEST(BlockStoreCorpus, EveryStoredTextKeepsTheProperties) {
  const auto files = test::CorpusFiles("block_store");
  ASSERT_FALSE(files.empty());
  for (const auto& [name, text] : files) EXPECT_EQ(fuzz::CheckStoredValues(text), "") << name;
}

}  // namespace
}  // namespace pl
