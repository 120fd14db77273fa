// kuvboard: board queries for designers and QA. Reads commands from standard input, one per
// line, and prints each command's result lines (see tileconnect/BoardQuery.h).
#include <iostream>
#include <string>
#include <vector>

#include "tileconnect/BoardQuery.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    std::cerr << "usage: " << argv[0] << " < commands\n"
              << "  board W H, then H lines: row T1 .. TW   (T: 1..21, '.', marks B/H/U before the number)\n"
              << "  link X1 Y1 X2 Y2 | match X1 Y1 X2 Y2 | free X1 Y1 X2 Y2 | anymove\n"
              << "  deal LEVEL SEED | shift DOWN|UP|LEFT|RIGHT\n";
    return 2;
  }
  std::ios::sync_with_stdio(false);
  pl::BoardQuery query;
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
