/*
 * Feeds a text line by line to one BoardQuery and checks what it prints and the tiles it holds
 * after each line, stopping at the first fault. The board carries over between lines, so the tile
 * count is taken before each command runs. Printed paths are parsed back into cells and compared
 * with the coordinates in the command. Finish runs at the end and its output is not checked.
 */
#include "fuzz/tileconnect/BoardQueryChecks.h"

#include <cstdio>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "tileconnect/BoardQuery.h"
#include "tileconnect/LLLBox.h"

namespace pl::fuzz {
namespace {

// Lines past this bound are not run, which limits the work one input can cause.
constexpr std::size_t kMaxLines = 2000;

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Cells of a "path (x,y) ..." line (after `skip` leading words), or false when malformed.
bool ParsePath(const std::string& line, std::size_t skip, std::vector<std::pair<int, int>>& cells) {
  std::istringstream in(line);
  std::string word;
  for (std::size_t i = 0; i < skip; ++i) in >> word;
  if (!(in >> word) || word != "path") return false;
  while (in >> word) {
    int x = 0, y = 0;
    char tail = 0;
    // The third conversion takes the closing bracket, so "(3,4)" gives 3 while "(3,4" gives 2 and
    // is refused.
    if (std::sscanf(word.c_str(), "(%d,%d%c", &x, &y, &tail) != 3 || tail != ')') return false;
    cells.emplace_back(x, y);
  }
  return !cells.empty();
}

// Counts straight runs by axis: (1,1) (2,1) (3,1) (3,2) has two. A step straight back opens no new
// run, but it revisits a cell and fails the last check.
std::string CheckLinkPath(const std::vector<std::pair<int, int>>& cells, bool turnsLimited) {
  int segments = 0;
  int lastDir = -1;
  for (std::size_t i = 1; i < cells.size(); ++i) {
    const int dx = cells[i].first - cells[i - 1].first;
    const int dy = cells[i].second - cells[i - 1].second;
    // The squared length is 1 just for a side neighbour; a diagonal step gives 2 and a repeated
    // cell 0.
    if (dx * dx + dy * dy != 1) return "path step is not one cell";
    const int dir = dx != 0 ? 0 : 1;
    if (dir != lastDir) ++segments;
    lastDir = dir;
  }
  if (turnsLimited && segments > 3) return "link path has more than three segments";
  std::set<std::pair<int, int>> seen(cells.begin(), cells.end());
  if (seen.size() != cells.size()) return "path visits a cell twice";
  return {};
}

}  // namespace

std::string CheckBoardSession(std::string_view text) {
  BoardQuery query;
  std::vector<std::string> out;
  std::size_t lines = 0;
  while (!text.empty() && lines++ < kMaxLines) {
    const std::size_t nl = text.find('\n');
    const std::string_view line = text.substr(0, nl);
    // The last line may lack a newline; the text then becomes empty and the loop ends.
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    const std::size_t before = query.Tiles().size();
    out.clear();
    query.Execute(line, out);
    std::istringstream words{std::string(line)};
    std::string cmd;
    words >> cmd;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    words >> x1 >> y1 >> x2 >> y2;
    for (const std::string& o : out) {
      if (!(o == "ok" || o == "nolink" || o == "nomove" || StartsWith(o, "error: ") || StartsWith(o, "path") ||
            StartsWith(o, "move ") || StartsWith(o, "board ") || StartsWith(o, "row"))) {
        return "unknown output line: " + o;
      }
      const bool isMove = StartsWith(o, "move ");
      if (StartsWith(o, "path") || isMove) {
        std::vector<std::pair<int, int>> cells;
        // In a move line five words, "move" among them, stand before "path".
        if (!ParsePath(o, isMove ? 5 : 0, cells)) return "malformed path line: " + o;
        const bool free = cmd == "free";
        if (std::string fault = CheckLinkPath(cells, !free); !fault.empty()) return fault + ": " + o;
        if (cmd == "link" || cmd == "match") {
          if (cells.front() != std::make_pair(x1, y1) || cells.back() != std::make_pair(x2, y2))
            return "link path does not join the two tiles: " + o;
        }
        if (free && cells.front() != std::make_pair(x2, y2)) return "free path does not start at the target: " + o;
      }
    }
    // A refused match prints something other than a path and is not counted. With fewer than two
    // tiles before, the subtraction wraps to a huge number, so a path printed then is reported as
    // well.
    if (cmd == "match" && out.size() == 1 && StartsWith(out[0], "path") && query.Tiles().size() != before - 2)
      return "a match did not remove two tiles";
    std::set<std::pair<int, int>> cells;
    for (const LLLBox* t : query.Tiles()) {
      if (t->X < 1 || t->Y < 1 || t->X > query.Width() || t->Y > query.Height()) return "tile outside the board";
      if (!cells.insert({t->X, t->Y}).second) return "two tiles in one cell";
    }
  }
  out.clear();
  query.Finish(out);
  return {};
}

}  // namespace pl::fuzz
