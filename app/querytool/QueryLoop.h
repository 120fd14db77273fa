// The command loop of the rules-query tools (kuvboard, blockboard): one command a line; each
// command's result lines are written and flushed before the next line is read, since a script
// driving a tool waits for them; at the end of input, whatever the query still holds.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

using QueryLines = std::vector<std::string>;

void RunQueryLoop(std::istream& in, std::ostream& out,
                  const std::function<void(std::string_view, QueryLines&)>& execute,
                  const std::function<void(QueryLines&)>& finish);

// A tool's main: with any argument, "usage: PROGRAM < commands" and `commands` on standard
// error and 2; else the loop over standard input and output, and 0.
int RunQueryTool(int argc, char** argv, std::string_view commands,
                 const std::function<void(std::string_view, QueryLines&)>& execute,
                 const std::function<void(QueryLines&)>& finish);

// The same for a query type with Execute(line, out) and Finish(out).
template <class Query>
int RunQueryTool(int argc, char** argv, std::string_view commands) {
  Query query;
  return RunQueryTool(
      argc, argv, commands, [&query](std::string_view line, QueryLines& out) { query.Execute(line, out); },
      [&query](QueryLines& out) { query.Finish(out); });
}

}  // namespace pl
