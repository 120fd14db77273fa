/*
 * Breaks text into lines of runs that each have one face and one direction. LayoutText drops
 * carriage returns and cuts at newlines; each paragraph is split into items by face and character
 * kind, given direction levels, then merged, in that order, since each step reads what the last
 * one wrote. Lines are cut by measured width while runs are still in reading order, and only a
 * finished line is reordered for display and given x positions. Item ranges are offsets into the
 * paragraph, whose text must outlive its layout object.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Utf8.h"

namespace engine::text {
namespace {

enum class Kind { None, Ltr, Rtl, Number };

// The order of the tests decides for a code point that several predicates accept: right-to-left
// wins over digit, and digit over left-to-right.
Kind KindOf(char32_t cp) {
  if (IsRtlStrong(cp)) return Kind::Rtl;
  if (IsDigit(cp)) return Kind::Number;
  if (IsLtrStrong(cp)) return Kind::Ltr;
  return Kind::None;
}

struct Item {
  int face = 0;
  Kind kind = Kind::None;
  std::size_t begin = 0, end = 0;  // code point range in the paragraph
  int level = 0;
};

int FirstFace(FontSource& fonts, char32_t cp) {
  for (int f = 0; f < fonts.FaceCount(); ++f)
    if (fonts.Provides(f, cp)) return f;
  return -1;
}

// Items of one face and one character kind; spaces and punctuation get items of their own
// (in the face of the text before them when it has the glyph), so their direction can be
// resolved from both sides before items merge into runs.
std::vector<Item> Split(std::u32string_view p, FontSource& fonts) {
  std::vector<Item> items;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char32_t cp = p[i];
    // A continuation stays in the item before it, even if that face lacks it, so a cluster is
    // never split between fonts. At the very start there is nothing to join, and it is handled
    // like a base character.
    if (!items.empty() && IsClusterContinuation(cp)) {
      items.back().end = i + 1;
      continue;
    }
    const Kind kind = KindOf(cp);
    Item* cur = items.empty() ? nullptr : &items.back();
    int face = -1;
    // U+FE0F asks for the emoji form, so a colour face that has the character wins over a plain
    // face earlier in the chain.
    if (i + 1 < p.size() && p[i + 1] == 0xFE0F) {
      for (int f = 0; f < fonts.FaceCount() && face < 0; ++f)
        if (fonts.IsColorFace(f) && fonts.Provides(f, cp)) face = f;
    }
    // Staying in the current face avoids a needless run break at a space. Colour faces are
    // excluded, so punctuation after an emoji goes back to normal chain order.
    if (face < 0 && kind == Kind::None && cur && !fonts.IsColorFace(cur->face) && fonts.Provides(cur->face, cp))
      face = cur->face;
    if (face < 0) face = FirstFace(fonts, cp);
    if (face < 0) face = cur ? cur->face : 0;  // nothing has it: keep the run going
    if (cur && cur->kind == kind && cur->face == face) {
      cur->end = i + 1;
      continue;
    }
    items.push_back(Item{face, kind, i, i + 1, 0});
  }
  return items;
}

bool IsNumberSeparator(char32_t cp) { return cp == U':' || cp == U'/' || cp == U'.' || cp == U','; }

// One separator between two numbers belongs to the number (BiDi rule W4), so a time, a date
// or a decimal keeps its reading order inside right-to-left text: "03:34", not "34:03".
void JoinNumberSeparators(std::u32string_view p, std::vector<Item>& items) {
  for (std::size_t i = 1; i + 1 < items.size(); ++i) {
    Item& it = items[i];
    // Both neighbours must be numbers: in "1, 2" a space follows the comma, so the comma stays
    // neutral. This has to happen before levels are resolved, as they depend on kind.
    if (it.kind == Kind::None && it.end - it.begin == 1 && IsNumberSeparator(p[it.begin]) &&
        items[i - 1].kind == Kind::Number && items[i + 1].kind == Kind::Number)
      it.kind = Kind::Number;
  }
}

// Neighbours of one face and level shape as one run.
std::vector<Item> Merge(const std::vector<Item>& items) {
  std::vector<Item> runs;
  for (const Item& it : items) {
    if (!runs.empty() && runs.back().face == it.face && runs.back().level == it.level) {
      runs.back().end = it.end;
      if (runs.back().kind == Kind::None) runs.back().kind = it.kind;
      continue;
    }
    runs.push_back(it);
  }
  return runs;
}

// Odd levels read right to left, even ones left to right. In a right-to-left paragraph its own
// text gets 1, and Latin letters and numbers get 2, so they are nested inside it and keep their
// own order.
void ResolveLevels(std::vector<Item>& items, bool rtlBase) {
  auto strongOf = [](Kind k) { return k == Kind::Ltr ? Kind::Ltr : Kind::Rtl; };
  const Kind base = rtlBase ? Kind::Rtl : Kind::Ltr;
  Kind lastStrong = base;  // letters only, for numbers after Arabic
  for (std::size_t i = 0; i < items.size(); ++i) {
    Item& it = items[i];
    Kind k = it.kind;
    if (k == Kind::None) {
      // Neutrals take the direction around them when both sides agree (numbers count as R).
      Kind before = base, after = base;
      for (std::size_t j = i; j-- > 0;)
        if (items[j].kind != Kind::None) { before = strongOf(items[j].kind); break; }
      for (std::size_t j = i + 1; j < items.size(); ++j)
        if (items[j].kind != Kind::None) { after = strongOf(items[j].kind); break; }
      k = before == after ? before : base;
    }
    if (rtlBase) {
      it.level = k == Kind::Rtl ? 1 : 2;
    } else if (k == Kind::Number) {
      // A number after right-to-left letters belongs to their stretch: level 2 moves it along with
      // them while its digits still read left to right.
      it.level = lastStrong == Kind::Rtl ? 2 : 0;
    } else {
      it.level = k == Kind::Rtl ? 1 : 0;
    }
    if (it.kind == Kind::Ltr || it.kind == Kind::Rtl) lastStrong = it.kind;
  }
}

bool FirstStrongIsRtl(std::u32string_view p) {
  for (char32_t cp : p) {
    if (IsRtlStrong(cp)) return true;
    if (IsLtrStrong(cp)) return false;
  }
  return false;
}

// A break falls after a row of spaces, not before or inside it, so the spaces stay at the end of
// the line, where Slice trims them.
bool CanBreakBefore(std::u32string_view p, std::size_t j) {
  if (j == 0 || j >= p.size()) return false;
  const char32_t prev = p[j - 1], cur = p[j];
  if (IsSpace(cur) || IsClusterContinuation(cur)) return false;
  if (IsSpace(prev)) return true;
  if (IsNoBreakBefore(cur)) return false;
  return IsBreakAnywhere(cur) || IsBreakAnywhere(prev);
}

class ParagraphLayout {
public:
  ParagraphLayout(std::u32string_view p, FontSource& fonts) : p_(p), fonts_(fonts) {
    rtl_ = FirstStrongIsRtl(p);
    items_ = Split(p, fonts);
    JoinNumberSeparators(p, items_);
    ResolveLevels(items_, rtl_);
    items_ = Merge(items_);
  }

  // Range [a, b) without its trailing spaces.
  std::size_t TrimEnd(std::size_t a, std::size_t b) const {
    while (b > a && IsSpace(p_[b - 1])) --b;
    return b;
  }

  // Returns the runs of [a, b) in reading order, measured but not yet positioned. Trailing spaces
  // go first, so they cannot push a line over its limit; a range of spaces alone gives no runs.
  std::vector<Run> Slice(std::size_t a, std::size_t b) {
    std::vector<Run> runs;
    b = TrimEnd(a, b);
    for (const Item& it : items_) {
      const std::size_t s = std::max(a, it.begin), e = std::min(b, it.end);
      if (s >= e) continue;
      Run r;
      r.face = it.face;
      r.level = it.level;
      r.rtl = (it.level % 2) == 1;
      r.text = std::u32string(p_.substr(s, e - s));
      r.width = fonts_.RunWidth(r.face, r.rtl, r.text);
      runs.push_back(std::move(r));
    }
    return runs;
  }

  float Width(std::size_t a, std::size_t b) {
    float w = 0;
    for (const Run& r : Slice(a, b)) w += r.width;
    return w;
  }

  Line MakeLine(std::size_t a, std::size_t b) {
    Line line;
    line.rtlParagraph = rtl_;
    line.runs = Slice(a, b);
    // Reordering must come before the loop below, which adds up x from left to right in display
    // order.
    ReorderVisual(line.runs);
    float x = 0;
    for (Run& r : line.runs) {
      r.x = x;
      x += r.width;
    }
    line.width = x;
    return line;
  }

  void Wrap(float maxWidth, std::vector<Line>& out) {
    const std::size_t n = p_.size();
    // An empty paragraph still gives one line without runs, so blank lines take up height.
    if (maxWidth <= 0 || n == 0) {
      out.push_back(MakeLine(0, n));
      return;
    }
    std::vector<std::size_t> breaks;
    for (std::size_t j = 1; j < n; ++j)
      if (CanBreakBefore(p_, j)) breaks.push_back(j);
    breaks.push_back(n);

    std::size_t start = 0, lastFit = 0;
    std::size_t k = 0;
    // Greedy fill. With "abc def ghi", one unit per character and a limit of 7, the breaks are 4,
    // 8 and 11. Ranges up to 4 and 8 fit, 11 does not, so the line is cut at 8. k stays put after
    // a cut, so break 11 is tried again from the new start and fits.
    while (k < breaks.size()) {
      const std::size_t pos = breaks[k];
      if (pos <= start) { ++k; continue; }
      if (Width(start, pos) <= maxWidth) {
        lastFit = pos;
        ++k;
        continue;
      }
      std::size_t cut = lastFit > start ? lastFit : SplitWord(start, pos, maxWidth);
      out.push_back(MakeLine(start, cut));
      start = cut;
      lastFit = start;
    }
    if (start < n || out.empty()) out.push_back(MakeLine(start, n));
  }

private:
  // A word wider than the line: break it between characters (never before a mark).
  std::size_t SplitWord(std::size_t a, std::size_t b, float maxWidth) {
    // Takes at least one whole cluster even when it is wider than the line; otherwise start would
    // not move and Wrap would loop forever.
    std::size_t best = a + 1;
    while (best < b && IsClusterContinuation(p_[best])) ++best;
    for (std::size_t q = best + 1; q < b; ++q) {
      if (IsClusterContinuation(p_[q])) continue;
      if (Width(a, q) > maxWidth) break;
      best = q;
    }
    return best;
  }

  std::u32string_view p_;
  FontSource& fonts_;
  bool rtl_ = false;
  std::vector<Item> items_;
};

}  // namespace

// Repeats the steps of the ParagraphLayout constructor, so a change to their order belongs in both
// places. Runs come back in reading order, with width and x not filled in.
std::vector<Run> Itemize(std::u32string_view paragraph, FontSource& fonts, bool& rtlParagraph) {
  rtlParagraph = FirstStrongIsRtl(paragraph);
  std::vector<Item> items = Split(paragraph, fonts);
  JoinNumberSeparators(paragraph, items);
  ResolveLevels(items, rtlParagraph);
  items = Merge(items);
  std::vector<Run> runs;
  for (const Item& it : items) {
    Run r;
    r.face = it.face;
    r.level = it.level;
    r.rtl = (it.level % 2) == 1;
    r.text = std::u32string(paragraph.substr(it.begin, it.end - it.begin));
    runs.push_back(std::move(r));
  }
  return runs;
}

void ReorderVisual(std::vector<Run>& runs) {
  int maxLevel = 0, minOdd = 127;
  for (const Run& r : runs) {
    maxLevel = std::max(maxLevel, r.level);
    if (r.level % 2 == 1) minOdd = std::min(minOdd, r.level);
  }
  if (maxLevel == 0) return;
  if (minOdd == 127) minOdd = maxLevel % 2 == 1 ? maxLevel : maxLevel - 1;
  if (minOdd < 1) minOdd = 1;
  // Reverses each stretch at or above a level, from the highest level down. Runs A B C D with
  // levels 1 2 2 1 become A C B D at level 2, then D B C A at level 1: the right-to-left order is
  // flipped while B still precedes C.
  for (int level = maxLevel; level >= minOdd; --level) {
    std::size_t i = 0;
    while (i < runs.size()) {
      if (runs[i].level < level) { ++i; continue; }
      std::size_t j = i;
      while (j < runs.size() && runs[j].level >= level) ++j;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
}

Layout LayoutText(std::u32string_view text, FontSource& fonts, float maxWidth) {
  Layout layout;
  // Empty text gives no lines, whereas a lone newline gives two empty ones, because the text after
  // the last newline is also a paragraph.
  if (text.empty()) return layout;
  std::u32string clean;
  clean.reserve(text.size());
  for (char32_t cp : text)
    if (cp != U'\r') clean.push_back(cp);
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = clean.find(U'\n', start);
    const std::size_t end = nl == std::u32string::npos ? clean.size() : nl;
    ParagraphLayout para(std::u32string_view(clean).substr(start, end - start), fonts);
    para.Wrap(maxWidth, layout.lines);
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
  for (const Line& l : layout.lines) layout.width = std::max(layout.width, l.width);
  return layout;
}

}  // namespace engine::text
