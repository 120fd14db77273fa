/*
 * Checks the text commands that drive a block board, both on an ElsBoardQuery in the process and
 * through the built blockboard program. Lines feeds commands to one query object and gathers the
 * answers; the object keeps its board between commands, so the order of lines matters. RunTool
 * sends the same kind of text through a shell to the program and returns its standard output and
 * exit code. The board command is the one that spans several lines, so its tests also cover input
 * that stops or goes wrong partway.
 */
#include "blockpuzzle/ElsBoardQuery.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace pl {
namespace {

std::vector<std::string> Lines(ElsBoardQuery& q, std::initializer_list<std::string_view> lines) {
  std::vector<std::string> out;
  for (std::string_view l : lines) q.Execute(l, out);
  return out;
}

// The exit code stays -1 when the program could not be started, and is also -1 when it did not
// exit normally.
struct ToolResult {
  std::string output;
  int exitCode = -1;
};

// Runs the program to its end with input on its standard input. Its error output is thrown away,
// so messages written there never appear in the result.
ToolResult RunTool(const std::string& input, const std::string& args = "") {
  const std::string file = ::testing::TempDir() + "blockboard_in.txt";
  {
    // The inner block closes the file, and so flushes it, before the shell opens it for reading.
    std::ofstream f(file);
    f << input;
  }
  const std::string cmd = std::string(PAIRLINK_BIN_DIR) + "/app/blockboard/blockboard " + args + " < " + file + " 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  ToolResult r;
  if (pipe == nullptr) return r;
  char buf[512];
  while (std::fgets(buf, sizeof buf, pipe)) r.output += buf;
  // Called only after reading to the end of the output; it waits for the program and yields its
  // status.
  const int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(ElsBoardQuery, GuideOneIsClearedByTheSquare) {
  const ToolResult r = RunTool("guide 1\nplace 8 0 4 3 2\nprint\n");
  EXPECT_EQ(r.exitCode, 0);
  const std::string x = "row x x x x x x x x x x\n";
  const std::string empty = "row . . . . . . . . . .\n";
  // The square fills columns 4 and 5 of rows 3 and 4, which completes both rows. They are cleared,
  // and the disabled rows around them stay.
  EXPECT_EQ(r.output, "ok\nplaced cells 4 lines 2 bonus 30\n" + x + x + x + empty + empty + x + x + x + x + x);
}

TEST(ElsBoardQuery, AnyArgumentPrintsUsageAndExitsTwo) {
  EXPECT_EQ(RunTool("print\n", "--help").exitCode, 2);
  // Empty because the usage text goes to the error output, and because the print command is never
  // run.
  EXPECT_EQ(RunTool("print\n", "--help").output, "");
}

TEST(ElsBoardQuery, BadLinesReportAndChangeNothing) {
  ElsBoardQuery q;
  const auto out = Lines(q, {"place 2 0 2 7 5", "frob", "place 2 0 2 7", "place 20 0 0 0 1", "place 2 4 0 0 1",
                           "place 2 0 10 0 1", "place 2 0 0 0 7", "fits x 0 0 0", "rotations 22", "decode 21",
                           "decode 2049", "load 27=1", "load 3=1 4=9", "load 5", "weight 20 0", "weight 1 -1",
                           "nearest nan 0", "gameover 1 0 - -", "", "# note", "draw 0 0 1000001 1"});
  // There are 19 answers to 21 commands, as the blank line and the # note answer nothing. A code
  // is colour * 256 + kind + 1, with 0 for empty: 21 names kind 20, and 2049 is 8 * 256 + 1,
  // colour 8 with kind 0.
  const std::vector<std::string> want = {
      "placed cells 3 lines 0 bonus 0",
      "error: unknown command 'frob'",
      "error: usage: place KIND ROT X Y COLOUR",
      "error: kind 20 is not a shape",
      "error: rotation 4 out of range 0..3 for kind 2",
      "error: X 10 out of range 0..9",
      "error: COLOUR 7 out of range 0..6",
      "error: kind is not a number: 'x'",
      "error: kind 22 is not a shape",
      "error: code 21 names kind 20, not a shape",
      "error: code 2049 names colour 8, above 6",
      "ok",
      "error: value 9 of key 4: status must be empty, filled or disabled and colour 0..6",
      "error: expected KEY=VALUE, got '5'",
      "error: kind 20 is not a shape",
      "error: SCORE -1 out of range 0..2147483647",
      "error: X is not a number: 'nan'",
      "error: usage: gameover K R K R K R (- - for an empty slot)",
      "error: N 1000001 out of range 0..1000000",
  };
  EXPECT_EQ(out, want);
  // Only the first place and "load 27=1" changed the board: (2,7) is empty again; the failed
  // load left (3,0) empty.
  std::vector<std::string> save;
  q.Execute("save", save);
  ASSERT_EQ(save.size(), 1u);
  EXPECT_NE(save[0].find(" 27=1 "), std::string::npos);
  // The first place filled (2, 7), (2, 8) and (3, 8) in colour 5. Loading 27=1 emptied only the
  // key it named, so 28 still holds 1282.
  EXPECT_NE(save[0].find(" 28=1282 "), std::string::npos);
  // The spaces on both sides keep the search from matching the end of a longer key such as 93, or
  // the start of a longer value.
  EXPECT_NE(save[0].find(" 3=1 "), std::string::npos);
}

TEST(ElsBoardQuery, BoardRowsReplaceTheBoardOnlyWhenAllTenAreGood) {
  ElsBoardQuery q;
  std::vector<std::string> lines = {"board"};
  // Leaves 17 free cells: column 9 in rows 0 to 8, and row 9 in columns 0 to 6 and column 8.
  for (int r = 0; r < 10; ++r) lines.push_back(r == 9 ? "row . . . . . . . x . 6" : "row 1 1 1 1 1 1 1 1 1 .");
  std::vector<std::string> out;
  for (const auto& l : lines) q.Execute(l, out);
  // The eleven lines give one answer, which comes once the tenth row is in.
  EXPECT_EQ(out, std::vector<std::string>{"ok"});
  out = Lines(q, {"lines", "anywhere 3 0", "anywhere 3 1", "placements 0 0", "fits 4 0 9 0", "fits 4 0 9 7",
                "gameover 13 0 - - 8 0", "gameover 0 0 - - - -", "gameover - - - - - -", "nearest 590 540",
                "nearest 580 0", "place 4 0 9 0 2", "lines"});
  // The upright four-cell shape fills column 9 in rows 0 to 3, completing four rows for a bonus of
  // 5 * 4 * 5 = 100. A game is over only if at least one slot holds a shape and none of them fits,
  // so three empty slots answer no.
  EXPECT_EQ(out, (std::vector<std::string>{"lines 0", "anywhere 9 0", "anywhere 0 9", "placements 17 last 9 8",
                                           "fits yes", "fits no", "gameover yes", "gameover no", "gameover no",
                                           "nearest 9 8", "nearest 9 0", "placed cells 4 lines 4 bonus 100",
                                           "lines 0"}));
  // A bad row keeps the old board; a command while rows are missing ends the board read.
  out = Lines(q, {"board", "row 1 1 1 1 1 1 1 1 1 q", "board", "row . . . . . . . . . .", "print"});
  // One error for the bad row, which ends that read at once, one for the second board cut short by
  // print, then the ten rows print still gives.
  ASSERT_EQ(out.size(), 12u);
  EXPECT_EQ(out[0], "error: row 0: bad cell 'q' (. 0..6 x)");
  EXPECT_EQ(out[1], "error: board needs 10 rows, got 1");
  EXPECT_EQ(out[11], "row . . . . . . . x . 6");
  std::vector<std::string> fin;
  q.Execute("board", fin);
  // Finish stands for the end of input, where a board still waiting for rows is reported.
  q.Finish(fin);
  EXPECT_EQ(fin, std::vector<std::string>{"error: board needs 10 rows, got 0"});
}

TEST(ElsBoardQuery, ShapeWeightCodeAndDrawQueries) {
  ElsBoardQuery q;
  const auto out = Lines(q, {"rotations 2", "rotations 23", "cells 2 0", "weight 9 6501", "weight 23 0",
                           "effective 4001 7", "code 4 3", "decode 773", "decode 0", "draw 0 0 0 1"});
  // Colour 3 and kind 4 give 3 * 256 + 4 + 1 = 773, and decoding takes it apart again. Drawing
  // zero times answers with the bare word.
  EXPECT_EQ(out, (std::vector<std::string>{"rotations 4", "rotations 1", "cells (0,0) (0,1) (1,1)", "weight 100",
                                           "weight 1", "effective 2000", "code 773", "decode 4 3", "decode empty",
                                           "draw"}));
  std::vector<std::string> draw;
  q.Execute("draw 0 0 50000 9", draw);
  ASSERT_EQ(draw.size(), 1u);
  EXPECT_EQ(draw[0].rfind("draw 1:", 0), 0u) << draw[0];
  // Score 0 draws only kinds 1, 2, 3, 4 and 8; the same seed gives the same counts.
  int kinds = 0;
  // Each drawn kind is written as its number, a colon and its count, so the colons count the
  // distinct kinds.
  for (char ch : draw[0]) kinds += ch == ':';
  EXPECT_EQ(kinds, 5);
  EXPECT_NE(draw[0].find(" 8:"), std::string::npos);
  std::vector<std::string> again;
  q.Execute("draw 0 0 50000 9", again);
  // The seed, 9 here, is given with each draw, so the draws made before on the same object do not
  // shift the result.
  EXPECT_EQ(again, draw);
}

}  // namespace
}  // namespace pl
