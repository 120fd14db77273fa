// The challenges of the real game, reached and played through the automation commands alone:
// the bottom bar's challenge entry, the challenge page and its way back.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/pairlink/GameBot.h"

namespace pl::test {
namespace {

TEST(ChallengeBotScenario, TheBottomBarOpensTheChallengePageAndItsBackButtonReturnsHome) {
  Bot bot(true);
  ASSERT_TRUE(bot.WaitForWindow("MainWnd"));
  ASSERT_TRUE(TapUntil(bot, "MainWnd/_BottomBtn/_Challengebtn", [&] { return bot.TopWindow() == "MoreGameWnd"; }));
  ASSERT_TRUE(TapUntil(bot, "MoreGameWnd/_BackBtn", [&] { return bot.TopWindow() == "MainWnd"; }));
  bot.Frames(30);
  EXPECT_EQ(bot.TopWindow(), "MainWnd");
  // And the page opens again from there.
  ASSERT_TRUE(TapUntil(bot, "MainWnd/_BottomBtn/_Challengebtn", [&] { return bot.TopWindow() == "MoreGameWnd"; }));
}

}  // namespace
}  // namespace pl::test
