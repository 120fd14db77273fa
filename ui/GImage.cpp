#include "ui/GImage.h"

namespace ui {

void GImage::SetItem(std::shared_ptr<const PackageItem> item) {
  item_ = std::move(item);
  MarkDirty();
}

void GImage::SetColor(const Color& c) {
  color_ = c;
  RecordGear(GearType::Tint);
  MarkDirty();
}

void DrawItem(const PackageItem& item, engine::Renderer& renderer, engine::RectF dst, const engine::Affine& world,
              engine::DrawStyle style, const Color& tint) {
  engine::TextureId tex = item.Texture(renderer);
  if (!tex) return;
  style.tint = tint;
  if (item.scale9)
    renderer.DrawImage9(tex, item.region, dst, item.borderL, item.borderT, item.borderR, item.borderB, world, style);
  else
    renderer.DrawImage(tex, item.region, dst, world, style);
}

void GImage::DrawSelf(const DrawState& state, const engine::Affine& world, const engine::DrawStyle& style) {
  if (!item_ || !state.renderer) return;
  DrawItem(*item_, *state.renderer, {0, 0, Width(), Height()}, world, style, color_);
}

}  // namespace ui
