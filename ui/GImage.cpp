#include "ui/GImage.h"

#include <algorithm>
#include <cmath>

#include "ui/GRoot.h"

namespace ui {

GImage::~GImage() {
  if (flash_)
    if (GRoot* root = GRoot::Current()) root->Tweens().Kill(this);
}

void GImage::SetRegion(std::optional<engine::RectF> region) {
  region_ = region;
  MarkDirty();
}

void GImage::SetFlash(std::optional<FlashStyle> flash) {
  GRoot* root = GRoot::Current();
  if (root) root->Tweens().Kill(this);
  flash_ = flash;
  flashTime_ = 0;
  if (flash_ && root)
    root->Tweens().Ticker().SetTarget(static_cast<const void*>(this)).SetLife(LifeToken()).OnUpdate([this](GTweener& t) {
      flashTime_ += t.DeltaTime();
      MarkDirty();
    });
  MarkDirty();
}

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
  engine::Renderer& r = *state.renderer;
  if (region_) {
    engine::TextureId tex = item_->Texture(r);
    if (!tex) return;
    engine::DrawStyle s = style;
    s.tint = color_;
    engine::RectF src{item_->region.x + region_->x, item_->region.y + region_->y, region_->w, region_->h};
    r.DrawImage(tex, src, {0, 0, Width(), Height()}, world, s);
  } else {
    DrawItem(*item_, r, {0, 0, Width(), Height()}, world, style, color_);
  }
  if (!flash_ || Width() <= 0 || Height() <= 0) return;
  float cycle = flash_->sweepTime + std::max(0.0f, flash_->interval);
  if (cycle <= 0 || flash_->sweepTime <= 0) return;
  float t = std::fmod(flashTime_, cycle);
  if (t > flash_->sweepTime) return;
  // The stripe runs from beyond the left edge to beyond the right edge, clipped to the image.
  float diag = std::sqrt(Width() * Width() + Height() * Height());
  float cx = -diag / 2 + (Width() + diag) * (t / flash_->sweepTime);
  float x0, y0, x1, y1, x2, y2, x3, y3;
  world.Apply(0, 0, x0, y0);
  world.Apply(Width(), 0, x1, y1);
  world.Apply(0, Height(), x2, y2);
  world.Apply(Width(), Height(), x3, y3);
  float minX = std::min({x0, x1, x2, x3}), maxX = std::max({x0, x1, x2, x3});
  float minY = std::min({y0, y1, y2, y3}), maxY = std::max({y0, y1, y2, y3});
  float px = state.viewScale;
  r.PushClip({minX * px, minY * px, (maxX - minX) * px, (maxY - minY) * px});
  engine::Affine stripe = world.Multiply(engine::Affine::Translate(cx, Height() / 2))
                              .Multiply(engine::Affine::Rotate(flash_->angle - 90));
  engine::DrawStyle glow = style;
  glow.blend = engine::BlendMode::Additive;
  float w = std::max(1.0f, flash_->width * Width());
  r.FillRect({-w / 2, -diag, w, 2 * diag}, flash_->color, stripe, glow);
  r.PopClip();
}

}  // namespace ui
