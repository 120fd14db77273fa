// A bot that drives the real game from a fresh data folder through the automation runner's
// commands alone (tapcell, tap, board, coins), as a player would: it reads the live board,
// asks the move test for a pair and taps its two cells.
#pragma once
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/pairlink/GameSetup.h"
#include "app/pairlink/ScriptRunner.h"
#include "engine/WallClock.h"
#include "framework/core/MainScript.h"
#include "framework/ui/IWnd.h"
#include "framework/ui/UiStage.h"
#include "framework/ui/WndMgr.h"
#include "tests/framework/core/FrameworkTestSupport.h"
#include "tileconnect/BoardQuery.h"
#include "tileconnect/module/KuvModule.h"

namespace pl::test {

inline std::vector<std::string> Split(const std::string& text, const std::string& sep) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (std::size_t next; (next = text.find(sep, at)) != std::string::npos; at = next + sep.size())
    parts.push_back(text.substr(at, next - at));
  parts.push_back(text.substr(at));
  return parts;
}

inline std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

class Bot {
public:
  // `returning`: a player who has done the tutorial and seen the main window before.
  explicit Bot(bool returning = false) : main_(Start(t, returning)), runner_(*t.app, {}, out_) {
    runner_.SetQuitAtEnd(false);
    runner_.Attach();
    if (UiStage* stage = UiStage::Current()) stage->SetDrawOnlyForScreenshots(true);
  }
  // A launch on a stored data file (an absolute path) with the wall clock at `localTime`, as
  // `--clock` starts it: the runs of one player on the days a test chooses.
  Bot(const std::string& prefsFile, const std::string& localTime, bool returning)
      : t(1.0 / 60.0, prefsFile), main_(Start(t, returning, localTime)), runner_(*t.app, {}, out_) {
    runner_.SetQuitAtEnd(false);
    runner_.Attach();
    if (UiStage* stage = UiStage::Current()) stage->SetDrawOnlyForScreenshots(true);
  }

  // Runs one command and returns its result line.
  std::string Run(const std::string& command) {
    runner_.Append(command);
    for (int i = 0; i < 2000; ++i) {
      t.app->Frame();
      const std::string text = out_.str();
      const std::size_t end = text.find('\n', read_);
      if (end != std::string::npos) {
        std::string line = text.substr(read_, end - read_);
        read_ = end + 1;
        return line;
      }
    }
    return "error: no answer to " + command;
  }

  void Frames(int n) { Run("frames " + std::to_string(n)); }

  // `tree PATH`: its header line, then one line per object ("name Type x y w h visible|hidden").
  std::vector<std::string> Tree(const std::string& path) {
    std::vector<std::string> lines{Run("tree " + path)};
    const std::size_t open = lines[0].rfind('(');
    if (lines[0].rfind("tree:", 0) != 0 || open == std::string::npos) return lines;
    const int count = std::stoi(lines[0].substr(open + 1));
    const std::string text = out_.str();
    for (int i = 0; i < count; ++i) {
      const std::size_t end = text.find('\n', read_);
      if (end == std::string::npos) break;
      lines.push_back(text.substr(read_, end - read_));
      read_ = end + 1;
    }
    return lines;
  }
  // Whether the object at PATH is on screen, as `tree` reports it.
  bool Shows(const std::string& path) {
    const std::vector<std::string> lines = Tree(path);
    return lines.size() > 1 && lines[1].size() >= 8 && lines[1].compare(lines[1].size() - 8, 8, " visible") == 0;
  }

  KuvModule* Module() const { return main_.Hub() ? main_.Hub()->Find<KuvModule>() : nullptr; }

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

  int Coins() {
    const std::vector<std::string> w = Words(Run("coins"));
    return w.size() == 2 ? std::stoi(w[1]) : -1;
  }

  TestApp t;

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

  MainScript& main_;
  std::ostringstream out_;
  ScriptRunner runner_;
  std::size_t read_ = 0;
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
