// Replays the package XML fuzz corpus through the fuzz entry point with the normal compiler,
// so every seed (and every crash input added to the corpus) stays a regression test.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

TEST(PackageXmlFuzzReplay, EveryCorpusFileRunsCleanly) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(UI_FUZZ_CORPUS_DIR)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SCOPED_TRACE(entry.path().string());
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    ++files;
  }
  EXPECT_GE(files, 5) << "the seed corpus is missing";
  // Edge inputs: empty, and a lone byte.
  EXPECT_EQ(LLVMFuzzerTestOneInput(nullptr, 0), 0);
  const std::uint8_t lt = '<';
  EXPECT_EQ(LLVMFuzzerTestOneInput(&lt, 1), 0);
}

}  // namespace
