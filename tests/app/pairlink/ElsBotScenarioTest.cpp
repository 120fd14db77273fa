// The block game from a fresh data folder (tutorial of the first game done), played as a player
// would: the runner's tap, dragshape and els commands alone touch it. The bot reads the board
// and the offered shapes from `els`, finds a cell where a shape fits with the rules' board
// model, and drags it there; windows that come up are answered by their buttons.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/app/pairlink/ElsBot.h"

namespace pl::test {
namespace {

TEST(ElsBotScenario, GuideTwoGameOversContinueAndRestart) {
  ElsBot bot;
  ASSERT_TRUE(bot.WaitForTop("MainWnd"));
  bot.Wait(500);  // taps count once the window stands still
  EXPECT_EQ(bot.Run("els"), "error: els: no block game");
  const int coins0 = bot.Coins();
  bot.Run("tap MainWnd/_BottomBtn/_Challengebtn");
  ASSERT_TRUE(bot.WaitForTop("MoreGameWnd"));
  bot.Wait(500);
  bot.Run("tap MoreGameWnd/_Item/_PlayBtn");
  ASSERT_TRUE(bot.WaitForTop("1010AddOneWnd"));
  bot.Wait(500);
  EXPECT_EQ(bot.Coins(), coins0 + 100) << "the first start's gift";

  // The three guide boards, each completed by its middle shape.
  const int guideScores[] = {34, 34 + 65, 34 + 65 + 219};
  for (int board = 0; board < 3; ++board) {
    SCOPED_TRACE("guide board " + std::to_string(board + 1));
    const std::optional<ElsView> v = bot.Els();
    ASSERT_TRUE(v);
    ASSERT_EQ(v->slots.size(), 3u);
    ASSERT_TRUE(v->slots[1]);
    EXPECT_FALSE(v->slots[1]->grayed);
    EXPECT_TRUE(v->slots[0] && v->slots[0]->grayed) << "only the middle shape fits";
    ASSERT_TRUE(bot.PlayOne(true));
    EXPECT_EQ(bot.Els()->score, guideScores[board]);
    bot.Wait(2500);  // the guide's pause after a placement
  }
  bot.Wait(1000);
  std::optional<ElsView> v = bot.Els();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->FilledCells(), 0) << "the guide ends on an empty board";
  EXPECT_EQ(v->best, 318);

  // The pause button opens the block game's pause window; Continue returns to the same game.
  bot.Run("tap 1010AddOneWnd/_PauseBtn");
  ASSERT_TRUE(bot.WaitForTop("ElsPauseWnd", 3000));
  bot.Wait(500);
  bot.Run("tap ElsPauseWnd/_ContinueBtn");
  ASSERT_TRUE(bot.WaitForTop("1010AddOneWnd", 3000));
  bot.Wait(300);
  EXPECT_EQ(bot.Els()->rows, v->rows);

  // Play until nothing fits: the board grays and the continue offer comes, free the first time.
  const int first = bot.PlayUntilStuck();
  EXPECT_GT(first, 3);
  v = bot.Els();
  ASSERT_TRUE(v);
  for (const auto& s : v->slots) {
    if (s) {
      EXPECT_TRUE(s->grayed);
    }
  }
  ASSERT_TRUE(bot.WaitForTop("1010ContinueWnd", 6000));
  bot.Wait(600);
  bot.Run("tap 1010ContinueWnd/_FreeBtn");
  ASSERT_TRUE(bot.WaitForTop("1010AddOneWnd"));
  bot.Wait(3000);
  v = bot.Els();
  ASSERT_TRUE(v);
  for (const auto& s : v->slots) {
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kind, 0) << "three single blocks";
  }

  // On to the second game over: no continue this time, the notice, an interstitial, the new
  // best and the game-over window.
  const int second = bot.PlayUntilStuck();
  EXPECT_GE(second, 3);
  v = bot.Els();
  ASSERT_TRUE(v);
  const int score = v->score;
  EXPECT_EQ(v->best, score) << "a first real game sets the best";
  ASSERT_TRUE(bot.WaitForTop("NoMoveWnd", 6000));
  bool newScore = false;
  for (int i = 0; i < 200 && bot.Top() != "1010GameOverWnd"; ++i) {
    bot.PassAd();
    newScore = newScore || bot.Top() == "NewScore";
    bot.Wait(100);
  }
  EXPECT_TRUE(newScore);
  EXPECT_EQ(bot.adsSeen, 1) << "the interstitial after the notice";
  std::printf("first game: %d + %d shapes placed, score %d\n", first, second, score);
  ASSERT_EQ(bot.Top(), "1010GameOverWnd");
  bot.Wait(1500);
  const int coins1 = bot.Coins();
  const int gain = score < 400 ? 10 : score < 1200 ? 30 : 50;
  bot.Run("tap 1010GameOverWnd/_RestatBtn");
  for (int i = 0; i < 200 && bot.Top() != "1010AddOneWnd"; ++i) {
    bot.PassAd();
    bot.Wait(100);
  }
  ASSERT_EQ(bot.Top(), "1010AddOneWnd");
  bot.Wait(1000);
  EXPECT_EQ(bot.Coins(), coins1 + gain);
  v = bot.Els();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->score, 0);
  EXPECT_EQ(v->best, score);
  EXPECT_EQ(v->FilledCells(), 0);
  for (const auto& s : v->slots) EXPECT_TRUE(s && !s->grayed);
}

}  // namespace
}  // namespace pl::test
