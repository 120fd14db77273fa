/*
 * Breaks text into positioned, styled pieces, then draws them or searches them for a clicked link.
 * Changes to text, style or size mode run Relayout, which turns text_ into runs, lets LayoutRich
 * place them line by line into pieces_ and textSize_, and then fits the font or the field. Pieces
 * are stored left and top aligned; PieceOffset adds the alignment both when drawing and when
 * clicking, so the two agree. Measuring goes through the root when one exists, and a layout made
 * without a renderer is repeated at draw time.
 */
#include "ui/GTextField.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/GRoot.h"

namespace ui {

namespace {
// Length in bytes of the UTF-8 sequence starting with c.
std::size_t SeqLen(unsigned char c) {
  // The lead byte gives the length: 0xE4 >> 4 is 0xE, so 3 bytes. A stray continuation byte counts
  // as 1, so a scan always moves forward.
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}

engine::TextMetrics Measure(std::string_view text, const engine::TextStyle& style, float maxWidth) {
  if (GRoot* root = GRoot::Current()) return root->MeasureText(text, style, maxWidth);
  return FallbackMeasure(text, style.size, maxWidth);
}

float TrailingSpaceWidth(std::string_view text, const engine::TextStyle& style) {
  std::size_t n = 0;
  while (n < text.size() && text[text.size() - 1 - n] == ' ') ++n;
  if (n == 0) return 0;
  // The space sits between two letters because a trailing one would be trimmed: if "a a" is 33
  // wide and "aa" 22, one space is 11 and two trailing spaces give 22.
  const float space = Measure("a a", style, 0).width - Measure("aa", style, 0).width;
  return space > 0 ? space * static_cast<float>(n) : 0;
}

bool HasRenderer() {
  GRoot* root = GRoot::Current();
  return root && root->Renderer();
}
}  // namespace

engine::TextMetrics FallbackMeasure(std::string_view utf8, float fontSize, float maxWidth) {
  engine::TextMetrics m;
  float lineW = 0;
  int lines = 1;
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    std::size_t n = SeqLen(c);
    i += n;
    if (c == '\n') {
      m.width = std::max(m.width, lineW);
      lineW = 0;
      ++lines;
      continue;
    }
    // Single-byte characters count 0.55 of the font size, longer ones the full size. At size 20,
    // "ab" needs 11 + 11 = 22, so a limit of 20 puts the b on a second line: width 11, height 2 x
    // 20 x 1.25 = 50.
    float w = n == 1 ? fontSize * 0.55f : fontSize;
    if (maxWidth > 0 && lineW + w > maxWidth && lineW > 0) {
      m.width = std::max(m.width, lineW);
      lineW = 0;
      ++lines;
    }
    lineW += w;
  }
  m.width = std::max(m.width, lineW);
  m.lines = utf8.empty() ? 0 : lines;
  m.height = utf8.empty() ? 0 : static_cast<float>(lines) * fontSize * 1.25f;
  return m;
}

GTextField::GTextField(ObjectType type) : GObject(type) {
  rich_ = type == ObjectType::RichText;
  if (rich_) On(EventType::Click, [this](EventContext& ctx) { OnClickLinks(ctx); });
}

float GTextField::EffectiveFontSize() const { return fontSize_ * (large_ ? 1.25f : 1.0f) * shrink_; }

engine::TextStyle GTextField::BaseStyle() const {
  engine::TextStyle s;
  s.size = EffectiveFontSize();
  s.color = color_;
  s.bold = bold_;
  s.outline = outlineColor_;
  s.outlineWidth = outlineWidth_;
  s.font = font_;
  if (s.font.empty())
    if (GRoot* root = GRoot::Current()) s.font = root->DefaultFont();
  return s;
}

void GTextField::OnSetText(std::string_view text) {
  text_ = std::string(text);
  RecordGear(GearType::Text);
  Relayout();
}

void GTextField::SetFontSize(float size) { fontSize_ = std::max(1.0f, size); Relayout(); }
// Each piece carries its own style, colour included, so even a colour change needs a new layout.
void GTextField::SetColor(const Color& c) { color_ = c; RecordGear(GearType::Tint); Relayout(); }
void GTextField::SetBold(bool b) { bold_ = b; Relayout(); }
void GTextField::SetOutline(const Color& c, float width) { outlineColor_ = c; outlineWidth_ = width; Relayout(); }
void GTextField::SetFont(std::string font) { font_ = std::move(font); Relayout(); }
void GTextField::SetAutoSize(AutoSize a) { autoSize_ = a; Relayout(); }
void GTextField::SetSingleLine(bool s) { singleLine_ = s; Relayout(); }
void GTextField::SetRich(bool rich) {
  if (rich && !rich_) On(EventType::Click, [this](EventContext& ctx) { OnClickLinks(ctx); });
  rich_ = rich;
  Relayout();
}

void GTextField::OnSizeChanged() {
  // Relayout calls SetSize itself, and inLayout_ stops that from starting another layout. With
  // AutoSize::Both the width does not limit the lines, so a resize needs no new ones.
  if (!inLayout_ && autoSize_ != AutoSize::Both) Relayout();
}

void GTextField::Relayout() {
  inLayout_ = true;
  std::string shown = text_;
  large_ = TakeLargeMarker(shown);
  if (singleLine_) std::replace(shown.begin(), shown.end(), '\n', ' ');
  runs_ = rich_ ? ParseRichText(shown) : std::vector<TextRun>{TextRun{shown, std::nullopt, 0, false, {}}};
  plain_.clear();
  for (const auto& r : runs_) plain_ += r.text;
  // EffectiveFontSize multiplies by shrink_, so the factor left from the previous layout has to go
  // before anything is measured.
  shrink_ = 1;
  bool wrap = !singleLine_ && autoSize_ != AutoSize::Both;
  float maxWidth = wrap ? Width() : 0;
  LayoutRich(maxWidth);
  if (autoSize_ == AutoSize::Shrink && textSize_.x > Width() && Width() > 0) {
    // Text 250 wide in a field of 200 gets 200 / 250 = 0.8. The factor stops at 0.3, where the
    // text may still stick out.
    shrink_ = std::max(0.3f, Width() / textSize_.x);
    LayoutRich(maxWidth);
  }
  // Wrapped text shrinks until its lines fit the height as well.
  if (autoSize_ == AutoSize::Shrink && wrap && Height() > 0)
    while (textSize_.y > Height() && shrink_ > 0.3f) {
      // A smaller font can move the line breaks, so each step lays the text out anew. Starting
      // from 1, the floor of 0.3 is reached after at most 20 steps.
      shrink_ = std::max(0.3f, shrink_ * 0.94f);
      LayoutRich(maxWidth);
    }
  switch (autoSize_) {
    case AutoSize::Both: SetSize(std::ceil(textSize_.x), std::ceil(textSize_.y)); break;
    case AutoSize::Height: SetSize(Width(), std::ceil(textSize_.y)); break;
    case AutoSize::None:
    case AutoSize::Shrink: break;
  }
  laidOutWithRenderer_ = HasRenderer();
  inLayout_ = false;
  MarkDirty();
}

void GTextField::LayoutRich(float maxWidth) {
  pieces_.clear();
  engine::TextStyle base = BaseStyle();
  float x = 0, y = 0, lineH = 0, widest = 0;
  std::size_t lineStart = 0;
  auto endLine = [&]() {
    // A line without pieces, as between two newlines, takes the height of text in the base style.
    if (lineH == 0) lineH = Measure("A", base, 0).height;
    for (std::size_t i = lineStart; i < pieces_.size(); ++i) pieces_[i].height = lineH;
    widest = std::max(widest, x);
    y += lineH;
    x = 0;
    lineH = 0;
    lineStart = pieces_.size();
  };
  for (const TextRun& run : runs_) {
    engine::TextStyle st = base;
    if (run.color) st.color = *run.color;
    // A run's own size follows the large and shrink factors too: size 30 in a field shrunk to 0.8
    // becomes 24.
    if (run.size > 0) st.size = run.size * (base.size / fontSize_);
    st.bold = base.bold || run.bold;
    std::string_view rest = run.text;
    while (!rest.empty()) {
      std::size_t nl = rest.find('\n');
      std::string_view seg = rest.substr(0, nl);
      // Greedy wrap by code point when a width is set.
      while (!seg.empty()) {
        std::string_view take = seg;
        engine::TextMetrics m = Measure(take, st, 0);
        if (maxWidth > 0 && x + m.width > maxWidth) {
          // The longest prefix that fits, measured whole: glyph by glyph the spaces between
          // words measure nothing (measuring trims them) and lines ran past the field.
          std::vector<std::size_t> ends;
          for (std::size_t i = 0; i < seg.size();) {
            i += SeqLen(static_cast<unsigned char>(seg[i]));
            ends.push_back(std::min(i, seg.size()));
          }
          auto fits = [&](std::size_t end) {
            std::string_view part = seg.substr(0, end);
            return x + Measure(part, st, 0).width + TrailingSpaceWidth(part, st) <= maxWidth;
          };
          std::size_t lo = 0, hi = ends.size();  // ends[0, lo) fit, ends[hi, …) do not
          // The search relies on a longer prefix never being narrower. Since ends holds code point
          // boundaries, a cut does not split a character.
          while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (fits(ends[mid])) lo = mid + 1;
            else hi = mid;
          }
          std::size_t fit = lo > 0 ? ends[lo - 1] : 0;
          // A line that holds nothing yet takes at least one character.
          if (fit == 0 && x == 0 && !ends.empty()) fit = ends[0];
          // Nothing fits behind what the line already holds, so the same text is tried again on a
          // fresh line, where at least one character is taken and the loop moves on.
          if (fit == 0) {
            endLine();
            continue;
          }
          // Prefer a break after the last space of the part that fits.
          std::size_t space = seg.substr(0, fit).rfind(' ');
          // With 11 units per character and 100 available, "hello world" (121) fits 9 characters,
          // "hello wor"; the last space is at index 5, so the line takes 6, "hello ", and "world"
          // starts the next.
          if (space != std::string_view::npos && space > 0 && fit < seg.size()) fit = space + 1;
          take = seg.substr(0, fit);
          m = Measure(take, st, 0);
        }
        // Measuring trims trailing spaces; a run that goes on in another style keeps them.
        if (take.size() == seg.size()) m.width += TrailingSpaceWidth(take, st);
        pieces_.push_back({std::string(take), st, x, y, m.width, m.height, run.link});
        x += m.width;
        lineH = std::max(lineH, m.height);
        seg.remove_prefix(take.size());
        if (!seg.empty()) endLine();
      }
      if (nl == std::string_view::npos) break;
      endLine();
      rest.remove_prefix(nl + 1);
    }
  }
  // Closes the last line if it holds anything; a final newline has already closed its own line and
  // adds no empty one after it.
  if (x > 0 || lineH > 0) endLine();
  textSize_ = {widest, plain_.empty() ? 0 : y};
}

Vec2 GTextField::PieceOffset(std::size_t index) const {
  float dy = 0;
  if (valign_ == engine::VAlign::Middle) dy = (Height() - textSize_.y) / 2;
  else if (valign_ == engine::VAlign::Bottom) dy = Height() - textSize_.y;
  float lineW = 0;
  for (const Piece& p : pieces_)
    if (p.y == pieces_[index].y) lineW = std::max(lineW, p.x + p.width);
  float dx = 0;
  if (align_ == engine::TextAlign::Center) dx = (Width() - lineW) / 2;
  else if (align_ == engine::TextAlign::Right) dx = Width() - lineW;
  return {dx, dy};
}

void GTextField::DrawSelf(const DrawState& state, const engine::Affine& world, const engine::DrawStyle& style) {
  if (!state.renderer) return;
  if (!laidOutWithRenderer_) Relayout();
  Vec2 off;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& p = pieces_[i];
    if (i == 0 || p.y != pieces_[i - 1].y) off = PieceOffset(i);  // once per line
    state.renderer->DrawText(p.text, p.style, {p.x + off.x, p.y + off.y, p.width + 2, p.height}, engine::TextAlign::Left,
                             engine::VAlign::Top, false, world, style);
  }
}

void GTextField::OnClickLinks(EventContext& ctx) {
  if (!rich_) return;
  Vec2 local = RootToLocal(ctx.position);
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& p = pieces_[i];
    if (p.link.empty()) continue;
    Vec2 off = PieceOffset(i);
    float x = p.x + off.x, y = p.y + off.y;
    if (local.x >= x && local.x < x + p.width && local.y >= y && local.y < y + p.height) {
      EventContext link;
      link.type = EventType::ClickLink;
      link.initiator = this;
      link.position = ctx.position;
      link.text = p.link;
      Dispatch(link);
      // Leaves at once, because a ClickLink listener may set new text and so rebuild pieces_ under
      // this loop.
      return;
    }
  }
}

}  // namespace ui
