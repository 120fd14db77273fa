// An image item of a package (whole file, atlas sprite, optionally nine-sliced), tinted.
#pragma once
#include <memory>

#include "ui/GObject.h"
#include "ui/Package.h"

namespace ui {

// A light stripe that sweeps across an image (a highlight on buttons): it crosses the image
// in `sweepTime` seconds, then the image rests for `interval` seconds.
struct FlashStyle {
  float angle = 135;      // degrees of the stripe against the horizontal
  float width = 0.05f;    // fraction of the image width
  float sweepTime = 3.3f;
  float interval = 3;
  Color color{1, 1, 1, 0.8f};
};

class GImage : public GObject {
public:
  GImage() : GObject(ObjectType::Image) {}
  ~GImage() override;
  void SetItem(std::shared_ptr<const PackageItem> item);
  const PackageItem* Item() const { return item_.get(); }
  // A part of the item, in its texture pixels (a jigsaw piece cut from a picture); nullopt: all.
  void SetRegion(std::optional<engine::RectF> region);
  const std::optional<engine::RectF>& Region() const { return region_; }
  void SetFlash(std::optional<FlashStyle> flash);
  bool HasFlash() const { return flash_.has_value(); }
  std::optional<Color> GetColor() const override { return color_; }
  void SetColor(const Color& c) override;

protected:
  void DrawSelf(const DrawState& state, const engine::Affine& world, const engine::DrawStyle& style) override;

private:
  std::shared_ptr<const PackageItem> item_;
  std::optional<engine::RectF> region_;
  std::optional<FlashStyle> flash_;
  float flashTime_ = 0;
  Color color_;
};

// Draws a package item into a rectangle (shared by images, loaders and buttons' icons).
void DrawItem(const PackageItem& item, engine::Renderer& renderer, engine::RectF dst, const engine::Affine& world,
              engine::DrawStyle style, const Color& tint);

}  // namespace ui
