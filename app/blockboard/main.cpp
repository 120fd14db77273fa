// blockboard: block-puzzle rules queries for designers and QA. Reads commands from standard
// input, one per line, and prints each command's result lines (see blockpuzzle/ElsBoardQuery.h).
#include "app/querytool/QueryLoop.h"
#include "blockpuzzle/ElsBoardQuery.h"

int main(int argc, char** argv) {
  return pl::RunQueryTool<pl::ElsBoardQuery>(
      argc, argv,
      "  board, then 10 lines: row T0 .. T9   (T: . empty, 0..6 filled colour, x disabled)\n"
      "  clear | guide N | print | lines | save | load KEY=VALUE ...\n"
      "  rotations KIND | cells KIND ROT | fits KIND ROT X Y | anywhere KIND ROT\n"
      "  placements KIND ROT | place KIND ROT X Y COLOUR | gameover K R K R K R\n"
      "  weight KIND SCORE | effective SCORE GAMES | draw SCORE GAMES N SEED\n"
      "  nearest X Y | code KIND COLOUR | decode N\n");
}
