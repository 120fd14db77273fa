// A drawn shape: rectangle, rounded rectangle (vertical gradient fill) or ellipse, with an
// outline; and a slot for hosted content (an effect) drawn above the shape.
#pragma once
#include <memory>

#include "ui/GObject.h"
#include "ui/IGraphContent.h"

namespace ui {

enum class ShapeType { Empty, Rect, RoundRect, Ellipse };

class GGraph : public GObject {
public:
  GGraph() : GObject(ObjectType::Graph) {}
  ~GGraph() override;
  ShapeType Shape() const { return shape_; }
  void SetShape(ShapeType s) { shape_ = s; MarkDirty(); }
  void SetFill(const Color& c) { top_ = bottom_ = c; MarkDirty(); }
  void SetGradient(const Color& top, const Color& bottom) { top_ = top; bottom_ = bottom; MarkDirty(); }
  void SetCornerRadius(float r) { radius_ = r; MarkDirty(); }
  void SetLine(float width, const Color& c) { lineWidth_ = width; lineColor_ = c; MarkDirty(); }
  std::optional<Color> GetColor() const override { return top_; }
  void SetColor(const Color& c) override;

  // Takes the content; the graph updates it every frame until replaced or destroyed.
  void SetContent(std::unique_ptr<IGraphContent> content);
  IGraphContent* Content() const { return content_.get(); }

protected:
  void DrawSelf(const DrawState& state, const engine::Affine& world, const engine::DrawStyle& style) override;

private:
  ShapeType shape_ = ShapeType::Empty;
  Color top_, bottom_;
  float radius_ = 0;
  float lineWidth_ = 0;
  Color lineColor_{0, 0, 0, 1};
  std::unique_ptr<IGraphContent> content_;
};

}  // namespace ui
