// Localized texts on UI objects: the language table of the framework answers the toolkit's
// text keys. InstallLocaleText runs once when the UI stage starts; _MText and MTextFormat set
// a text by key (and fill "{0}" ... with values); the text follows language changes.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class GObject;
}

namespace pl {

void InstallLocaleText();
void _MText(ui::GObject& obj, std::string_view key);
void MTextFormat(ui::GObject& obj, std::string_view key, const std::vector<std::string>& values);

}  // namespace pl
