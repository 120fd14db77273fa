// blockboard: block-puzzle rules queries for designers and QA. Reads commands from standard
// input, one per line, and prints each command's result lines (see blockpuzzle/ElsBoardQuery.h).
#include <iostream>
#include <string>
#include <vector>

#include "blockpuzzle/ElsBoardQuery.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    std::cerr << "usage: " << argv[0] << " < commands\n"
              << "  board, then 10 lines: row T0 .. T9   (T: . empty, 0..6 filled colour, x disabled)\n"
              << "  clear | guide N | print | lines | save | load KEY=VALUE ...\n"
              << "  rotations KIND | cells KIND ROT | fits KIND ROT X Y | anywhere KIND ROT\n"
              << "  placements KIND ROT | place KIND ROT X Y COLOUR | gameover K R K R K R\n"
              << "  weight KIND SCORE | effective SCORE GAMES | draw SCORE GAMES N SEED\n"
              << "  nearest X Y | code KIND COLOUR | decode N\n";
    return 2;
  }
  std::ios::sync_with_stdio(false);
  pl::ElsBoardQuery query;
  std::vector<std::string> out;
  std::string line;
  while (std::getline(std::cin, line)) {
    out.clear();
    query.Execute(line, out);
    for (const auto& o : out) std::cout << o << '\n';
    std::cout.flush();
  }
  out.clear();
  query.Finish(out);
  for (const auto& o : out) std::cout << o << '\n';
  return 0;
}
