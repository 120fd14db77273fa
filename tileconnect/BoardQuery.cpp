/*
 * Interprets text commands against one live board and answers in text lines. Execute splits a
 * line, settles any half-read board and hands the words to one handler. Rows collect in pending_
 * and replace the live tiles only when the last one has been read, so a bad board leaves the
 * previous one in use. Tiles come from pool_ and must go back to it whenever they leave tiles_ or
 * pending_. The searches share path_, which holds just the latest result and is turned into text
 * straight away.
 */
#include "tileconnect/BoardQuery.h"

#include <algorithm>
#include <charconv>

#include "tileconnect/KuvLevelRules.h"
#include "tileconnect/LevelModel.h"

namespace pl {
namespace {

constexpr int kMaxSide = PathGrid::MaxGridSide - 2;
constexpr int kPictures = 21;
const std::string kSet = "S";

// The words are views into the caller's line, so they are valid only while that line lives. Runs
// of blanks, tabs and carriage returns produce no empty words, which is why Execute may read the
// first character of the first word without a check.
std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word has to be a number in lo..hi: "12x" fails because parsing stops before the end,
// and an overflowing number fails through ec. On failure value keeps what it had.
bool ParseInt(std::string_view text, long long lo, long long hi, long long& value) {
  long long v = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || v < lo || v > hi) return false;
  value = v;
  return true;
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on literal + string temporaries.
void AppendPos(std::string& s, int x, int y) {
  s += '(';
  s += std::to_string(x);
  s += ',';
  s += std::to_string(y);
  s += ')';
}

std::string Pos(int x, int y) {
  std::string s;
  AppendPos(s, x, y);
  return s;
}

std::string PathText(const CellPath& path) {
  std::string s = "path";
  for (const Cell& c : path) {
    s += ' ';
    AppendPos(s, c.X, c.Y);
  }
  return s;
}

}  // namespace

// The marks are written in the fixed order B, H, U, so a bomb with a hammer on picture 5 prints as
// "BH5". CmdRow reads the same form back.
std::string BoardQuery::Token(const LLLBox* t) {
  if (t == nullptr) return ".";
  std::string s;
  if (t->IsBomb()) s += 'B';
  if (t->isCuizi) s += 'H';
  if (t->isUFO) s += 'U';
  return s + std::to_string(t->_ImgIndex);
}

namespace {

std::string Quote(std::string_view text) {
  std::string s = "'";
  s += text;
  s += '\'';
  return s;
}

}  // namespace

BoardQuery::BoardQuery() {
  path_.reserve(4 * PathGrid::MaxGridSide);
}

void BoardQuery::Execute(std::string_view line, std::vector<std::string>& out) {
  const auto args = Split(line);
  // Blank lines and # lines leave before the check for a half-read board, so they may stand
  // between its rows.
  if (args.empty() || args[0][0] == '#') return;
  const std::string_view cmd = args[0];
  // Any command other than row, even a new board, gives up the half-read one. Its tiles are
  // released, and the command then still runs, against the live board as it was.
  if (pending_.active && cmd != "row") {
    out.push_back("error: board needs " + std::to_string(pending_.height) + " rows, got " +
                  std::to_string(pending_.rows));
    for (LLLBox* t : pending_.tiles) pool_.Release(t);
    pending_ = Pending{};
  }
  if (cmd == "board") {
    CmdBoard(args, out);
  } else if (cmd == "row") {
    CmdRow(args, out);
  } else if (cmd == "link") {
    CmdLink(args, false, out);
  } else if (cmd == "match") {
    CmdLink(args, true, out);
  } else if (cmd == "free") {
    CmdFree(args, out);
  } else if (cmd == "anymove") {
    CmdAnyMove(args, out);
  } else if (cmd == "deal") {
    CmdDeal(args, out);
  } else if (cmd == "shift") {
    CmdShift(args, out);
  } else {
    out.push_back("error: unknown command " + Quote(cmd));
  }
}

// A half-read board is dropped here too, since no further command will come to trigger the check
// in Execute.
void BoardQuery::Finish(std::vector<std::string>& out) {
  if (!pending_.active) return;
  out.push_back("error: board needs " + std::to_string(pending_.height) + " rows, got " +
                std::to_string(pending_.rows));
  for (LLLBox* t : pending_.tiles) pool_.Release(t);
  pending_ = Pending{};
}

void BoardQuery::ClearBoard() {
  for (LLLBox* t : tiles_) pool_.Release(t);
  tiles_.clear();
}

void BoardQuery::CmdBoard(const std::vector<std::string_view>& args, std::vector<std::string>& out) {
  long long w = 0;
  long long h = 0;
  if (args.size() != 3 || !ParseInt(args[1], 1, kMaxSide, w) || !ParseInt(args[2], 1, kMaxSide, h)) {
    out.push_back("error: usage: board W H (1.." + std::to_string(kMaxSide) + ")");
    return;
  }
  // The live board is not touched yet; queries would still see it if the rows never complete.
  pending_ = Pending{true, static_cast<int>(w), static_cast<int>(h), 0, {}};
}

void BoardQuery::CmdRow(const std::vector<std::string_view>& args, std::vector<std::string>& out) {
  if (!pending_.active) {
    out.push_back("error: row outside a board");
    return;
  }
  const int y = pending_.rows + 1;
  // One bad row discards the whole half-read board, including tiles of earlier rows. Row lines
  // that follow are then answered with "row outside a board".
  auto fail = [&](const std::string& reason) {
    out.push_back("error: row " + std::to_string(y) + ": " + reason);
    for (LLLBox* t : pending_.tiles) pool_.Release(t);
    pending_ = Pending{};
  };
  if (static_cast<int>(args.size()) - 1 != pending_.width) {
    fail("has " + std::to_string(args.size() - 1) + " cells, expected " + std::to_string(pending_.width));
    return;
  }
  for (int x = 1; x <= pending_.width; ++x) {
    std::string_view tok = args[static_cast<std::size_t>(x)];
    if (tok == ".") continue;
    bool bomb = false;
    bool hammer = false;
    bool ufo = false;
    // Mark letters may come in any order but each only once. "UB7" sets both marks and leaves "7";
    // in "BB7" the second B ends the loop and stays in the word, so the number check below rejects
    // the cell.
    while (!tok.empty() && (tok[0] == 'B' || tok[0] == 'H' || tok[0] == 'U')) {
      bool& mark = tok[0] == 'B' ? bomb : (tok[0] == 'H' ? hammer : ufo);
      if (mark) break;
      mark = true;
      tok.remove_prefix(1);
    }
    long long picture = 0;
    if (!ParseInt(tok, 1, kPictures, picture)) {
      fail("bad cell " + Quote(args[static_cast<std::size_t>(x)]));
      return;
    }
    LLLBox* t = pool_.Get(kSet, static_cast<int>(picture), x, y);
    if (bomb) t->Set_MaxTime(BoardDeal::BombFuseMs);
    t->isCuizi = hammer;
    t->isUFO = ufo;
    pending_.tiles.push_back(t);
  }
  if (++pending_.rows < pending_.height) return;
  // The old tiles must return to the pool before tiles_ is overwritten, or their pointers would be
  // lost.
  ClearBoard();
  tiles_ = std::move(pending_.tiles);
  width_ = pending_.width;
  height_ = pending_.height;
  hasBoard_ = true;
  pending_ = Pending{};
  out.push_back("ok");
}

// An empty cell and a position off the board both give null, so callers need no separate bounds
// check.
LLLBox* BoardQuery::TileAt(int x, int y) const {
  for (LLLBox* t : tiles_) {
    if (t->X == x && t->Y == y) return t;
  }
  return nullptr;
}

// Shared check of the commands that take two tiles. The pointers may be used only after it returns
// true, because a failure can leave one of them null or both on the same tile.
bool BoardQuery::TwoTiles(const std::vector<std::string_view>& args, LLLBox*& a, LLLBox*& b,
                          std::vector<std::string>& out) {
  long long v[4] = {};
  if (args.size() != 5) {
    out.push_back("error: usage: " + std::string(args[0]) + " X1 Y1 X2 Y2");
    return false;
  }
  for (std::size_t i = 0; i < 4; ++i) {
    // The limits keep the later casts to int lossless; whether the cell exists is decided by
    // TileAt.
    if (!ParseInt(args[i + 1], -1000000, 1000000, v[i])) {
      out.push_back("error: bad number " + Quote(args[i + 1]));
      return false;
    }
  }
  if (!hasBoard_) {
    out.push_back("error: no board");
    return false;
  }
  const int x1 = static_cast<int>(v[0]), y1 = static_cast<int>(v[1]);
  const int x2 = static_cast<int>(v[2]), y2 = static_cast<int>(v[3]);
  a = TileAt(x1, y1);
  b = TileAt(x2, y2);
  if (a == nullptr || b == nullptr) {
    out.push_back("error: no tile at " + (a == nullptr ? Pos(x1, y1) : Pos(x2, y2)));
    return false;
  }
  if (a == b) {
    out.push_back("error: the same tile twice");
    return false;
  }
  return true;
}

void BoardQuery::CmdLink(const std::vector<std::string_view>& args, bool remove, std::vector<std::string>& out) {
  LLLBox* a = nullptr;
  LLLBox* b = nullptr;
  if (!TwoTiles(args, a, b, out)) return;
  // Only match insists on equal pictures; link answers for any two different tiles.
  if (remove && a->_ImgIndex != b->_ImgIndex) {
    out.push_back("error: the pictures differ");
    return;
  }
  if (!grid_.Find(tiles_, *a, *b, width_, height_, path_, false, remove ? 2 : 1, 0)) {
    out.push_back("nolink");
    return;
  }
  out.push_back(PathText(path_));
  if (remove) {
    // Both tiles leave the live list before they are released, so tiles_ never points at a tile
    // the pool has taken back.
    std::erase_if(tiles_, [a, b](const LLLBox* t) { return t == a || t == b; });
    pool_.Release(a);
    pool_.Release(b);
  }
}

// Pictures are not compared and nothing is removed, so the board is the same afterwards.
void BoardQuery::CmdFree(const std::vector<std::string_view>& args, std::vector<std::string>& out) {
  LLLBox* a = nullptr;
  LLLBox* b = nullptr;
  if (!TwoTiles(args, a, b, out)) return;
  grid_.Find(tiles_, *a, *b, width_, height_, path_, true, 2, 0);
  out.push_back(PathText(path_));
}

void BoardQuery::CmdAnyMove(const std::vector<std::string_view>& args, std::vector<std::string>& out) {
  if (args.size() != 1) {
    out.push_back("error: usage: anymove");
    return;
  }
  if (!hasBoard_) {
    out.push_back("error: no board");
    return;
  }
  // Scan in the order the rows print (row 1 first, left to right), whatever order a deal or a
  // shift left the live list in, so the answer can be read off the printed board.
  std::vector<LLLBox*> rowOrder = tiles_;
  // Only the copy is sorted; the live list keeps its order. A tile at (3,1) comes before one at
  // (1,2), since the row decides first.
  std::stable_sort(rowOrder.begin(), rowOrder.end(),
                   [](const LLLBox* l, const LLLBox* r) { return l->Y != r->Y ? l->Y < r->Y : l->X < r->X; });
  MoveTest::Result r;
  if (!moves_.Find(grid_, rowOrder, width_, height_, path_, &r)) {
    out.push_back("nomove");
    return;
  }
  // The result's indexes refer to the sorted copy, not to tiles_.
  const LLLBox& a = *rowOrder[static_cast<std::size_t>(r.first)];
  const LLLBox& b = *rowOrder[static_cast<std::size_t>(r.second)];
  out.push_back("move " + std::to_string(a.X) + " " + std::to_string(a.Y) + " " + std::to_string(b.X) + " " +
                std::to_string(b.Y) + " " + PathText(path_));
}

void BoardQuery::CmdDeal(const std::vector<std::string_view>& args, std::vector<std::string>& out) {
  long long level = 0;
  long long seed = 0;
  if (args.size() != 3 || !ParseInt(args[1], 1, 1000000, level) || !ParseInt(args[2], 0, 4294967295LL, seed)) {
    out.push_back("error: usage: deal LEVEL SEED (LEVEL >= 1, SEED 0..4294967295)");
    return;
  }
  // As a new game: the level time is drawn first, then the offset, then the deal reseeds
  // (the game reseeds from its clock; here the seed stands for it).
  SeededRandom random(static_cast<std::uint32_t>(seed));
  LevelModel model = NormalModel(static_cast<int>(level));
  model.DrawTime(random);
  // Build empties the list without releasing anything, so the old tiles have to go back to the
  // pool first.
  ClearBoard();
  BoardDeal::Build(model, static_cast<int>(level), kSet, random, pool_, tiles_);
  width_ = model.width;
  height_ = model.height;
  hasBoard_ = true;
  // Passing false for reshuffle makes this a new board, so the marks are added. Deal starts the
  // generator again from the same seed.
  deal_.Deal(tiles_, width_, height_, static_cast<int>(level), model.sizeMode, false,
             static_cast<std::uint32_t>(seed), random, grid_);
  out.push_back("board " + std::to_string(width_) + " " + std::to_string(height_));
  PrintRows(out);
  out.push_back("ok");
}

void BoardQuery::CmdShift(const std::vector<std::string_view>& args, std::vector<std::string>& out) {
  LevelRule rule = LevelRule::NONE;
  // NONE and RANDOMBOM are valid rule names but not directions, so they get the usage error as
  // well.
  if (args.size() != 2 || !ParseLevelRule(args[1], rule) || rule == LevelRule::NONE ||
      rule == LevelRule::RANDOMBOM) {
    out.push_back("error: usage: shift DOWN|UP|LEFT|RIGHT");
    return;
  }
  if (!hasBoard_) {
    out.push_back("error: no board");
    return;
  }
  KuvLevelRules::ApplyShift(rule, tiles_, width_, height_);
  PrintRows(out);
}

// Places the tiles in a row-by-row table first, so the list order does not matter and each cell is
// looked up directly. With width 5, the tile at (2,3) goes to index 2 * 5 + 1 = 11. Tiles outside
// the board are skipped, as their index would hit a wrong cell or leave the table.
void BoardQuery::PrintRows(std::vector<std::string>& out) const {
  std::vector<const LLLBox*> cells(static_cast<std::size_t>(width_ * height_), nullptr);
  for (const LLLBox* t : tiles_) {
    if (t->X >= 1 && t->Y >= 1 && t->X <= width_ && t->Y <= height_) {
      cells[static_cast<std::size_t>((t->Y - 1) * width_ + t->X - 1)] = t;
    }
  }
  for (int y = 1; y <= height_; ++y) {
    std::string line = "row";
    for (int x = 1; x <= width_; ++x) {
      line += ' ';
      line += Token(cells[static_cast<std::size_t>((y - 1) * width_ + x - 1)]);
    }
    out.push_back(std::move(line));
  }
}

}  // namespace pl
