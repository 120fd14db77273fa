/*
 * Runs a line-based text language against one board and appends the replies to the caller's list.
 * Execute splits a line into words and hands them to a command handler, which checks word count
 * and arguments before touching the board, so a rejected command leaves it unchanged. The parsing
 * helpers write the error line themselves and report failure, which lets handlers simply return. A
 * board is entered over eleven lines: the rows collect in pending_ and replace the board when the
 * tenth is accepted. Call Finish after the last line so that an incomplete board is reported.
 */
#include "blockpuzzle/ElsBoardQuery.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "blockpuzzle/ElsCodes.h"
#include "blockpuzzle/ElsKindWeight.h"
#include "blockpuzzle/ElsRandom.h"

namespace pl {
namespace {

constexpr long long kMaxInt = 2147483647LL;
// Bounds the loop in CmdDraw, so one command cannot run for an unlimited time.
constexpr long long kMaxDraws = 1000000;

// The words are views into the line, so the line must outlive them. A carriage return counts as a
// blank, which lets lines with Windows endings parse the same way. Empty words are not produced,
// so Execute may read the first character of the first word.
ElsBoardQuery::Args Split(std::string_view line) {
  ElsBoardQuery::Args words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::string Quote(std::string_view text) {
  std::string s = "'";
  s += text;
  s += '\'';
  return s;
}

// Parses an integer in [lo, hi]; on failure appends an error naming `what` and returns false.
bool Int(std::string_view text, std::string_view what, long long lo, long long hi, int& value,
         std::vector<std::string>& out) {
  long long v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // Covers numbers too large for long long as well as those outside lo to hi, so both get the same
  // message. The second test needs the whole text consumed: "5x" with a limit of 3 is reported as
  // not a number, not as out of range.
  if (ec == std::errc::result_out_of_range || (ec == std::errc() && ptr == end && (v < lo || v > hi))) {
    std::string e = "error: ";
    e += what;
    e += ' ';
    e += text;
    e += " out of range " + std::to_string(lo) + ".." + std::to_string(hi);
    out.push_back(std::move(e));
    return false;
  }
  // Trailing characters are refused, and so is a leading plus sign, which from_chars does not
  // accept.
  if (ec != std::errc() || ptr != end) {
    std::string e = "error: ";
    e += what;
    e += " is not a number: " + Quote(text);
    out.push_back(std::move(e));
    return false;
  }
  // The cast loses nothing as long as callers pass limits that fit an int. On failure the value
  // keeps what the caller put there.
  value = static_cast<int>(v);
  return true;
}

bool Float(std::string_view text, std::string_view what, float& value, std::vector<std::string>& out) {
  // strtof needs a terminating zero, which a view into the middle of a line does not have, hence
  // the copy.
  const std::string s(text);
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  // The end test refuses trailing characters such as "1.5x". The finite test refuses "nan" and
  // "inf", and also "1e99", which overflows float to infinity.
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) {
    std::string e = "error: ";
    e += what;
    e += " is not a number: " + Quote(text);
    out.push_back(std::move(e));
    return false;
  }
  value = v;
  return true;
}

bool Usage(const ElsBoardQuery::Args& a, std::size_t count, std::string_view usage, std::vector<std::string>& out) {
  // The count includes the command word, so a command with two arguments passes 3.
  if (a.size() == count) return true;
  out.push_back("error: usage: " + std::string(usage));
  return false;
}

bool Kind(std::string_view text, int& kind, std::vector<std::string>& out) {
  if (!Int(text, "kind", 0, ElsShapeTable::KindCount - 1, kind, out)) return false;
  // Being in range is not enough, since a number inside the table's range can still fail to be a
  // shape.
  if (ElsShapeTable::IsShape(kind)) return true;
  out.push_back("error: kind " + std::to_string(kind) + " is not a shape");
  return false;
}

// Null means an error line has already been written, so callers return without adding their own.
// The upper limit for the rotation depends on the kind, which is why the kind is parsed first.
const ElsRotation* KindRot(std::string_view kindText, std::string_view rotText, std::vector<std::string>& out) {
  int kind = 0;
  if (!Kind(kindText, kind, out)) return nullptr;
  const auto rotations = ElsShapeTable::Rotations(kind);
  int rot = 0;
  const long long last = static_cast<long long>(rotations.size()) - 1;
  if (!Int(rotText, "rotation", 0, last, rot, out)) {
    // Extends the error Int has just appended, so nothing may be pushed between the two.
    out.back() += " for kind " + std::to_string(kind);
    return nullptr;
  }
  return &rotations[static_cast<std::size_t>(rot)];
}

bool Cell(std::string_view xText, std::string_view yText, int& x, int& y, std::vector<std::string>& out) {
  // Y is not parsed once X has failed, so a bad pair gives one error line.
  return Int(xText, "X", 0, ElsBoardModel::Columns - 1, x, out) && Int(yText, "Y", 0, ElsBoardModel::Rows - 1, y, out);
}

void AppendPos(std::string& s, int x, int y) {
  s += " (";
  s += std::to_string(x);
  s += ',';
  s += std::to_string(y);
  s += ')';
}

}  // namespace

char ElsBoardQuery::Token(const ElsCell& cell) {
  switch (cell.status) {
    case CellStatus::FILL:
    case CellStatus::HIGHLIGHT:
      // Gives a single character only for colours 0 to 9; the commands here let in 0 to 6.
      return static_cast<char>('0' + cell.colour);
    case CellStatus::NOUSE:
      return 'x';
    default:
      return '.';
  }
}

void ElsBoardQuery::AbandonPending(std::vector<std::string>& out) {
  // The rows gathered so far are dropped with pending_. The board itself has not been touched and
  // keeps its earlier contents.
  out.push_back("error: board needs 10 rows, got " + std::to_string(pending_.rows));
  pending_ = Pending{};
}

void ElsBoardQuery::Execute(std::string_view line, std::vector<std::string>& out) {
  const Args a = Split(line);
  // Blank and # lines leave before the pending check, so they may stand between the rows of a
  // board.
  if (a.empty() || a[0][0] == '#') return;
  const std::string_view cmd = a[0];
  // The interrupting command still runs after this error. A second "board" therefore reports the
  // unfinished one and starts afresh.
  if (pending_.active && cmd != "row") AbandonPending(out);
  if (cmd == "board") CmdBoard(a, out);
  else if (cmd == "row") CmdRow(a, out);
  else if (cmd == "clear") {
    if (Usage(a, 1, "clear", out)) {
      board_.ClearAll();
      out.push_back("ok");
    }
  } else if (cmd == "guide") {
    int n = 0;
    if (Usage(a, 2, "guide N", out) && Int(a[1], "N", 1, 3, n, out)) {
      // The guide setups keep the hint mark on cells they do not fill, so the full reset comes
      // first.
      board_.ClearAll();
      if (n == 1) board_.SetupGuide1();
      else if (n == 2) board_.SetupGuide2();
      else board_.SetupGuide3();
      out.push_back("ok");
    }
  } else if (cmd == "print") {
    if (Usage(a, 1, "print", out)) CmdPrint(out);
  } else if (cmd == "rotations") CmdRotations(a, out);
  else if (cmd == "cells") CmdCells(a, out);
  else if (cmd == "fits") CmdFits(a, out);
  else if (cmd == "anywhere") CmdAnywhere(a, out);
  else if (cmd == "placements") CmdPlacements(a, out);
  else if (cmd == "place") CmdPlace(a, out);
  else if (cmd == "lines") CmdLines(a, out);
  else if (cmd == "gameover") CmdGameOver(a, out);
  else if (cmd == "weight") CmdWeight(a, out);
  else if (cmd == "effective") CmdEffective(a, out);
  else if (cmd == "draw") CmdDraw(a, out);
  else if (cmd == "nearest") CmdNearest(a, out);
  else if (cmd == "code") CmdCode(a, out);
  else if (cmd == "decode") CmdDecode(a, out);
  else if (cmd == "save") CmdSave(a, out);
  else if (cmd == "load") CmdLoad(a, out);
  else out.push_back("error: unknown command " + Quote(cmd));
}

void ElsBoardQuery::Finish(std::vector<std::string>& out) {
  if (pending_.active) AbandonPending(out);
}

void ElsBoardQuery::CmdBoard(const Args& a, std::vector<std::string>& out) {
  if (!Usage(a, 1, "board, then ten lines: row T0 .. T9", out)) return;
  pending_ = Pending{};
  pending_.active = true;
  // There is no reply yet: "ok" or an error comes with the rows. The cells are given their full
  // size here because CmdRow writes to them by index.
  pending_.cells.assign(ElsBoardModel::CellCount, ElsCell{});
}

void ElsBoardQuery::CmdRow(const Args& a, std::vector<std::string>& out) {
  if (!pending_.active) {
    out.push_back("error: row outside a board");
    return;
  }
  // A copy, because fail resets pending_ and the message still needs the row number. After a
  // failure no board is open, so the rows that follow are each answered with "row outside a
  // board".
  const int r = pending_.rows;
  auto fail = [&](const std::string& reason) {
    out.push_back("error: row " + std::to_string(r) + ": " + reason);
    pending_ = Pending{};
  };
  if (a.size() != ElsBoardModel::Columns + 1) {
    fail("has " + std::to_string(a.size() - 1) + " cells, expected 10");
    return;
  }
  for (int c = 0; c < ElsBoardModel::Columns; ++c) {
    const std::string_view tok = a[static_cast<std::size_t>(c) + 1];
    ElsCell cell;
    if (tok == "x") {
      cell.status = CellStatus::NOUSE;
    } else if (tok.size() == 1 && tok[0] >= '0' && tok[0] <= '6') {
      cell.status = CellStatus::FILL;
      cell.colour = tok[0] - '0';
    } else if (tok != ".") {
      fail("bad cell " + Quote(tok) + " (. 0..6 x)");
      return;
    }
    // Input comes row by row but cells are numbered by column: in row 2, the token for column 7
    // goes to cell 72.
    pending_.cells[static_cast<std::size_t>(ElsBoardModel::CellOf(c, r))] = cell;
  }
  // The board is replaced only once ten good rows are in, so a mistake in any of them leaves the
  // old one standing.
  if (++pending_.rows < ElsBoardModel::Rows) return;
  board_.ClearAll();
  for (int i = 0; i < ElsBoardModel::CellCount; ++i) {
    const ElsCell& cell = pending_.cells[static_cast<std::size_t>(i)];
    board_.SetStatus(i, cell.status, cell.colour);
  }
  pending_ = Pending{};
  out.push_back("ok");
}

void ElsBoardQuery::CmdPrint(std::vector<std::string>& out) const {
  for (int r = 0; r < ElsBoardModel::Rows; ++r) {
    // The output has the form CmdRow reads, so the ten lines can be entered again after "board".
    // The colour of an empty cell is lost, since it prints as a dot.
    std::string s = "row";
    for (int c = 0; c < ElsBoardModel::Columns; ++c) {
      s += ' ';
      s += Token(board_.Cell(c, r));
    }
    out.push_back(std::move(s));
  }
}

void ElsBoardQuery::CmdRotations(const Args& a, std::vector<std::string>& out) {
  int kind = 0;
  if (!Usage(a, 2, "rotations KIND", out) || !Kind(a[1], kind, out)) return;
  out.push_back("rotations " + std::to_string(ElsShapeTable::Rotations(kind).size()));
}

void ElsBoardQuery::CmdCells(const Args& a, std::vector<std::string>& out) {
  if (!Usage(a, 3, "cells KIND ROT", out)) return;
  const ElsRotation* r = KindRot(a[1], a[2], out);
  if (r == nullptr) return;
  std::string s = "cells";
  for (const ElsStep& c : r->Cells()) AppendPos(s, c.dx, c.dy);
  out.push_back(std::move(s));
}

void ElsBoardQuery::CmdFits(const Args& a, std::vector<std::string>& out) {
  if (!Usage(a, 5, "fits KIND ROT X Y", out)) return;
  const ElsRotation* r = KindRot(a[1], a[2], out);
  int x = 0;
  int y = 0;
  if (r == nullptr || !Cell(a[3], a[4], x, y, out)) return;
  out.push_back(board_.FitsAt(*r, x, y) ? "fits yes" : "fits no");
}

void ElsBoardQuery::CmdAnywhere(const Args& a, std::vector<std::string>& out) {
  if (!Usage(a, 3, "anywhere KIND ROT", out)) return;
  const ElsRotation* r = KindRot(a[1], a[2], out);
  if (r == nullptr) return;
  // The lowest anchor is the leftmost column and, within it, the topmost row. Cell 47 prints as "4
  // 7".
  const int cell = board_.FirstFit(*r);
  out.push_back(cell < 0 ? std::string("anywhere none")
                         : "anywhere " + std::to_string(ElsBoardModel::ColumnOf(cell)) + " " +
                               std::to_string(ElsBoardModel::RowOf(cell)));
}

void ElsBoardQuery::CmdPlacements(const Args& a, std::vector<std::string>& out) {
  if (!Usage(a, 3, "placements KIND ROT", out)) return;
  const ElsRotation* r = KindRot(a[1], a[2], out);
  if (r == nullptr) return;
  // Uses the anchors directly because the reply names the last anchor, while FindPlacements would
  // give the cells the shape covers there. Anchors 12 and 35 print as "placements 2 last 3 5".
  const ElsBits anchors = board_.FitAnchors(*r);
  std::string s = "placements " + std::to_string(anchors.Count());
  if (anchors.Any()) {
    const int cell = anchors.Highest();
    s += " last " + std::to_string(ElsBoardModel::ColumnOf(cell)) + " " + std::to_string(ElsBoardModel::RowOf(cell));
  }
  out.push_back(std::move(s));
}

void ElsBoardQuery::CmdPlace(const Args& a, std::vector<std::string>& out) {
  if (!Usage(a, 6, "place KIND ROT X Y COLOUR", out)) return;
  const ElsRotation* r = KindRot(a[1], a[2], out);
  int x = 0;
  int y = 0;
  int colour = 0;
  if (r == nullptr || !Cell(a[3], a[4], x, y, out) || !Int(a[5], "COLOUR", 0, ElsCodes::Colours - 1, colour, out))
    return;
  ElsDrop drop;
  if (!board_.Place(*r, x, y, colour, drop)) {
    // A shape that does not fit is a normal answer, not an error.
    out.push_back("refused");
    return;
  }
  out.push_back("placed cells " + std::to_string(drop.cells) + " lines " + std::to_string(drop.lines) + " bonus " +
                std::to_string(drop.bonus));
}

void ElsBoardQuery::CmdLines(const Args& a, std::vector<std::string>& out) {
  if (!Usage(a, 1, "lines", out)) return;
  ElsCellList list;
  // Counts without clearing, and the list must start empty for the count to be right. Place clears
  // the lines it completes, so full lines seen here come from a board that was entered or loaded.
  out.push_back("lines " + std::to_string(board_.ScanFullLines(list)));
}

void ElsBoardQuery::CmdGameOver(const Args& a, std::vector<std::string>& out) {
  if (!Usage(a, 7, "gameover K R K R K R (- - for an empty slot)", out)) return;
  std::array<const ElsRotation*, 3> shapes{};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string_view k = a[1 + 2 * i];
    const std::string_view rot = a[2 + 2 * i];
    // Both words must be dashes. A single dash falls through to KindRot and is reported as a bad
    // number. The slot stays null, which IsGameOver skips, so three empty slots answer "gameover
    // no".
    if (k == "-" && rot == "-") continue;
    shapes[i] = KindRot(k, rot, out);
    if (shapes[i] == nullptr) return;
  }
  out.push_back(board_.IsGameOver(shapes) ? "gameover yes" : "gameover no");
}

void ElsBoardQuery::CmdWeight(const Args& a, std::vector<std::string>& out) {
  int kind = 0;
  int score = 0;
  if (!Usage(a, 3, "weight KIND SCORE", out) || !Kind(a[1], kind, out) || !Int(a[2], "SCORE", 0, kMaxInt, score, out))
    return;
  out.push_back("weight " + std::to_string(ElsKindWeight::KindWeight(kind, ElsKindWeight::DrawKindCount, score)));
}

void ElsBoardQuery::CmdEffective(const Args& a, std::vector<std::string>& out) {
  int score = 0;
  int games = 0;
  if (!Usage(a, 3, "effective SCORE GAMES", out) || !Int(a[1], "SCORE", 0, kMaxInt, score, out) ||
      !Int(a[2], "GAMES", 0, kMaxInt, games, out))
    return;
  out.push_back("effective " + std::to_string(ElsKindWeight::EffectiveScore(score, games)));
}

void ElsBoardQuery::CmdDraw(const Args& a, std::vector<std::string>& out) {
  int score = 0;
  int games = 0;
  int n = 0;
  int seed = 0;
  if (!Usage(a, 5, "draw SCORE GAMES N SEED", out) || !Int(a[1], "SCORE", 0, kMaxInt, score, out) ||
      !Int(a[2], "GAMES", 0, kMaxInt, games, out) || !Int(a[3], "N", 0, kMaxDraws, n, out) ||
      !Int(a[4], "SEED", 0, kMaxInt, seed, out))
    return;
  ElsKindWeight weights;
  // The weights must have their score before the first draw, and it is the effective score,
  // already adjusted for the number of games.
  weights.SetScore(ElsKindWeight::EffectiveScore(score, games));
  // Made anew from SEED for each command, so earlier draws have no influence on this one.
  ElsSeededRandom random(static_cast<std::uint32_t>(seed));
  std::array<int, ElsKindWeight::DrawKindCount> counts{};
  for (int i = 0; i < n; ++i) ++counts[static_cast<std::size_t>(weights.Draw(random).kind)];
  std::string s = "draw";
  for (int k = 0; k < ElsKindWeight::DrawKindCount; ++k) {
    // Kinds that did not come up are left out, so N = 0 prints just "draw".
    if (counts[static_cast<std::size_t>(k)] == 0) continue;
    s += ' ';
    s += std::to_string(k);
    s += ':';
    s += std::to_string(counts[static_cast<std::size_t>(k)]);
  }
  out.push_back(std::move(s));
}

void ElsBoardQuery::CmdNearest(const Args& a, std::vector<std::string>& out) {
  float x = 0.0f;
  float y = 0.0f;
  if (!Usage(a, 3, "nearest X Y", out) || !Float(a[1], "X", x, out) || !Float(a[2], "Y", y, out)) return;
  // Takes board units, not cell numbers. On an empty board (100, 70) lies 32 from column 2 and 34
  // from column 1, and 4 from row 1, so the reply is "nearest 2 1".
  const int cell = board_.NearestFree(x, y);
  out.push_back(cell < 0 ? std::string("nearest none")
                         : "nearest " + std::to_string(ElsBoardModel::ColumnOf(cell)) + " " +
                               std::to_string(ElsBoardModel::RowOf(cell)));
}

void ElsBoardQuery::CmdCode(const Args& a, std::vector<std::string>& out) {
  int kind = 0;
  int colour = 0;
  if (!Usage(a, 3, "code KIND COLOUR", out) || !Kind(a[1], kind, out) ||
      !Int(a[2], "COLOUR", 0, ElsCodes::Colours - 1, colour, out))
    return;
  out.push_back("code " + std::to_string(ElsCodes::SaveCode(kind, colour)));
}

void ElsBoardQuery::CmdDecode(const Args& a, std::vector<std::string>& out) {
  int code = 0;
  if (!Usage(a, 2, "decode N", out) || !Int(a[1], "N", 0, kMaxInt, code, out)) return;
  // Zero stands for no shape and must be caught before it is split into kind and colour.
  if (code == 0) {
    out.push_back("decode empty");
    return;
  }
  const int kind = ElsCodes::KindOfCode(code);
  const int colour = ElsCodes::ColorOfCode(code);
  if (!ElsShapeTable::IsShape(kind)) {
    out.push_back("error: code " + std::to_string(code) + " names kind " + std::to_string(kind) + ", not a shape");
    return;
  }
  if (!ElsCodes::IsColour(colour)) {
    out.push_back("error: code " + std::to_string(code) + " names colour " + std::to_string(colour) + ", above 6");
    return;
  }
  out.push_back("decode " + std::to_string(kind) + " " + std::to_string(colour));
}

void ElsBoardQuery::CmdSave(const Args& a, std::vector<std::string>& out) const {
  if (!Usage(a, 1, "save", out)) return;
  std::string s = "save";
  for (int cell = 0; cell < ElsBoardModel::CellCount; ++cell) {
    s += ' ';
    s += std::to_string(cell);
    s += '=';
    // Empty cells are written too, so feeding the pairs to "load" sets all 100 cells.
    s += std::to_string(board_.SaveValue(cell));
  }
  out.push_back(std::move(s));
}

void ElsBoardQuery::CmdLoad(const Args& a, std::vector<std::string>& out) {
  if (a.size() < 2) {
    out.push_back("error: usage: load KEY=VALUE ...");
    return;
  }
  // Pairs are collected first and applied after the last one has passed, so one bad pair leaves
  // the board as it was.
  std::vector<std::pair<int, int>> cells;
  for (std::size_t i = 1; i < a.size(); ++i) {
    const std::string_view pair = a[i];
    const auto eq = pair.find('=');
    if (eq == std::string_view::npos) {
      out.push_back("error: expected KEY=VALUE, got " + Quote(pair));
      return;
    }
    int key = 0;
    int value = 0;
    // The split is at the first equals sign, so "5=1=2" fails as the value "1=2".
    if (!Int(pair.substr(0, eq), "KEY", 0, ElsBoardModel::CellCount - 1, key, out) ||
        !Int(pair.substr(eq + 1), "VALUE", 0, kMaxInt, value, out))
      return;
    if (!ElsBoardModel::IsValidSaveValue(value)) {
      out.push_back("error: value " + std::to_string(value) + " of key " + std::to_string(key) +
                    ": status must be empty, filled or disabled and colour 0..6");
      return;
    }
    cells.emplace_back(key, value);
  }
  // Cells not named keep their state, as the board is not cleared first. If a key appears twice,
  // the later value wins. The result can be ignored because key and value were checked above.
  for (const auto& [key, value] : cells) board_.RestoreValue(key, value);
  out.push_back("ok");
}

}  // namespace pl
