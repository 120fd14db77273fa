// Localised text for what leaves the UI (bridge calls): the current language's translation of
// a source text, or the source text itself when the table has none.
#pragma once
#include <string>

namespace pl {

std::string ShellText(const std::string& key);

}  // namespace pl
