// kuvboard: board queries for designers and QA. Reads commands from standard input, one per
// line, and prints each command's result lines (see tileconnect/BoardQuery.h).
#include "app/querytool/QueryLoop.h"
#include "tileconnect/BoardQuery.h"

int main(int argc, char** argv) {
  return pl::RunQueryTool<pl::BoardQuery>(
      argc, argv,
      "  board W H, then H lines: row T1 .. TW   (T: 1..21, '.', marks B/H/U before the number)\n"
      "  link X1 Y1 X2 Y2 | match X1 Y1 X2 Y2 | free X1 Y1 X2 Y2 | anymove\n"
      "  deal LEVEL SEED | shift DOWN|UP|LEFT|RIGHT\n");
}
