// The tutorial's pointing hand in the real game: a window opened over the board hides it until
// the board is on top again, and a step that comes due under a window waits for the board.
#include <gtest/gtest.h>

#include "shell/GuideHand.h"
#include "tests/app/pairlink/GameBot.h"
#include "ui/GComponent.h"

namespace pl::test {
namespace {

// On screen and at a tile, not parked off-screen between uses.
bool HandPointing() {
  const ui::GComponent* hand = GuideHand::Hand();
  return hand != nullptr && hand->IsVisible() && hand->X() > -1000 && hand->Y() > -1000;
}

bool WaitPointing(Bot& bot, bool pointing, int frames = 300) {
  for (int i = 0; i < frames && HandPointing() != pointing; i += 10) bot.Frames(10);
  return HandPointing() == pointing;
}

void PauseAndContinue(Bot& bot, bool handWhilePaused) {
  ASSERT_TRUE(TapUntil(bot, "GameWnd/pauseBtn", [&] { return bot.TopWindow() == "PauseWnd"; }));
  bot.Frames(120);
  EXPECT_EQ(HandPointing(), handWhilePaused) << "while the pause window is up";
  ASSERT_TRUE(TapUntil(bot, "PauseWnd/_ContinueBtn", [&] { return bot.TopWindow() == "GameWnd"; }));
}

TEST(GuideHandScenario, APauseOverTheTutorialHidesTheHandUntilPlayGoesOn) {
  Bot bot;
  ASSERT_TRUE(bot.WaitForWindow("GameWnd"));
  ASSERT_TRUE(WaitPointing(bot, true)) << "the first step points at its pair";
  PauseAndContinue(bot, false);
  EXPECT_TRUE(WaitPointing(bot, true, 60)) << "back on the board, the hand points again";
}

TEST(GuideHandScenario, AStepDueUnderAWindowPointsOnceTheBoardIsBack) {
  Bot bot;
  ASSERT_TRUE(bot.WaitForWindow("GameWnd"));
  ASSERT_FALSE(HandPointing()) << "the first step waits its delay";
  PauseAndContinue(bot, false);  // the step's delay runs out under the pause window
  EXPECT_TRUE(WaitPointing(bot, true, 120));
  PauseAndContinue(bot, false);  // and the hand belongs to the board, not to that window
}

}  // namespace
}  // namespace pl::test
