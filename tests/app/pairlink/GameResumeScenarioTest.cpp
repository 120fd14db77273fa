// The screen left empty while a game is still in play takes the player back into that game,
// as it was; with no game in play it is the main window. The game's window is taken off
// screen by the test, as a window opened over it that closes the game would, and then that
// window closes by its own button with nothing after it.
#include <gtest/gtest.h>

#include <string>

#include "blockpuzzle/module/ElsGameCore.h"
#include "blockpuzzle/ui/ElsGameWnd.h"
#include "framework/bus/MsgBus.h"
#include "framework/core/ModuleHub.h"
#include "framework/store/PlayerPrefsMgr.h"
#include "framework/store/PrefKeys.h"
#include "tests/app/pairlink/GameBot.h"
#include "tileconnect/ui/KuvGameWnd.h"

namespace pl::test {
namespace {

enum class Game { TileConnect, BlockPuzzle };

struct Route {
  const char* name;
  Game game;
  const char* window;  // the game's window
  const char* pause;   // its pause button and window
  const char* pauseWnd;
  const char* state;   // the automation command that prints the game's state
};

const Route kRoutes[] = {
    {"tile-connect level", Game::TileConnect, "GameWnd", "GameWnd/pauseBtn", "PauseWnd", "board"},
    {"block puzzle", Game::BlockPuzzle, "1010AddOneWnd", "1010AddOneWnd/_PauseBtn", "ElsPauseWnd", "els"},
};

// The state line with each offered shape as kind and colour: its rotation is not stored.
std::string Kept(const std::string& state) {
  std::string out;
  for (const std::string& w : Words(state)) {
    const std::vector<std::string> parts = Split(w, ":");
    out += (parts.size() == 3 ? parts[0] + ":" + parts[2] : w) + " ";
  }
  return out;
}

ElsGameCore* BlockCore() {
  ModuleHub* hub = MainScript::iinst ? MainScript::iinst->Hub() : nullptr;
  return hub ? hub->Find<ElsGameCore>() : nullptr;
}

void EnterGame(Bot& bot, Game game) {
  if (game == Game::TileConnect) {
    ASSERT_TRUE(TapUntil(bot, "MainWnd/LoginBtn", [&] { return bot.TopWindow() == "GameWnd"; }));
  } else {
    PlayerPrefsMgr::SetInt(std::string(PrefKeys::ElsGuide), 1);  // past the block game's tutorial, whose board is not kept
    ASSERT_TRUE(TapUntil(bot, "MainWnd/_BottomBtn/_Challengebtn", [&] { return bot.TopWindow() == "MoreGameWnd"; }));
    ASSERT_TRUE(TapUntil(bot, "MoreGameWnd/_Item/_PlayBtn", [&] { return bot.TopWindow() == "1010AddOneWnd"; }));
  }
  bot.Frames(90);
}

// What a window over the game does when it closes the game without opening anything.
void TakeGameOffScreen(Bot& bot, Game game) {
  if (game == Game::TileConnect) {
    ASSERT_NE(bot.Module(), nullptr);
    bot.Module()->GameWnd()->Hide();
  } else {
    ASSERT_NE(BlockCore(), nullptr);
    BlockCore()->GameWnd()->Close();
  }
}

TEST(GameResumeScenario, AnEmptyScreenDuringPlayLandsBackInTheGameAsItWas) {
  for (const Route& r : kRoutes) {
    SCOPED_TRACE(r.name);
    Bot bot(true);
    ASSERT_TRUE(bot.WaitForWindow("MainWnd"));
    bot.Frames(60);
    ASSERT_NO_FATAL_FAILURE(EnterGame(bot, r.game));
    // Something of the player's own on the block board, so a fresh one would show.
    if (r.game == Game::BlockPuzzle) {
      ASSERT_EQ(bot.Run("dragshape 0 4 4"), "dragshape: placed");
    }
    bot.Frames(90);
    const std::string before = bot.Run(r.state);
    ASSERT_EQ(before.rfind(std::string(r.state) + ": ", 0), 0u) << before;

    ASSERT_TRUE(TapUntil(bot, r.pause, [&] { return bot.TopWindow() == r.pauseWnd; }));
    bot.Frames(60);
    ASSERT_NO_FATAL_FAILURE(TakeGameOffScreen(bot, r.game));
    ASSERT_TRUE(TapUntil(bot, std::string(r.pauseWnd) + "/_ContinueBtn", [&] { return bot.TopWindow() != r.pauseWnd; }));
    bot.Frames(120);  // past the empty-screen delay

    EXPECT_EQ(bot.TopWindow(), r.window) << bot.Run("windows");
    EXPECT_EQ(Kept(bot.Run(r.state)), Kept(before));
    bot.Run(std::string("screenshot resumed_") + (r.game == Game::TileConnect ? "kuv" : "els") + ".png");
    // Play goes on: the pause button answers again.
    EXPECT_TRUE(TapUntil(bot, r.pause, [&] { return bot.TopWindow() == r.pauseWnd; }));
  }
}

// A game the player left is not taken up again: the empty screen gives the main window.
TEST(GameResumeScenario, WithNoGameInPlayAnEmptyScreenGivesTheMainWindow) {
  Bot bot(true);
  ASSERT_TRUE(bot.WaitForWindow("MainWnd"));
  bot.Frames(60);
  ASSERT_NO_FATAL_FAILURE(EnterGame(bot, Game::TileConnect));
  ASSERT_TRUE(TapUntil(bot, "GameWnd/pauseBtn", [&] { return bot.TopWindow() == "PauseWnd"; }));
  ASSERT_TRUE(TapUntil(bot, "PauseWnd/_HomeBtn", [&] { return bot.TopWindow() == "GiveUpWnd"; }));
  ASSERT_TRUE(TapUntil(bot, "GiveUpWnd/OKBtn", [&] { return bot.TopWindow() == "MainWnd"; }));
  bot.Frames(60);
  // The main window's settings window, closed with the main window gone beneath it.
  ASSERT_TRUE(TapUntil(bot, "MainWnd/_SettingBtn", [&] { return bot.TopWindow() == "SettingWnd"; }));
  MsgBus::PostNil(MsgId::HideMain);
  ASSERT_TRUE(TapUntil(bot, "SettingWnd/_BtmPanel/_CloseBtn", [&] { return bot.TopWindow() != "SettingWnd"; }));
  bot.Frames(120);
  EXPECT_EQ(bot.TopWindow(), "MainWnd") << bot.Run("windows");
  EXPECT_NE(bot.Module()->GameWnd(), nullptr);
  EXPECT_FALSE(bot.Module()->GameWnd()->IsShowing());
}

}  // namespace
}  // namespace pl::test
