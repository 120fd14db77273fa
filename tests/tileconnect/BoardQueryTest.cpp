/*
 * Plays text sessions against BoardQuery and compares the replies word for word, since the reply
 * text is what a user of the tool sees. Lines go in one at a time, and the board they build
 * carries over to later commands in the same session. Further cases check dealt boards for shape,
 * pairs and reproducibility, and run the built program through a pipe.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tileconnect/BoardQuery.h"
#include "tileconnect/LevelShapes.h"

namespace pl {
namespace {

// Finish has to come last: a board still short of rows at the end of the input is reported there,
// as in the session ending with board 1 2 and row 7.
std::vector<std::string> RunLines(BoardQuery& q, const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) q.Execute(l, out);
  q.Finish(out);
  return out;
}

struct Golden {
  const char* name;
  std::vector<std::string> in;
  std::vector<std::string> out;
};

// The two 1s have a 2 between them, so they link only by leaving the board through row 0. The 3s
// are neighbours, and the 2s and the 4 leave gaps to cross.
const std::vector<std::string> kBoard = {"board 3 3", "row 1 2 1", "row 3 3 .", "row 2 . 4"};

std::vector<std::string> With(std::vector<std::string> more) {
  std::vector<std::string> all = kBoard;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

TEST(BoardQuery, GoldenSessions) {
  // A board answers ok once its last row is in. link and anymove leave the tiles in place while
  // match removes them, so the final link of the first session finds no tile at (1,2). A command
  // that interrupts an unfinished board yields two errors, one for the missing rows and then its
  // own, because the partial board is dropped. Blank lines and # lines give no reply.
  const Golden cases[] = {
      {"link around the top, adjacent match, then the first move in list order",
       With({"link 1 1 3 1", "match 1 2 2 2", "anymove", "link 1 2 2 2"}),
       {"ok", "path (1,1) (1,0) (2,0) (3,0) (3,1)", "path (1,2) (2,2)",
        "move 1 1 3 1 path (1,1) (1,0) (2,0) (3,0) (3,1)", "error: no tile at (1,2)"}},
      {"unrestricted search answers from the second tile",
       {"board 3 1", "row 1 2 1", "free 1 1 3 1", "link 1 1 3 1"},
       {"ok", "path (3,1) (3,0) (2,0) (1,0) (1,1)", "path (1,1) (1,0) (2,0) (3,0) (3,1)"}},
      {"walled target: free gives the target alone, link and anymove fail",
       {"board 3 3", "row 5 5 5", "row 5 1 5", "row 5 5 1", "free 2 2 3 3", "link 2 2 3 3", "match 2 2 3 3"},
       {"ok", "path (3,3)", "nolink", "nolink"}},
      {"stuck board", {"board 2 2", "row 1 2", "row 3 4", "anymove"}, {"ok", "nomove"}},
      {"shift slides and keeps marks",
       {"board 3 3", "row B1 . H2", "row . 3 .", "row U4 . 5", "shift DOWN", "shift LEFT"},
       {"ok", "row . . .", "row B1 . H2", "row U4 3 5", "row . . .", "row B1 H2 .", "row U4 3 5"}},
      {"malformed lines report and the session goes on",
       {"link 1 1 2 1", "bogus", "row 1", "board 0 3", "board 2 1", "row 1 x", "board 2 2", "row 1 1", "anymove",
        "board 2 1", "row 1 1", "link 1 1", "link 1 1 1 1", "link a 1 2 1", "match 1 1 2 1", "shift SIDEWAYS",
        "deal 0 5", "", "# comment", "board 2 1", "row 1 2", "match 1 1 2 1", "board 1 2", "row 7"},
       {"error: no board", "error: unknown command 'bogus'", "error: row outside a board",
        "error: usage: board W H (1..30)", "error: row 1: bad cell 'x'", "error: board needs 2 rows, got 1",
        "error: no board", "ok", "error: usage: link X1 Y1 X2 Y2", "error: the same tile twice",
        "error: bad number 'a'", "path (1,1) (2,1)", "error: usage: shift DOWN|UP|LEFT|RIGHT",
        "error: usage: deal LEVEL SEED (LEVEL >= 1, SEED 0..4294967295)", "ok", "error: the pictures differ",
        "error: board needs 2 rows, got 1"}},
  };
  for (const auto& c : cases) {
    // A fresh query for each case keeps a board left by one session from answering the next.
    BoardQuery q;
    EXPECT_EQ(RunLines(q, c.in), c.out) << c.name;
  }
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream s(line);
  std::vector<std::string> w;
  for (std::string x; s >> x;) w.push_back(x);
  return w;
}

TEST(BoardQuery, DealPrintsTheLevelsBoardReproducibly) {
  BoardQuery q;
  std::vector<std::string> first;
  q.Execute("deal 1 7", first);
  // One header, eight rows and the closing ok make 10. The loop below indexes these lines, so a
  // wrong count must stop the test here.
  ASSERT_EQ(first.size(), 10u);
  EXPECT_EQ(first.front(), "board 5 8");
  EXPECT_EQ(first.back(), "ok");
  std::map<std::string, int> counts;
  for (int y = 1; y <= 8; ++y) {
    const auto w = Words(first[static_cast<std::size_t>(y)]);
    // The word row comes first, so cell x sits at index x without a shift.
    ASSERT_EQ(w.size(), 6u);
    EXPECT_EQ(w[0], "row");
    for (int x = 1; x <= 5; ++x) {
      const std::string& tok = w[static_cast<std::size_t>(x)];
      EXPECT_EQ(tok != ".", ShapeUses(1, x, y)) << x << "," << y;
      if (tok != ".") ++counts[tok];
    }
  }
  // Tiles leave in pairs, so an odd count would make the board impossible to clear. Whole tokens
  // are counted, so a marked tile would count apart from its unmarked twin.
  for (const auto& [tok, n] : counts) EXPECT_EQ(n % 2, 0) << tok;
  std::vector<std::string> again;
  q.Execute("deal 1 7", again);
  EXPECT_EQ(first, again);
  // The dealt board has a move, so the session can play it.
  std::vector<std::string> move;
  q.Execute("anymove", move);
  ASSERT_EQ(move.size(), 1u);
  // rfind with position 0 is a prefix test, and a reply of nomove fails it.
  EXPECT_EQ(move[0].rfind("move ", 0), 0u) << move[0];
  // The scan follows the printed rows: the same board typed back in gives the same answer.
  BoardQuery typed;
  std::vector<std::string> typedOut;
  // The bound leaves out the last line, the ok reply, which is not a command.
  for (std::size_t i = 0; i + 1 < first.size(); ++i) typed.Execute(first[i], typedOut);
  std::vector<std::string> typedMove;
  typed.Execute("anymove", typedMove);
  EXPECT_EQ(typedMove, move);

  // A bomb level: exactly one bomb token on a full board.
  std::vector<std::string> bomb;
  q.Execute("deal 19 3", bomb);
  int bombs = 0;
  // A marked tile is printed with its letter first, so a capital B at the start of a word is a
  // bomb.
  for (const auto& line : bomb)
    for (const auto& w : Words(line)) bombs += w[0] == 'B' && w != "board";
  EXPECT_EQ(bombs, 1);
}

TEST(BoardQuery, CommandLineToolRunsASession) {
  const std::string input = ::testing::TempDir() + "kuvboard_in.txt";
  {
    // The inner block closes the stream, which flushes the file before the tool opens it.
    std::ofstream f(input);
    f << "board 3 1\nrow 1 2 1\nlink 1 1 3 1\nnope\nmatch 1 1 3 1\nanymove\n";
  }
  const std::string cmd = std::string(PAIRLINK_BIN_DIR) + "/app/kuvboard/kuvboard < " + input;
  // popen in read mode gives access to the output alone, hence the input file and the shell
  // redirection.
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buf[256];
  while (std::fgets(buf, sizeof buf, pipe)) output += buf;
  // An unknown command is reported in the output but does not make the tool exit with an error.
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(output,
            "ok\npath (1,1) (1,0) (2,0) (3,0) (3,1)\nerror: unknown command 'nope'\n"
            "path (1,1) (1,0) (2,0) (3,0) (3,1)\nnomove\n");
}

}  // namespace
}  // namespace pl
