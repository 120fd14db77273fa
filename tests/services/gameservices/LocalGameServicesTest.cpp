// The local game-services platform and the UserSDK over it.
#include "services/gameservices/LocalUserSDK.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "services/gameservices/GameServicesModule.h"
#include "services/gameservices/LeaderboardModule.h"
#include "services/gameservices/MsgPhbInfo.h"
#include "tests/services/ServicesTestSupport.h"

namespace pl {
namespace {

// Checks the local leaderboards and achievements in two ways: through a booted game, where bus
// messages and UserSDK calls reach the platform, and through a LocalGameServices built directly on
// a data file. Boot registers both modules and must run Phase2 before UserSDK::Current() can be
// used. Reports end up in gameservices.json, so a second platform on that file shows what was
// really saved. A platform built directly has to be activated before use and pumped before page
// answers arrive.
class LocalGameServicesTest : public ::testing::Test {
protected:
  LocalUserSDK& Sdk() { return *dynamic_cast<LocalUserSDK*>(UserSDK::Current()); }
  void Boot() {
    h.Boot([](BootConfig& c) {
      c.modules.Set<LeaderboardModule>(ModuleSlot::Leaderboard);
      c.modules.Set<GameServicesModule>(ModuleSlot::GameServices);
    });
    h.Phase2();
    ASSERT_NE(UserSDK::Current(), nullptr);
  }
  std::string DataFile() const { return h.app.dir.File("gameservices.json"); }

  // Steps of 0.1 s leave room to stop on either side of the two-second silent sign-in.
  test::ServicesHarness h{0.1};
};

TEST_F(LocalGameServicesTest, SilentSignInAfterTwoSecondsAndNoSecondSignInWhileOneRuns) {
  Boot();
  // 1.8 s is just short of the two seconds; the 0.4 s below brings it to 2.2 s.
  h.RunSeconds(1.8);
  EXPECT_FALSE(Sdk().Status());
  EXPECT_TRUE(Sdk().GetID().empty());
  h.RunSeconds(0.4);
  EXPECT_TRUE(Sdk().Status());
  EXPECT_EQ(Sdk().GetName(), "Player");
  // rfind from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(Sdk().GetID().rfind("local-", 0), 0u);

  Sdk().SignOut();
  std::vector<std::string> calls;
  Sdk().Login_Zhudong([&](bool ok) { calls.push_back(ok ? "first:true" : "first:false"); });
  // Asked while the first sign-in is still running: this callback is dropped, not queued, so
  // "second" never appears in the list.
  Sdk().Login_JinMo([&](bool ok) { calls.push_back(ok ? "second:true" : "second:false"); });
  h.Frames(2);
  EXPECT_EQ(calls, std::vector<std::string>{"first:true"});
  EXPECT_TRUE(Sdk().Platform().PopupGravityTop());
  Sdk().Login_JinMo([&](bool ok) { calls.push_back(ok ? "third:true" : "third:false"); });  // already signed in
  // No frame has run since the call, so a signed-in player is answered at once.
  EXPECT_EQ(calls.back(), "third:true");
}

TEST_F(LocalGameServicesTest, OfflineSignInFailsAndReportsAreDropped) {
  // Set before Boot so that the silent sign-in during start-up is offline as well.
  Settings::Current().Set("gameServicesOffline", "true");
  Boot();
  // Result starts as true, so a false at the end can only have come from the callback.
  bool answered = false, result = true;
  Sdk().Login_Zhudong([&](bool ok) {
    answered = true;
    result = ok;
  });
  h.RunSeconds(3);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(result);
  MsgBus::PostStringLong(MsgId::ReportScore, Settings::Current().GetString("leaderboardKuv"), 12);
  Sdk().SetAchievement("ach", 100.0);
  // Scores and achievements reported without a sign-in leave no trace, not even in memory.
  EXPECT_TRUE(Sdk().Platform().Boards().empty());
  EXPECT_TRUE(Sdk().Platform().Achievements().empty());
}

TEST_F(LocalGameServicesTest, ScoresAndAchievementsPersistBestFirstAndAtomically) {
  Boot();
  // Waits past the silent sign-in, because reports made before it would be dropped.
  h.RunSeconds(2.5);
  ASSERT_TRUE(Sdk().Status());
  const std::string kuv = Settings::Current().GetString("leaderboardKuv");
  MsgBus::PostStringLong(MsgId::ReportScore, kuv, 12);
  MsgBus::PostStringLong(MsgId::ReportScore, kuv, 7);  // lower: the best stays
  MsgBus::PostStringLong(MsgId::ReportScore, "unknown board", 99);
  Sdk().SetAchievement("ach", 40.0);
  // Progress keeps its highest value, so 40 stays. Steps add up instead: 2 and then 3 give 5.
  Sdk().SetAchievement("ach", 20.0);
  Sdk().SetAchievementStep("steps", 2);
  Sdk().SetAchievementStep("steps", 3);
  // The temporary file must be gone once a write is complete.
  EXPECT_FALSE(std::filesystem::exists(DataFile() + ".tmp"));

  // A fresh platform on the same file can know only what was written to disk, including the
  // player's id.
  LocalGameServices reread(DataFile());
  reread.Activate();
  ASSERT_EQ(reread.Boards().count(kuv), 1u);
  ASSERT_EQ(reread.Boards().at(kuv).size(), 1u);
  EXPECT_EQ(reread.Boards().at(kuv)[0].value, 12);
  EXPECT_EQ(reread.Boards().count("unknown board"), 0u);
  EXPECT_DOUBLE_EQ(reread.Achievements().at("ach").progress, 40.0);
  EXPECT_EQ(reread.Achievements().at("steps").steps, 5);
  EXPECT_EQ(reread.UserId(), Sdk().GetID());
}

TEST_F(LocalGameServicesTest, PagesAroundThePlayerWithTokensForMore) {
  {
    // The inner scope closes the stream, so the whole text is on disk before the platform reads
    // it.
    std::ofstream out(DataFile());
    out << R"({"player":{"id":"me","name":"Me"},"leaderboards":{"b":[)";
    // Writes scores 10 to 400 in rising order, so the platform has to sort them itself. The "bad"
    // entry added after the player has none of the expected fields and must not disturb the ranks.
    for (int i = 1; i <= 40; ++i) out << (i > 1 ? "," : "") << R"({"id":"p)" << i << R"(","name":"P","score":)" << i * 10 << R"(,"time":0})";
    out << R"(,{"id":"me","name":"Me","score":155,"time":0},{"bad":1}]}})";
  }
  LocalGameServices platform(DataFile());
  platform.SetClock([] { return std::int64_t{1000}; });
  platform.Activate();
  std::optional<LeaderboardPage> page;
  platform.LoadScores("b", LeaderboardStart::PlayerCentered, LeaderboardTimeSpan::AllTime, 10,
                      [&](const std::optional<LeaderboardPage>& p) { page = p; });
  EXPECT_FALSE(page.has_value());  // answered at the next pump
  platform.Pump();
  ASSERT_TRUE(page && page->player);
  // The scores 160 to 400 in steps of 10 are the 25 above 155.
  EXPECT_EQ(page->player->rank, 26);  // 25 players above 155
  ASSERT_EQ(page->scores.size(), 10u);
  // Ten rows around rank 26 run from 21 to 30. Rank 1 holds 400 and each rank below it 10 less, so
  // rank 21 holds 200.
  EXPECT_EQ(page->scores.front().rank, 21);
  EXPECT_EQ(page->scores.front().value, 200);
  ASSERT_FALSE(page->prevPageToken.empty());

  std::optional<LeaderboardPage> more;
  platform.LoadMore(page->prevPageToken, 25, [&](const std::optional<LeaderboardPage>& p) { more = p; });
  platform.LoadMore("not a token", 25, [&](const std::optional<LeaderboardPage>& p) { EXPECT_FALSE(p); });
  platform.Pump();
  ASSERT_TRUE(more);
  // 25 rows are asked for, but only ranks 1 to 20 lie before the page. With the top reached, no
  // token for earlier rows is left.
  ASSERT_EQ(more->scores.size(), 20u);
  EXPECT_EQ(more->scores.front().rank, 1);
  EXPECT_EQ(more->scores.back().rank, 20);
  EXPECT_TRUE(more->prevPageToken.empty());

  std::optional<LeaderboardPage> daily;
  // The entries carry time 0, so they are now 173,800 seconds old, beyond the 86,400 of one day.
  platform.SetClock([] { return std::int64_t{1000} + 2 * 24 * 3600; });
  platform.LoadScores("b", LeaderboardStart::TopScores, LeaderboardTimeSpan::Daily, 10,
                      [&](const std::optional<LeaderboardPage>& p) { daily = p; });
  platform.Pump();
  ASSERT_TRUE(daily);
  EXPECT_TRUE(daily->scores.empty());  // every score is two days old
}

TEST_F(LocalGameServicesTest, AFileThatDoesNotReadIsKeptAsideAndTheServiceStartsEmpty) {
  {
    std::ofstream out(DataFile());
    out << "{ not json";
  }
  // Has to exist before Activate, where the file is read and the error is logged.
  engine::test::LogCapture log;
  LocalGameServices platform(DataFile());
  platform.Activate();
  EXPECT_TRUE(platform.Boards().empty());
  EXPECT_TRUE(std::filesystem::exists(DataFile() + ".corrupt"));
  EXPECT_TRUE(std::filesystem::exists(DataFile()));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "游戏服务数据无法读取"));
}

TEST_F(LocalGameServicesTest, PhbInfoAnswersTheScopeAndKeepsAnAcceptingCallback) {
  Boot();
  const std::string els = Settings::Current().GetString("leaderboardEls");
  std::vector<int> spans;
  auto cb = [&](LeaderboardTimeSpan span, const LeaderboardEntry* own, const std::vector<LeaderboardEntry>& entries) {
    spans.push_back(static_cast<int>(span));
    EXPECT_EQ(own, nullptr);
    EXPECT_TRUE(entries.empty());
    // Returning true accepts the answer, and the book then keeps the callback for that scope, as
    // the last check shows.
    return true;
  };
  for (int scope : {0, 1, 2, 3}) MsgBus::PostRecord(MsgPhbInfo::Create(MsgId::GetPhbInfo, els, scope, cb));
  MsgBus::PostRecord(MsgPhbInfo::Create(MsgId::GetPhbInfo, "unknown", 0, cb));
  // Five requests give three answers: one of the four scopes has no time span, and the unknown
  // board is not answered at all. No frame runs in between, so the answers come during the post.
  EXPECT_EQ(spans, (std::vector<int>{1, 2, 3}));
  auto* module = MainScript::iinst->Hub()->Find<LeaderboardModule>();
  ASSERT_NE(module, nullptr);
  EXPECT_TRUE(static_cast<bool>(module->Book().Find(els)->Scope(2).lastCallback));
}

}  // namespace
}  // namespace pl
