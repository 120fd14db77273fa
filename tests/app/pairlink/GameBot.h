// A bot that drives the real game from a fresh data folder through the automation runner's
// commands alone (tapcell, tap, board, coins), as a player would: it reads the live board,
// asks the move test for a pair and taps its two cells.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/pairlink/GameSetup.h"
#include "engine/WallClock.h"
#include "framework/core/MainScript.h"
#include "framework/ui/IWnd.h"
#include "framework/ui/WndMgr.h"
#include "tests/app/pairlink/AppBot.h"
#include "tileconnect/BoardQuery.h"
#include "tileconnect/module/KuvModule.h"

namespace pl::test {

class Bot : public AppBot {
public:
  // `returning`: a player who has done the tutorial and seen the main window before.
  explicit Bot(bool returning = false)
      : AppBot([returning](TestApp& app) -> MainScript& { return Start(app, returning); }) {}
  // A launch on a stored data file (an absolute path) with the wall clock at `localTime`, as
  // `--clock` starts it: the runs of one player on the days a test chooses.
  Bot(const std::string& prefsFile, const std::string& localTime, bool returning)
      : AppBot([returning, localTime](TestApp& app) -> MainScript& { return Start(app, returning, localTime); },
               prefsFile) {}

  KuvModule* Module() { return Main().Hub() ? Main().Hub()->Find<KuvModule>() : nullptr; }

  std::string TopWindow() const {
    WndMgr* mgr = WndMgr::Instance();
    if (!mgr) return "";
    for (auto it = mgr->Windows().rbegin(); it != mgr->Windows().rend(); ++it)
      if ((*it)->IsShowing()) return (*it)->ComponentName();
    return "";
  }

  bool WaitForWindow(const std::string& name, int frames = 1200) {
    for (int i = 0; i < frames; i += 10) {
      if (TopWindow() == name) return true;
      Frames(10);
    }
    return TopWindow() == name;
  }

  // The board the runner prints, fed to the kuvboard interpreter; the move test's pair.
  std::optional<std::vector<int>> NextMove() {
    const std::string line = Run("board");
    if (line.rfind("board: ", 0) != 0) return std::nullopt;
    const std::vector<std::string> rows = Split(line.substr(7), " / ");
    const int width = static_cast<int>(Words(rows[0]).size());
    BoardQuery query;
    std::vector<std::string> lines;
    query.Execute("board " + std::to_string(width) + " " + std::to_string(rows.size()), lines);
    for (const std::string& row : rows) query.Execute("row " + row, lines);
    lines.clear();
    query.Execute("anymove", lines);
    if (lines.empty() || lines[0].rfind("move ", 0) != 0) return std::nullopt;
    const std::vector<std::string> w = Words(lines[0]);
    return std::vector<int>{std::stoi(w[1]), std::stoi(w[2]), std::stoi(w[3]), std::stoi(w[4])};
  }

  bool TapCells(int x1, int y1, int x2, int y2) {
    const std::string a = Run("tapcell " + std::to_string(x1) + " " + std::to_string(y1));
    const std::string b = Run("tapcell " + std::to_string(x2) + " " + std::to_string(y2));
    return a.rfind("tapcell:", 0) == 0 && b.rfind("tapcell:", 0) == 0;
  }

private:
  static MainScript& Start(TestApp& app, bool returning, const std::string& localTime = "") {
    engine::LocalTime when;
    if (!localTime.empty() && engine::WallClock::Parse(localTime, when)) app.app->clock().SetLocal(when);
    if (returning) {
      app.app->prefs().SetInt("KUV_GUIDE", 1);
      app.app->prefs().SetInt("FirstLogin", 1);
    }
    return StartGame(*app.app);
  }
};

// Taps `path` until `gone` holds (a window blocks touches while it animates).
inline bool TapUntil(Bot& bot, const std::string& path, const std::function<bool()>& gone, int tries = 40) {
  for (int i = 0; i < tries; ++i) {
    if (gone()) return true;
    if (bot.Run("tap " + path).rfind("tap:", 0) != 0) return false;
    bot.Frames(30);
  }
  return gone();
}

}  // namespace pl::test
