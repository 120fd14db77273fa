// Properties of the block game's stored-value readers that hold for any text: a board map
// leaves every cell empty, filled or disabled in a colour 0 … 6 with no flag set (so each can
// be freed or is a guide cell), and what is written back reads back the same; a ring of scores
// is seven integers or nothing, and survives a write and a read. Shared by the fuzz target
// and the corpus replay test.
#pragma once
#include <string>
#include <string_view>

namespace pl::fuzz {

// Empty when every property holds, else a description of the first fault.
std::string CheckStoredValues(std::string_view text);

}  // namespace pl::fuzz
