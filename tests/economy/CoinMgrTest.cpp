// The coin balance: spending and earning through the bus, what is reported with each change,
// the saturated ends, storage across runs, and the windows' view of the balance.
#include <gtest/gtest.h>

#include <limits>

#include "economy/FreeCoinsWnd.h"
#include "economy/ShopWnd.h"
#include "economy/TaskType.h"
#include "framework/bus/MsgResults.h"
#include "framework/time/DateUtil.h"
#include "tests/economy/EconomyWorld.h"
#include "ui/GButton.h"

namespace pl {
namespace {

// Gives -1 when nobody answers, which keeps a missing answer apart from a refusal, 0.
int Post(MsgId id, int value) {
  IMsgResult* r = MsgBus::PostInt(id, value);
  return r ? r->AsInt() : -1;
}

// The world starts with 100 coins. Spending 30 and then 70 takes the balance to 70 and 0, and each
// accepted change sends one RefashCoin with the new balance and one CompleteTask.
TEST(CoinMgrTest, SpendingAndEarningFollowTheBalance) {
  test::EconomyWorld w;
  EXPECT_EQ(MsgBus::GetCoin(), 100);

  EXPECT_EQ(Post(MsgId::UseCoin, 30), 1);
  EXPECT_EQ(MsgBus::GetCoin(), 70);
  ASSERT_EQ(w.probe->Ints(MsgId::RefashCoin), std::vector<int>{70});
  ASSERT_EQ(w.probe->Count(MsgId::CompleteTask), 1);
  // The three numbers of a task report are the task type, the amount of the change and a 1. The
  // amount is what was spent, not what is left.
  EXPECT_EQ(w.probe->Of(MsgId::CompleteTask)[0].ints[0], static_cast<int>(TaskType::LJ_UseCoin));
  EXPECT_EQ(w.probe->Of(MsgId::CompleteTask)[0].ints[1], 30);
  EXPECT_EQ(w.probe->Of(MsgId::CompleteTask)[0].ints[2], 1);

  EXPECT_EQ(Post(MsgId::UseCoin, 70), 1);  // exactly the balance
  EXPECT_EQ(MsgBus::GetCoin(), 0);
  EXPECT_EQ(Post(MsgId::UseCoin, 1), 0);  // refused: nothing changes, nothing is told
  // A negative price must be refused, because subtracting it would add coins: 0 - (-50) = 50.
  EXPECT_EQ(Post(MsgId::UseCoin, -50), 0);
  EXPECT_EQ(MsgBus::GetCoin(), 0);
  EXPECT_EQ(w.probe->Ints(MsgId::RefashCoin), (std::vector<int>{70, 0}));
  // Two reports for two accepted payments; the two refusals added none.
  EXPECT_EQ(w.probe->Count(MsgId::CompleteTask), 2);

  EXPECT_EQ(Post(MsgId::InCome, 0), 1);  // still stored, told and reported
  EXPECT_EQ(w.probe->Ints(MsgId::RefashCoin).back(), 0);
  ASSERT_EQ(w.probe->Count(MsgId::CompleteTask), 3);
  EXPECT_EQ(w.probe->Of(MsgId::CompleteTask)[2].ints[0], static_cast<int>(TaskType::Daily_GetCoin));
  EXPECT_EQ(w.probe->Of(MsgId::CompleteTask)[2].ints[1], 0);
  EXPECT_EQ(w.probe->Of(MsgId::CompleteTask)[2].ints[2], 1);
  EXPECT_EQ(Post(MsgId::InCome, 250), 1);
  EXPECT_EQ(MsgBus::GetCoin(), 250);
}

// The sum is held between 0 and the largest int, and income may be negative. It has to be worked
// out so that it cannot overflow on the way.
TEST(CoinMgrTest, TheBalanceNeitherWrapsNorGoesNegative) {
  struct Case {
    int start;
    int income;
    int expected;
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  // Traced: 100 - 500 = -400 becomes 0; kMax - 5 + 10 is 5 past the range and stays at kMax; kMax
  // plus the smallest int is -1, which becomes 0.
  const Case cases[] = {
      {100, -30, 70},
      {100, -500, 0},
      {kMax - 5, 10, kMax},
      {kMax, std::numeric_limits<int>::min(), 0},
  };
  for (const Case& c : cases) {
    test::EconomyWorld w;
    // A new world holds 100 coins, so the difference brings it to the start value; for a start of
    // 100 this posts 0.
    Post(MsgId::InCome, c.start - 100);
    ASSERT_EQ(MsgBus::GetCoin(), c.start);
    // The answer is 1 even when the result was cut off at either end.
    EXPECT_EQ(Post(MsgId::InCome, c.income), 1);
    EXPECT_EQ(MsgBus::GetCoin(), c.expected) << c.start << " + " << c.income;
  }
}

TEST(CoinMgrTest, BalanceAndFirstLoginSurviveANewRun) {
  engine::test::TempDir dir;
  const std::string file = dir.path() + "/prefs.sqlite";
  {
    // The inner scope ends the first run before the second world opens the same file.
    test::EconomyWorld w(file);
    EXPECT_EQ(MsgBus::PostNil(MsgId::GetFirstLoginDay)->AsInt(), DateUtil::Now().dayOfYear);
    EXPECT_EQ(w.t.app->prefs().GetInt("FirstLoginGame", -1), DateUtil::Now().dayOfYear);
    Post(MsgId::UseCoin, 30);
    Post(MsgId::InCome, 5);
    // Written with "now": the next frame puts it in the engine store, not a second later.
    w.Frames(1);
    // 100 - 30 + 5 = 75, read from the engine store itself and not from the manager.
    EXPECT_EQ(w.t.app->prefs().GetInt("RXCoin", -1), 75);
  }
  test::EconomyWorld again(file);
  EXPECT_EQ(MsgBus::GetCoin(), 75);
  // The day is reported only in the run that stored it; a later run answers 0, even on the same
  // day.
  EXPECT_EQ(MsgBus::PostNil(MsgId::GetFirstLoginDay)->AsInt(), 0);
  EXPECT_TRUE(CoinMgr::IsFirstLoginWindowOver());
}

// Whole hours are compared, and the distance counts both ways: 12 and 8 are 2 away from 10 and
// still inside, 13 and 7 are 3 away and outside. Another day is outside whatever the hour.
TEST(CoinMgrTest, FirstLoginWindowLastsTwoHoursOnItsDay) {
  test::EconomyWorld w;
  CoinMgr::FirstLoginDay = 100;
  CoinMgr::FirstLoginHour = 10;
  EXPECT_FALSE(CoinMgr::IsFirstLoginWindowOver(100, 10));
  EXPECT_FALSE(CoinMgr::IsFirstLoginWindowOver(100, 12));
  EXPECT_FALSE(CoinMgr::IsFirstLoginWindowOver(100, 8));
  EXPECT_TRUE(CoinMgr::IsFirstLoginWindowOver(100, 13));
  EXPECT_TRUE(CoinMgr::IsFirstLoginWindowOver(100, 7));
  EXPECT_TRUE(CoinMgr::IsFirstLoginWindowOver(101, 10));
}

TEST(CoinMgrTest, RefashCoinReachesTheOpenWindows) {
  test::EconomyWorld w;
  MsgBus::PostNil(MsgId::OpenFreeCoins);
  MsgBus::PostNil(MsgId::OpenShop);
  w.Frames(2);
  // The buttons are fetched once, after both windows are open; the same pointers are then read
  // after each change.
  ui::GButton* freeCounter = w.coins->FreeCoinsWindow()->CoinButton();
  ui::GButton* shopCounter = w.coins->Shop()->CoinButton();
  ASSERT_NE(freeCounter, nullptr);
  ASSERT_NE(shopCounter, nullptr);
  EXPECT_EQ(freeCounter->Text(), "100");
  Post(MsgId::InCome, 25);
  // No frame runs between the post and this check, so the counters must be updated within the
  // post: 100 + 25 = 125, and later 125 - 120 = 5.
  EXPECT_EQ(freeCounter->Text(), "125");
  EXPECT_EQ(shopCounter->Text(), "125");
  Post(MsgId::UseCoin, 120);
  EXPECT_EQ(shopCounter->Text(), "5");
}

TEST(CoinMgrTest, OpendShopWhileEitherCoinWindowIsAlive) {
  test::EconomyWorld w;
  auto opend = [] { return MsgBus::PostNil(MsgId::OpendShop)->AsBool(); };
  EXPECT_FALSE(opend());
  MsgBus::PostNil(MsgId::OpenFreeCoins);
  EXPECT_TRUE(opend());  // only the free-coins window
  MsgBus::PostInt(MsgId::OpenShop, 1);
  EXPECT_TRUE(opend());
  // Hiding and closing differ: a hidden shop stays created and can be asked for, while a closed
  // one is dropped at once and Shop() gives null.
  MsgBus::PostNil(MsgId::HideShop);
  EXPECT_FALSE(w.coins->Shop()->IsShowing());
  EXPECT_TRUE(w.coins->Shop()->IsCreated());
  MsgBus::PostNil(MsgId::CloseShop);
  EXPECT_EQ(w.coins->Shop(), nullptr);
  // Time for the shop's closing to finish, so that the answer below can come only from the
  // free-coins window.
  w.Seconds(1);
  EXPECT_TRUE(opend());  // the free-coins window is still there
  w.coins->FreeCoinsWindow()->Close();
  w.Seconds(1);
  EXPECT_FALSE(opend());
}

TEST(CoinMgrTest, OtherMessagesAnswerAsTheirTableSays) {
  test::EconomyWorld w;
  EXPECT_EQ(MsgBus::PostNil(MsgId::OpenShowCoin)->AsInt(), 1);
  EXPECT_EQ(MsgBus::PostNil(MsgId::OpenSignWnd)->AsInt(), 1);
  // These give no result object at all, so a caller must test for null before reading a value.
  // CloseShop and HideShop are posted here with no shop open.
  for (MsgId id : {MsgId::OpenSign3Wnd, MsgId::OpenOnlineRewardWnd, MsgId::OpenOnlineInAppWnd, MsgId::OpenSpinWnd,
                   MsgId::OpenStarWnd, MsgId::CloseShop, MsgId::HideShop})
    EXPECT_EQ(MsgBus::PostNil(id), nullptr) << MsgIdName(id);
  EXPECT_EQ(CoinMgr::FreeCoinsAmount(), 110);
}

// The star window comes from the game through a factory: made on the first OpenStarWnd and
// kept for the next; without a factory the message is only logged.
TEST(CoinMgrTest, OpenStarWndOpensTheWindowTheFactoryMadeOnce) {
  test::EconomyWorld w;
  {
    // The capture has its own scope, so it covers just the message posted without a factory.
    engine::test::LogCapture log;
    MsgBus::PostNil(MsgId::OpenStarWnd);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "窗口未提供：StarWnd"));
    EXPECT_EQ(w.coins->StarWindow(), nullptr);
  }
  int made = 0;
  w.coins->SetStarWndFactory([&made]() -> std::unique_ptr<BaseWnd> {
    ++made;
    // Any BaseWnd will do for the factory, so the free-coins window takes the star window's place.
    return std::make_unique<FreeCoinsWnd>();
  });
  MsgBus::PostNil(MsgId::OpenStarWnd);
  w.Seconds(0.5);
  ASSERT_NE(w.coins->StarWindow(), nullptr);
  // A plain pointer is enough: the manager keeps the object through Close, which only undoes its
  // creation, and the next message opens that same object again.
  BaseWnd* first = w.coins->StarWindow();
  EXPECT_TRUE(first->IsShowing());
  first->Close();
  w.Seconds(0.5);
  EXPECT_FALSE(first->IsCreated());
  MsgBus::PostNil(MsgId::OpenStarWnd);
  w.Seconds(0.5);
  EXPECT_EQ(w.coins->StarWindow(), first);
  EXPECT_TRUE(first->IsShowing());
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace pl
