// The promoted-app list on its own: the count and list readers, merging by id with a version
// change forgetting the images, the stored form, and a replay of the fuzz corpus.
#include "services/promo/MoreGameList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/services/PromoChecks.h"

namespace pl {
namespace {

TEST(MoreGameListTest, CountIsOneWholeNumber) {
  struct Case {
    const char* text;
    std::optional<long long> count;
  };
  const Case cases[] = {{"5", 5}, {" 12\r\n", 12}, {"0", 0}, {"-3", -3}, {"", std::nullopt}, {"5 apps", std::nullopt},
                        {"0x10", std::nullopt}, {"[5]", std::nullopt}, {"99999999999999999999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(MoreGameList::ReadCount(c.text), c.count) << c.text;
}

TEST(MoreGameListTest, MergeUpdatesByIdAndANewVersionForgetsTheImages) {
  MoreGameList list;
  list.Load(R"({"target":[{"id":1,"pkg_name":"org.example.A","name":"A","game_group":1,"version":1,"bg_img_1":1,"img":1,"_ClickNum":2},
                          {"id":2,"pkg_name":"org.example.B","name":"B","game_group":1,"version":4,"img":1}]})");
  ASSERT_EQ(list.Size(), 2u);
  const auto remote = MoreGameList::ReadRemote(R"([{"id":1,"pkg_name":"org.example.A","name":"A2","game_group":3,"version":2},
      {"id":2,"pkg_name":"org.example.B","name":"B2","version":4},
      {"id":3,"pkg_name":"org.example.C","name":"C","version":1,"img":1,"_ClickNum":9},
      {"id":4,"pkg_name":"org.example.Installed"},
      {"id":5,"pkg_name":"x/../../y"}])");
  ASSERT_TRUE(remote);
  EXPECT_EQ(list.Merge(*remote, [](const std::string& pkg) { return pkg == "org.example.Installed"; }), 3);
  ASSERT_EQ(list.Size(), 3u);
  const MoreGame& a = list.At(0);
  EXPECT_EQ(a.name, "A2");
  EXPECT_EQ(a.game_group, 3);
  EXPECT_EQ(a.version, 2);
  EXPECT_EQ(a.img + a.bg_img_1 + a.bg_img_2, 0);
  EXPECT_EQ(a._ClickNum, 2);  // taps are the player's, kept
  EXPECT_EQ(list.At(1).name, "B2");
  EXPECT_EQ(list.At(1).img, 1);  // same version: the icon stays
  EXPECT_EQ(list.At(2).img, 0);  // the server's flags are not ours
  EXPECT_EQ(list.At(2)._ClickNum, 0);
  EXPECT_EQ(list.At(2).GetUrl(0), "3_s.png");
  EXPECT_EQ(list.At(2).GetUrl(1), "3_b1.png");
  EXPECT_EQ(list.At(2).GetUrl(2), "3_b2.png");

  // The stored form reads back the same; unreadable stored text starts empty.
  MoreGameList back;
  back.Load(list.ToJson());
  EXPECT_EQ(back.ToJson(), list.ToJson());
  EXPECT_EQ(list.ToJson().rfind("{\"target\":[{\"id\":1,\"pkg_name\":", 0), 0u);
  back.Load("{\"target\":[{\"id\":1,");
  EXPECT_EQ(back.Size(), 0u);
  std::vector<std::string> ready;
  for (const MoreGame* g : list.Ready("org.example.B", {})) ready.push_back(g->pkg_name);
  EXPECT_EQ(ready, std::vector<std::string>{});  // A lost its icon, B is this app, C has none yet
}

TEST(MoreGameListTest, CorpusKeepsItsProperties) {
  const std::filesystem::path dir = std::filesystem::path(PAIRLINK_ASSET_DIR) / ".." / "fuzz" / "corpus" / "promo";
  ASSERT_TRUE(std::filesystem::is_directory(dir));
  int files = 0, merged = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    int records = 0;
    EXPECT_EQ(fuzz::CheckPromoText(text.str(), &records), "") << entry.path();
    ++files;
    merged += records;
  }
  EXPECT_GT(files, 0);
  EXPECT_GT(merged, 0);
}

}  // namespace
}  // namespace pl
