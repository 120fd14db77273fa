// A bot for the block game in the real app, headless: it runs automation commands through the
// script runner and reads their answers, parses `els` back into the board and the offered
// shapes, and finds a cell where a shape fits with the rules' board model.
#pragma once
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/pairlink/GameSetup.h"
#include "app/pairlink/ScriptRunner.h"
#include "blockpuzzle/ElsBoardModel.h"
#include "blockpuzzle/ElsShapeTable.h"
#include "framework/config/Settings.h"
#include "framework/core/MainScript.h"
#include "framework/ui/UiStage.h"
#include "tests/framework/core/FrameworkTestSupport.h"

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

// One `els` line read back.
struct ElsView {
  struct Shape {
    int kind = -1, rotation = 0, colour = 0;
    bool grayed = false;
  };
  int score = -1, best = -1;
  std::vector<std::optional<Shape>> slots;
  std::vector<std::string> rows;  // ten tokens each, row 0 first
  ElsBoardModel board;

  static std::optional<ElsView> Parse(const std::string& line) {
    if (line.rfind("els: ", 0) != 0) return std::nullopt;
    const std::vector<std::string> parts = Split(line.substr(5), " / ");
    if (parts.size() != 12) return std::nullopt;
    ElsView v;
    const std::vector<std::string> head = Words(parts[0]);
    if (head.size() != 4) return std::nullopt;
    v.score = std::stoi(head[1]);
    v.best = std::stoi(head[3]);
    const std::vector<std::string> slots = Words(parts[1]);
    for (std::size_t i = 1; i < slots.size(); ++i) {
      if (slots[i] == "-") {
        v.slots.emplace_back();
        continue;
      }
      const std::vector<std::string> f = Split(slots[i], ":");
      Shape s;
      s.kind = std::stoi(f[0]);
      s.rotation = std::stoi(f[1]);
      s.grayed = f[2].back() == '*';
      s.colour = std::stoi(s.grayed ? f[2].substr(0, f[2].size() - 1) : f[2]);
      v.slots.push_back(s);
    }
    for (int r = 0; r < ElsBoardModel::Rows; ++r) {
      v.rows.push_back(parts[static_cast<std::size_t>(2 + r)]);
      const std::vector<std::string> tokens = Words(v.rows.back());
      if (tokens.size() != ElsBoardModel::Columns) return std::nullopt;
      for (int c = 0; c < ElsBoardModel::Columns; ++c) {
        const char t = tokens[static_cast<std::size_t>(c)][0];
        if (t == 'x') v.board.SetStatus(ElsBoardModel::CellOf(c, r), CellStatus::NOUSE);
        if (t >= '0' && t <= '6') v.board.SetStatus(ElsBoardModel::CellOf(c, r), CellStatus::FILL, t - '0');
      }
    }
    return v;
  }

  int FilledCells() const { return (~board.FreeCells()).Count(); }

  // A slot and the anchor cell where its shape fits, or nullopt when none fits.
  std::optional<std::pair<int, int>> Move(bool middleOnly = false) const {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
      if (middleOnly && i != 1) continue;
      const auto& s = slots[static_cast<std::size_t>(i)];
      if (!s) continue;
      const auto rotations = ElsShapeTable::Rotations(s->kind);
      if (rotations.empty()) continue;
      const int anchor = board.FirstFit(rotations[static_cast<std::size_t>(s->rotation) % rotations.size()]);
      if (anchor >= 0) return std::make_pair(i, anchor);
    }
    return std::nullopt;
  }
};

class ElsBot {
public:
  // `skipGuide`: a player who has started the block game before.
  explicit ElsBot(bool skipGuide = false) : main_(Start(t, skipGuide)), runner_(*t.app, {}, out_) {
    runner_.SetQuitAtEnd(false);
    runner_.Attach();
    if (UiStage* stage = UiStage::Current()) stage->SetDrawOnlyForScreenshots(true);
  }

  std::string Run(const std::string& command) {
    runner_.Append(command);
    for (int i = 0; i < 4000; ++i) {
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
  void Wait(int ms) { Run("wait " + std::to_string(ms)); }

  std::vector<std::string> Windows() {
    const std::string line = Run("windows");
    std::vector<std::string> w = Words(line);
    if (!w.empty()) w.erase(w.begin());
    return w;
  }
  std::string Top() {
    const std::vector<std::string> w = Windows();
    return w.empty() ? "" : w.back();
  }
  bool WaitForTop(const std::string& name, int ms = 20000) {
    for (int waited = 0; waited <= ms; waited += 100) {
      if (Top() == name) return true;
      Wait(100);
    }
    return false;
  }
  int Coins() {
    const std::vector<std::string> w = Words(Run("coins"));
    return w.size() == 2 ? std::stoi(w[1]) : -1;
  }
  std::optional<ElsView> Els() { return ElsView::Parse(Run("els")); }

  // Drags a fitting shape; false when none fits.
  bool PlayOne(bool middleOnly = false) {
    const std::optional<ElsView> v = Els();
    if (!v) return false;
    const auto move = v->Move(middleOnly);
    if (!move) return false;
    const std::string r = Run("dragshape " + std::to_string(move->first) + " " +
                              std::to_string(ElsBoardModel::ColumnOf(move->second)) + " " +
                              std::to_string(ElsBoardModel::RowOf(move->second)));
    EXPECT_EQ(r, "dragshape: placed") << "shape of slot " << move->first;
    Wait(700);
    return r == "dragshape: placed";
  }
  // Places shapes until none fits; the number placed.
  int PlayUntilStuck(int limit = 400) {
    int placed = 0;
    while (placed < limit && PlayOne()) ++placed;
    return placed;
  }
  // Waits out a simulated ad if one shows up, closing it when it offers its close button.
  void PassAd() {
    if (Top() == "AdOverlay") ++adsSeen;
    for (int i = 0; i < 40 && Top() == "AdOverlay"; ++i) {
      Wait(500);
      Run("tap AdOverlay/closeBtn");
    }
  }

  TestApp t;
  int adsSeen = 0;

  ~ElsBot() { Settings::Current().Reset(); }

  MainScript& Main() { return main_; }

  // From the main window through the bottom bar's challenge button and "_PlayBtn".
  bool OpenBlockGame() {
    if (!WaitForTop("MainWnd")) return false;
    Wait(500);  // taps count once the window stands still
    Run("tap MainWnd/_BottomBtn/_Challengebtn");
    if (!WaitForTop("MoreGameWnd")) return false;
    Wait(500);
    Run("tap MoreGameWnd/_Item/_PlayBtn");
    if (!WaitForTop("1010AddOneWnd")) return false;
    Wait(500);
    return true;
  }

private:
  static MainScript& Start(TestApp& app, bool skipGuide) {
    // The settings the executable reads: ad units, leaderboard ids.
    std::string error;
    EXPECT_TRUE(Settings::Current().LoadFile(std::string(PAIRLINK_ASSET_DIR) + "/cfg/settings.json", error)) << error;
    app.app->prefs().SetInt("KUV_GUIDE", 1);
    if (skipGuide) app.app->prefs().SetInt("ElsGuide", 1);
    app.app->prefs().SetInt("FirstLogin", 1);
    return StartGame(*app.app);
  }

  MainScript& main_;
  std::ostringstream out_;
  ScriptRunner runner_;
  std::size_t read_ = 0;
};


}  // namespace pl::test
