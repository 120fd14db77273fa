#include "ui/GGraph.h"

#include <algorithm>

#include "ui/GRoot.h"

namespace ui {

GGraph::~GGraph() {
  if (GRoot* root = GRoot::Current()) root->Tweens().Kill(this);
}

void GGraph::SetColor(const Color& c) {
  top_ = bottom_ = c;
  RecordGear(GearType::Tint);
  MarkDirty();
}

void GGraph::SetContent(std::unique_ptr<IGraphContent> content) {
  GRoot* root = GRoot::Current();
  if (root) root->Tweens().Kill(this);
  content_ = std::move(content);
  if (content_ && root)
    root->Tweens().Ticker().SetTarget(static_cast<const void*>(this)).SetLife(LifeToken()).OnUpdate([this](GTweener& t) {
      if (content_) content_->Update(t.DeltaTime());
      MarkDirty();
    });
  MarkDirty();
}

void GGraph::DrawSelf(const DrawState& state, const engine::Affine& world, const engine::DrawStyle& style) {
  if (!state.renderer) return;
  engine::Renderer& r = *state.renderer;
  engine::RectF box{0, 0, Width(), Height()};
  switch (shape_) {
    case ShapeType::Empty: break;
    case ShapeType::Rect:
      if (SameColor(top_, bottom_)) r.FillRect(box, top_, world, style);
      else r.FillRoundRect(box, 0, top_, bottom_, world, style);
      if (lineWidth_ > 0) r.StrokeRoundRect(box, 0, lineWidth_, lineColor_, world, style);
      break;
    case ShapeType::RoundRect:
      r.FillRoundRect(box, radius_, top_, bottom_, world, style);
      if (lineWidth_ > 0) r.StrokeRoundRect(box, radius_, lineWidth_, lineColor_, world, style);
      break;
    case ShapeType::Ellipse: {
      if (Width() <= 0 || Height() <= 0) break;
      float d = std::max(Width(), Height());
      engine::Affine xf = world.Multiply(engine::Affine::Scale(Width() / d, Height() / d));
      if (lineWidth_ > 0) {
        r.FillCircle(d / 2, d / 2, d / 2, lineColor_, xf, style);
        r.FillCircle(d / 2, d / 2, std::max(0.0f, d / 2 - lineWidth_), top_, xf, style);
      } else {
        r.FillCircle(d / 2, d / 2, d / 2, top_, xf, style);
      }
      break;
    }
  }
  if (content_) content_->Draw(r, world, style, Width(), Height());
}

}  // namespace ui
