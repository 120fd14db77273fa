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
#include "blockpuzzle/ElsBoardModel.h"
#include "blockpuzzle/ElsShapeTable.h"
#include "framework/config/Settings.h"
#include "framework/core/MainScript.h"
#include "tests/app/pairlink/AppBot.h"

namespace pl::test {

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

class ElsBot : public AppBot {
public:
  // `skipGuide`: a player who has started the block game before.
  explicit ElsBot(bool skipGuide = false)
      : AppBot([skipGuide](TestApp& app) -> MainScript& { return Start(app, skipGuide); }) {}
  ~ElsBot() { Settings::Current().Reset(); }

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

  int adsSeen = 0;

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
};


}  // namespace pl::test
