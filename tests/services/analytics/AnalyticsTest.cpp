// Analytics events as JSON lines in the data folder.
#include "services/analytics/AnalyticsModule.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "services/analytics/AnalyseUtils.h"
#include "services/bridge/SDKUtils.h"
#include "tests/services/ServicesTestSupport.h"

namespace pl {
namespace {

// Boot is called by each test, not by the fixture, so that a test can blank the sign key before
// the components start.
class AnalyticsTest : public ::testing::Test {
protected:
  void Boot() {
    h.Boot([](BootConfig& c) {
      c.modules.Set<AnalyticsModule>(ModuleSlot::Analytics);
      c.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<SDKUtils>(); });
      c.serviceComponents.push_back([](engine::GameObject& o) { o.AddComponent<AnalyseUtils>(); });
    });
  }
  void PostAll() {
    // The first three messages belong to the "umeng" SDK and the last two to "firebase".
    MsgBus::UmengLog("InCome", "shop");
    MsgBus::PostInt(MsgId::UmengLvEnter, 5);
    MsgBus::PostInt(MsgId::UmengLvFail, 5);
    MsgBus::PostRecord(MsgString3::Create(MsgId::FireLvSuccess, "level_end", "level", "5"));
    MsgBus::PostRecord(MsgString3::Create(MsgId::FirebaseLog, "share", "from", "main"));
  }
  // Reads the file from disk on each call, so a test sees just what has really been written.
  std::string FileText() {
    std::ifstream in(AnalyseUtils::Instance()->FilePath(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<nlohmann::json> Lines() {
    std::vector<nlohmann::json> out;
    std::istringstream in(FileText());
    for (std::string line; std::getline(in, line);) {
      // The non-throwing parse turns a broken line into a value that is no object, so the check
      // below can print that line.
      auto j = nlohmann::json::parse(line, nullptr, false);
      EXPECT_TRUE(j.is_object()) << line;
      EXPECT_TRUE(j["ts"].is_number_integer());
      out.push_back(std::move(j));
    }
    return out;
  }
  // Leaves out `ts`, which changes from run to run. dump() writes the keys in sorted order, so the
  // texts can be compared as they are.
  static std::string Brief(const nlohmann::json& j) { return j["sdk"].get<std::string>() + " " + j["event"].get<std::string>() + " " + j["params"].dump(); }

  test::ServicesHarness h;
};

TEST_F(AnalyticsTest, EventsOfBothSdksAreWrittenAsJsonLinesWithoutTheKey) {
  Boot();
  PostAll();
  std::vector<std::string> got;
  for (const auto& j : Lines()) got.push_back(Brief(j));
  // Compares the order as well: the start event comes before the posts. The level posted as the
  // number 5 is written as the text "5", and level_end gains an lv_status of 1.
  EXPECT_EQ(got, (std::vector<std::string>{
                     R"(umeng start {"channel":"desktop"})",
                     R"(umeng InCome {"label":"shop"})",
                     R"(umeng level_start {"level":"5"})",
                     R"(umeng level_fail {"level":"5"})",
                     R"(firebase level_end {"level":"5","lv_status":1})",
                     R"(firebase share {"from":"main"})",
                 }));
  const std::string key = Settings::Current().GetString("analyticsSignKey");
  // Looks for a piece from inside the key, so a line holding the key without its ends is found
  // too.
  EXPECT_EQ(FileText().find(key.substr(2, 24)), std::string::npos);
}

TEST_F(AnalyticsTest, WithoutASignTheFirstSdkStaysUnstarted) {
  Settings::Current().Set("analyticsSignKey", "");
  Boot();
  PostAll();
  std::vector<std::string> got;
  for (const auto& j : Lines()) got.push_back(j["sdk"].get<std::string>() + " " + j["event"].get<std::string>());
  EXPECT_FALSE(AnalyseUtils::Instance()->Started());
  // Without the key neither the start event nor the three posts of the first SDK leave a line,
  // while the second SDK writes as before.
  EXPECT_EQ(got, (std::vector<std::string>{"firebase level_end", "firebase share"}));
}

}  // namespace
}  // namespace pl
