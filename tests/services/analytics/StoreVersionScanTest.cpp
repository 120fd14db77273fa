// The store-page version scan, and a replay of the fuzz corpus.
#include "services/analytics/StoreVersionScan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/services/StorePageChecks.h"

namespace pl {
namespace {

// Feeds store-page text to ScanStoreVersion and checks the optional float it returns: a table of
// small pages first, then two pages of about 2 MB. Block builds the callback wrapper the scan
// looks for, so a case can join marked and unmarked blocks. The last test runs the corpus files
// through fuzz::CheckStorePage, which answers with empty text when a page is in order.
std::string Block(const std::string& inner) { return "AF_initDataCallback(" + inner + ")"; }

TEST(StoreVersionScanTest, Pages) {
  struct Case {
    const char* name;
    std::string page;
    std::optional<float> version;
  };
  // The version text stands before the marker in the same block; the case with the two swapped
  // expects no value.
  const std::string listing = R"({key: 'ds:5', data:[[["1.5"]],"包含廣告"]})";
  const Case cases[] = {
      {"listing", "<script>" + Block(listing) + ";</script>", 1.5f},
      {"marker in a later block", Block("{data:[1]}") + Block(R"({data:[[["12.34"]],"包含廣告"]})"), 12.34f},
      {"no marker", Block(R"({data:[[["2.0"]],"x"]})"), std::nullopt},
      {"marker but no version", Block(R"({data:"包含廣告",[["2.0"]]})"), std::nullopt},
      {"only the first marked block counts", Block(R"({"包含廣告"})") + Block(R"({[[["3.0"]],"包含廣告"})"), std::nullopt},
      {"version too large for a float", Block(R"({[[[")" + std::string(60, '9') + R"(.5"]],"包含廣告"})"), std::nullopt},
      {"no block", R"([[["1.5"]],"包含廣告")", std::nullopt},
      {"empty", "", std::nullopt},
      {"a block ends at its line", Block("{x\n") + R"([[["1.0"]],"包含廣告"})", std::nullopt},
      {"after an unclosed line", "AF_initDataCallback(AF_initDataCallback(\n" + Block(R"({[[["6.1"]],"包含廣告"})"), 6.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto v = ScanStoreVersion(c.page);
    // Stops the test on a mismatch, so below a found version also means that c.version holds one.
    ASSERT_EQ(v.has_value(), c.version.has_value());
    if (v) {
      EXPECT_FLOAT_EQ(*v, *c.version);
    }
  }
}

TEST(StoreVersionScanTest, LargePagesStayBounded) {
  // 2 MB of listing text with the version near its end.
  std::string page;
  page.reserve(2'200'000);
  while (page.size() < 2'000'000) page += "<div class=\"x\">lorem ipsum dolor sit amet</div>\n";
  page += "<script>" + Block(R"({key: 'ds:5', data:[[["7.25"]],"包含廣告"]})") + "</script>";
  const auto v = ScanStoreVersion(page);
  ASSERT_TRUE(v.has_value());
  EXPECT_FLOAT_EQ(*v, 7.25f);

  // Openings that never close on their line, with a closing bracket further on.
  std::string hostile;
  while (hostile.size() < 2'000'000) hostile += "AF_initDataCallback(包含廣告";
  EXPECT_FALSE(ScanStoreVersion(hostile).has_value());
  // The line break ends the unclosed openings, so the block on the next line is found and gives
  // 4.5.
  hostile += "\n" + Block(R"({[[["4.5"]],"包含廣告"})");
  const auto late = ScanStoreVersion(hostile);
  ASSERT_TRUE(late.has_value());
  EXPECT_FLOAT_EQ(*late, 4.5f);
}

TEST(StoreVersionScanTest, CorpusKeepsItsProperties) {
  const std::filesystem::path dir = std::filesystem::path(PAIRLINK_ASSET_DIR) / ".." / "fuzz" / "corpus" / "store_page";
  // Must hold before the loop, because directory_iterator throws on a missing folder.
  ASSERT_TRUE(std::filesystem::is_directory(dir));
  int files = 0, found = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    bool hit = false;
    EXPECT_EQ(fuzz::CheckStorePage(text.str(), &hit), "") << entry.path();
    ++files;
    found += hit ? 1 : 0;
  }
  // An empty folder would pass the loop without checking a page.
  EXPECT_GT(files, 0);
  EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace pl
