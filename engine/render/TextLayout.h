// Text layout without any font library: splits text into runs over a font chain (one font
// per run, chosen by glyph coverage), gives each run its direction with a simple BiDi
// (paragraph direction from its first strong character; one ':' '/' '.' or ',' between digits
// stays inside the number, so "03:34" reads the same in Arabic), wraps lines at spaces and
// between CJK characters, and puts each line's runs in visual order.
// Widths come from a FontSource, so layout is tested with a fake one.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

class FontSource {
public:
  virtual ~FontSource() = default;
  virtual int FaceCount() const = 0;
  virtual bool Provides(int face, char32_t cp) = 0;
  // Advance width in pixels of `text` shaped with `face` in the given direction.
  virtual float RunWidth(int face, bool rtl, std::u32string_view text) = 0;
  // Colour emoji faces: spaces and punctuation do not join their runs (an emoji font's space
  // is as wide as a picture), and a character followed by U+FE0F asks for them first.
  virtual bool IsColorFace(int /*face*/) { return false; }
};

struct Run {
  int face = 0;            // index in the chain
  bool rtl = false;        // shape right to left
  int level = 0;           // embedding level (odd = right to left)
  std::u32string text;     // logical order; the shaper reverses right-to-left runs
  float x = 0;             // left edge within the line, pixels
  float width = 0;
};

struct Line {
  std::vector<Run> runs;   // visual order, left to right
  float width = 0;
  bool rtlParagraph = false;
};

struct Layout {
  std::vector<Line> lines;
  float width = 0;         // widest line
};

// Runs of one paragraph (no line breaks inside), logical order, levels resolved.
std::vector<Run> Itemize(std::u32string_view paragraph, FontSource& fonts, bool& rtlParagraph);
// Rule L2 of the BiDi algorithm over whole runs.
void ReorderVisual(std::vector<Run>& runs);
// "\n" starts a new line; "\r" is dropped. maxWidth <= 0: no wrapping.
Layout LayoutText(std::u32string_view text, FontSource& fonts, float maxWidth);

}  // namespace engine::text
