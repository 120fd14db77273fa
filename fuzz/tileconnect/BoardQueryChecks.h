// Properties of a kuvboard session that hold for any input: every output line has a known
// form, link paths are unit steps of at most three segments between the two named cells,
// a match removes exactly two tiles, and the board never holds two tiles in one cell.
// Shared by the fuzz target and the corpus replay test.
#pragma once
#include <string>
#include <string_view>

namespace pl::fuzz {

// Empty when every property holds, else a description of the first fault.
std::string CheckBoardSession(std::string_view text);

}  // namespace pl::fuzz
