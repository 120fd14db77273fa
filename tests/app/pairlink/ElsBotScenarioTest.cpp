// The block game from a fresh data folder (tutorial of the first game done), played as a player
// would: the runner's tap, dragshape and els commands alone touch it. The bot reads the board
// and the offered shapes from `els`, finds a cell where a shape fits with the rules' board
// model, and drags it there; windows that come up are answered by their buttons.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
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
namespace {

std::vector<std::string> Split(const std::string& text, const std::string& sep) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (std::size_t next; (next = text.find(sep, at)) != std::string::npos; at = next + sep.size())
    parts.push_back(text.substr(at, next - at));
  parts.push_back(text.substr(at));
  return parts;
}

std::vector<std::string> Words(const std::string& line) {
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

class Bot {
public:
  ~Bot() { Settings::Current().Reset(); }
  Bot() : main_(Start(t)), runner_(*t.app, {}, out_) {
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

private:
  static MainScript& Start(TestApp& app) {
    // The settings the executable reads: ad units, leaderboard ids.
    std::string error;
    EXPECT_TRUE(Settings::Current().LoadFile(std::string(PAIRLINK_ASSET_DIR) + "/cfg/settings.json", error)) << error;
    app.app->prefs().SetInt("KUV_GUIDE", 1);
    app.app->prefs().SetInt("FirstLogin", 1);
    return StartGame(*app.app);
  }

  MainScript& main_;
  std::ostringstream out_;
  ScriptRunner runner_;
  std::size_t read_ = 0;
};

TEST(ElsBotScenario, GuideTwoGameOversContinueAndRestart) {
  Bot bot;
  ASSERT_TRUE(bot.WaitForTop("MainWnd"));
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
