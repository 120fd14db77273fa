// A text field: plain text or simple rich text (RichText.h), font size, colour, bold,
// outline, alignment, single line, and auto-size (grow both ways, grow in height, shrink
// the font to fit). Sizes come from the root's text measuring.
#pragma once
#include <string>
#include <vector>

#include "ui/GObject.h"
#include "ui/RichText.h"

namespace ui {

enum class AutoSize { None, Both, Height, Shrink };

class GTextField : public GObject {
public:
  explicit GTextField(ObjectType type = ObjectType::Text);

  std::string Text() const override { return text_; }
  // The text as drawn: markers removed, tags removed in rich text.
  const std::string& DisplayText() const { return plain_; }
  bool IsLarge() const { return large_; }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  // Size in use: the large variant is 1.25 times the font size.
  float EffectiveFontSize() const;
  std::optional<Color> GetColor() const override { return color_; }
  void SetColor(const Color& c) override;
  void SetBold(bool b);
  void SetOutline(const Color& c, float width);
  void SetFont(std::string font);
  engine::TextAlign Align() const { return align_; }
  void SetAlign(engine::TextAlign a) { align_ = a; MarkDirty(); }
  void SetVAlign(engine::VAlign v) { valign_ = v; MarkDirty(); }
  AutoSize GetAutoSize() const { return autoSize_; }
  void SetAutoSize(AutoSize a);
  bool SingleLine() const { return singleLine_; }
  void SetSingleLine(bool s);
  bool IsRich() const { return rich_; }
  void SetRich(bool rich);
  // Measured size of the text (before auto-size applies it).
  Vec2 TextSize() const { return textSize_; }
  void OnSizeChanged() override;

protected:
  void OnSetText(std::string_view text) override;
  void DrawSelf(const DrawState& state, const engine::Affine& world, const engine::DrawStyle& style) override;

private:
  struct Piece {
    std::string text;
    engine::TextStyle style;
    float x = 0, y = 0, width = 0, height = 0;
    std::string link;
  };
  engine::TextStyle BaseStyle() const;
  // Where alignment puts the piece's line, relative to the laid-out origin.
  Vec2 PieceOffset(std::size_t index) const;
  void Relayout();
  void LayoutRich(float maxWidth);
  void OnClickLinks(EventContext& ctx);

  std::string text_;
  std::string plain_;
  bool large_ = false;
  std::vector<TextRun> runs_;
  std::vector<Piece> pieces_;
  float fontSize_ = 24;
  float shrink_ = 1;
  Color color_{0, 0, 0, 1};
  bool bold_ = false;
  Color outlineColor_{0, 0, 0, 0};
  float outlineWidth_ = 0;
  std::string font_;
  engine::TextAlign align_ = engine::TextAlign::Left;
  engine::VAlign valign_ = engine::VAlign::Top;
  AutoSize autoSize_ = AutoSize::Both;
  bool singleLine_ = false;
  bool rich_ = false;
  bool laidOutWithRenderer_ = false;
  bool inLayout_ = false;
  Vec2 textSize_;
};

// Text without a renderer: a rough fixed-width metric (headless layout, tests).
engine::TextMetrics FallbackMeasure(std::string_view utf8, float fontSize, float maxWidth);

}  // namespace ui
