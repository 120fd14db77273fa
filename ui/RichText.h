// Simple rich text: "[color=#ff0000]red[/color]", "[size=30]..[/size]", "[b]..[/b]",
// "[url=target]..[/url]"; "\n" breaks lines. Unknown or unbalanced tags stay as text.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Types.h"

namespace ui {

struct TextRun {
  std::string text;
  std::optional<Color> color;   // none: the field's colour
  float size = 0;               // 0: the field's size
  bool bold = false;
  std::string link;
};

// Adjacent runs with the same look are merged; line breaks stay inside run texts.
std::vector<TextRun> ParseRichText(std::string_view text);
// The text without tags.
std::string StripRichText(std::string_view text);

// The "[大]" marker asks for the larger-text variant; it is never shown.
inline constexpr std::string_view kLargeMarker = "[大]";
// Removes every marker; true when one was found.
bool TakeLargeMarker(std::string& text);

}  // namespace ui
