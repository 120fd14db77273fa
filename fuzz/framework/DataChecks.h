// Properties every input must keep, shared by the fuzz targets and by the unit tests that
// replay their corpora. Each check returns "" when the input behaves, or a description of
// the first broken property (a fuzz target aborts on it, a replay test reports it).
#pragma once
#include <string>
#include <string_view>

namespace pl::fuzz {

// The text as each of the five table rows: parsing is repeatable, and the encoded form
// (marker + Base64 of the decoded text) gives the same rows. `loaded` is set when every
// row type got rows.
std::string CheckTableText(std::string_view text, bool* loaded = nullptr);

// A language file: written back as key=value lines it reads into the same table.
// `entries` receives the number of keys.
std::string CheckLanguageText(std::string_view text, std::size_t* entries = nullptr);

// JSON as every stored type: a value that reads writes back to text that reads equal and
// writes identically. `readAs` counts the types that read the text.
std::string CheckJsonText(std::string_view text, int* readAs = nullptr);

}  // namespace pl::fuzz
