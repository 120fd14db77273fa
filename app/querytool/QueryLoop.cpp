/*
 * Hands each input line to the caller's execute function and prints the lines it gathers, then
 * prints what finish adds; RunQueryTool ties this loop to the standard streams.
 */
#include "app/querytool/QueryLoop.h"

#include <iostream>

namespace pl {
namespace {

void Write(std::ostream& out, const QueryLines& lines) {
  for (const auto& line : lines) out << line << '\n';
  out.flush();
}

}  // namespace

void RunQueryLoop(std::istream& in, std::ostream& out,
                  const std::function<void(std::string_view, QueryLines&)>& execute,
                  const std::function<void(QueryLines&)>& finish) {
  QueryLines lines;
  std::string line;
  while (std::getline(in, line)) {
    // The buffer is reused, so without this a command would print earlier results again.
    lines.clear();
    execute(line, lines);
    Write(out, lines);
  }
  lines.clear();
  finish(lines);
  Write(out, lines);
}

int RunQueryTool(int argc, char** argv, std::string_view commands,
                 const std::function<void(std::string_view, QueryLines&)>& execute,
                 const std::function<void(QueryLines&)>& finish) {
  if (argc > 1) {
    std::cerr << "usage: " << argv[0] << " < commands\n" << commands;
    return 2;
  }
  // Has to come before the first read or write on these streams.
  std::ios::sync_with_stdio(false);
  RunQueryLoop(std::cin, std::cout, execute, finish);
  return 0;
}

}  // namespace pl
