/*
 * Turns tagged text into styled runs in one left-to-right pass. A stack holds the style in force:
 * an accepted opening tag pushes a changed copy of the top, its closing tag pops it, and text
 * takes the look of the top. A tag that is not accepted goes through the same path as plain text,
 * so it ends up inside a run. Stripping reuses the parser, so both agree on what counts as a tag.
 */
#include "ui/RichText.h"

#include <cstdlib>

namespace ui {

namespace {
struct Style {
  std::optional<Color> color;
  float size = 0;
  bool bold = false;
  std::string link;
  std::string tag;  // the tag that opened this style
};

// Compares look only. The tag name is left out, so text on both sides of a redundant tag can still
// merge into one run.
bool SameLook(const TextRun& r, const Style& s) {
  bool colorSame = r.color.has_value() == s.color.has_value() && (!r.color || SameColor(*r.color, *s.color));
  return colorSame && r.size == s.size && r.bold == s.bold && r.link == s.link;
}
}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<TextRun> runs;
  // The base style has an empty tag and is never popped, so stack.back() is valid throughout.
  std::vector<Style> stack{Style{}};
  auto emit = [&](std::string_view piece) {
    if (piece.empty()) return;
    const Style& s = stack.back();
    if (!runs.empty() && SameLook(runs.back(), s)) {
      runs.back().text += piece;
      return;
    }
    runs.push_back({std::string(piece), s.color, s.size, s.bold, s.link});
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '[') {
      std::size_t j = text.find('[', i);
      if (j == std::string_view::npos) j = text.size();
      emit(text.substr(i, j - i));
      i = j;
      continue;
    }
    std::size_t close = text.find(']', i);
    // Without a closing bracket no further tag can exist, so the rest is emitted as text.
    if (close == std::string_view::npos) {
      emit(text.substr(i));
      break;
    }
    std::string_view tag = text.substr(i + 1, close - i - 1);
    bool handled = false;
    if (!tag.empty() && tag[0] == '/') {
      std::string_view name = tag.substr(1);
      // Only the innermost open tag can close. In "[b][size=30]x[/b]" the "[/b]" does not match
      // "size" and stays as text, while both styles remain in force.
      if (stack.size() > 1 && stack.back().tag == name) {
        stack.pop_back();
        handled = true;
      }
    } else {
      std::string_view name = tag.substr(0, tag.find('='));
      std::string_view value = tag.find('=') == std::string_view::npos ? std::string_view() : tag.substr(tag.find('=') + 1);
      Style next = stack.back();
      next.tag = std::string(name);
      if (name == "color") {
        if (auto c = ParseColor(value)) {
          next.color = c;
          handled = true;
        }
      } else if (name == "size") {
        char* end = nullptr;
        std::string v(value);
        float sz = std::strtof(v.c_str(), &end);
        // The end check rejects trailing characters such as "30px", and the sz > 0 test keeps 0
        // free to mean the field's size.
        if (!v.empty() && end && *end == 0 && sz > 0 && sz < 500) {
          next.size = sz;
          handled = true;
        }
      } else if (name == "b" && value.empty()) {
        next.bold = true;
        handled = true;
      } else if (name == "url") {
        next.link = std::string(value);
        handled = true;
      }
      if (handled) stack.push_back(std::move(next));
    }
    if (!handled) emit(text.substr(i, close - i + 1));
    i = close + 1;
  }
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const TextRun& r : ParseRichText(text)) out += r.text;
  return out;
}

bool TakeLargeMarker(std::string& text) {
  bool found = false;
  // After the erase, p addresses the character that followed the marker, so the search resumes
  // there and finds adjacent markers.
  for (std::size_t p = text.find(kLargeMarker); p != std::string::npos; p = text.find(kLargeMarker, p)) {
    text.erase(p, kLargeMarker.size());
    found = true;
  }
  return found;
}

}  // namespace ui
