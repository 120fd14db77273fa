// Following the live rank, against a platform stand-in with a fixed page.
#include "services/gameservices/RankTracker.h"

#include <gtest/gtest.h>

#include "services/gameservices/LeaderboardModule.h"
#include "services/gameservices/UserSDK.h"
#include "tests/services/ServicesTestSupport.h"

namespace pl {
namespace {

// Signed in; answers page requests at once with the page it holds.
class FakeUserSDK : public UserSDK {
public:
  void Login_JinMo(Action a) override {
    if (a) a(true);
  }
  void LoadScores(const std::string& id, LeaderboardStart start, LeaderboardTimeSpan span, ScoresCallback cb) override {
    // Written as id, start and span with the enums as numbers, so "board|2|3" shows exactly what
    // was asked for.
    loads.push_back(id + "|" + std::to_string(static_cast<int>(start)) + "|" + std::to_string(static_cast<int>(span)));
    // Calls back before returning, so the tests see the result without running a frame.
    cb(page);
  }
  void LoadUsers(const std::vector<std::string>& ids, UsersCallback cb) override {
    std::vector<UserProfile> users;
    // The name is made from the id, so a test can tell that the tracker looked up the right
    // player.
    for (const auto& id : ids) users.push_back({id, "name of " + id, ""});
    cb(users);
  }
  void LoadMore(const std::string& token, int rows, ScoresCallback cb) override {
    loads.push_back("more|" + token + "|" + std::to_string(rows));
    cb(page);
  }
  std::optional<LeaderboardPage> page;
  std::vector<std::string> loads;
};

// Entries best first: 500 (rank 3), 400 (4), 300 (5); the player holds 200 at rank 6.
LeaderboardPage PageAroundPlayer(int playerRank = 6) {
  LeaderboardPage p;
  p.id = "board";
  // The order matters, since the tracker's index counts into this list: 2 is the entry nearest
  // above the player and 0 the best one known.
  p.scores = {{"a", 500, 3}, {"b", 400, 4}, {"c", 300, 5}};
  p.player = LeaderboardEntry{"me", 200, playerRank};
  p.prevPageToken = "prev-token";
  return p;
}

class RankTrackerTest : public ::testing::Test {
protected:
  void SetUp() override {
    MsgBus* bus = MsgBus::Instance();
    // A bus left over from elsewhere would mix its messages with those recorded here.
    ASSERT_EQ(bus, nullptr);
    // The bus comes before the probe that listens on it. As members they are destroyed in reverse,
    // so the probe goes first.
    bus_ = std::make_unique<MsgBus>();
    recorder_ = std::make_unique<test::PostProbe>();
    test::ListenToServices(*recorder_);
    recorder_->OnCreate();
    recorder_->InitMgr();
    // The game object owns the component; the pointer is kept only to change the page and read the
    // loads.
    sdk = &h.app.app->CreateObject("GameServices").AddComponent<FakeUserSDK>();
    sdk->page = PageAroundPlayer();
  }
  void GameSeconds(double s) { h.RunSeconds(s); }

  test::ServicesHarness h{0.25};
  std::unique_ptr<MsgBus> bus_;
  std::unique_ptr<test::PostProbe> recorder_;
  FakeUserSDK* sdk = nullptr;
  RankTracker tracker;
};

TEST_F(RankTrackerTest, BeginFindsTheNearestEntryAtOrAboveThePlayer) {
  tracker.Begin("board");
  EXPECT_EQ(sdk->loads, std::vector<std::string>{"board|2|3"});
  EXPECT_EQ(tracker.NextIndex(), 2);
  // The rank is that of the next better entry plus one: 300 is at rank 5, which gives 6.
  EXPECT_EQ(tracker.Rank(), 6);
  EXPECT_EQ(tracker.MyRank(), 6);
  EXPECT_EQ(tracker.PreScore(), 300);
  EXPECT_EQ(tracker.PlayerName(), "name of me");
  tracker.Begin("board");  // same board, player known: nothing
  EXPECT_EQ(sdk->loads.size(), 1u);
}

TEST_F(RankTrackerTest, OvertakingTipsAtMostOncePerTwentySeconds) {
  tracker.Begin("board");
  // Gets past the twenty-second gap first, so that a missing tip below can only be due to the
  // equal score.
  GameSeconds(21);
  tracker.Compare(300);  // equal to the next better score: no overtaking
  EXPECT_EQ(tracker.NextIndex(), 2);
  EXPECT_TRUE(recorder_->posted.empty());

  // One point above 300 moves the index from 2 to 1. The tip carries 5, the rank of the entry just
  // passed, and the next target is 400 at rank 4.
  tracker.Compare(301);
  EXPECT_EQ(tracker.NextIndex(), 1);
  EXPECT_EQ(recorder_->Lines(), std::vector<std::string>{"ShowScoreTip 5"});
  EXPECT_EQ(tracker.Rank(), 5);
  EXPECT_EQ(tracker.PreScore(), 400);

  GameSeconds(5);
  tracker.Compare(450);  // within 20 s: the index moves, no tip
  EXPECT_EQ(tracker.NextIndex(), 0);
  EXPECT_EQ(recorder_->posted.size(), 1u);

  // With the 5 s before, this is 25 s since the last tip, so the next overtaking may show one
  // again.
  GameSeconds(20);
  tracker.Compare(501);
  // -1 means that no better entry is left in the list.
  EXPECT_EQ(tracker.NextIndex(), -1);
  EXPECT_EQ(recorder_->Lines(), (std::vector<std::string>{"ShowScoreTip 5", "ShowScoreTip 3"}));
  EXPECT_EQ(tracker.Rank(), 6);  // no better entry known: the player's own rank
  EXPECT_EQ(tracker.PreScore(), 0);
}

TEST_F(RankTrackerTest, RefreshLoadsBetterEntriesUnlessThePlayerIsFirst) {
  tracker.Begin("board");
  tracker.Refresh();  // an entry above is still known
  EXPECT_EQ(sdk->loads.size(), 1u);
  // Passes all three known entries, which is what lets the next Refresh ask for more.
  tracker.Compare(1000);
  tracker.Refresh();
  EXPECT_EQ(sdk->loads.back(), "more|prev-token|25");

  RankTracker leader;
  // The page still has its previous-page token, so it is rank 1 that must hold Refresh back, not a
  // missing token.
  sdk->page = PageAroundPlayer(1);
  sdk->page->scores.clear();
  leader.Begin("other");
  leader.Refresh();
  EXPECT_EQ(sdk->loads.back(), "other|2|3");
}

TEST_F(RankTrackerTest, TheModuleAnswersZeroBeforeTheFirstFollow) {
  LeaderboardModule module;
  module.OnCreate();
  module.InitMgr();
  for (MsgId id : {MsgId::GetRank, MsgId::GetMyRank, MsgId::GetPreScore}) {
    IMsgResult* r = MsgBus::PostNil(id);
    // Even with no board followed there must be a result object, holding zero, for callers to
    // read.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->AsLong(), 0);
  }
  // Without a board there is nothing to compare with, so even a high score gives no tip.
  MsgBus::PostInt(MsgId::CompareScore, 900);
  EXPECT_TRUE(recorder_->posted.empty());
  MsgBus::PostString(MsgId::BeginRealTimePhb, "board");
  // The same page as in the tracker tests gives the same numbers through the bus: rank 6 and next
  // score 300.
  EXPECT_EQ(MsgBus::PostNil(MsgId::GetRank)->AsLong(), 6);
  EXPECT_EQ(MsgBus::PostNil(MsgId::GetPreScore)->AsLong(), 300);
}

}  // namespace
}  // namespace pl
