// An image item of a package (whole file, atlas sprite, optionally nine-sliced), tinted.
#pragma once
#include <memory>

#include "ui/GObject.h"
#include "ui/Package.h"

namespace ui {

class GImage : public GObject {
public:
  GImage() : GObject(ObjectType::Image) {}
  void SetItem(std::shared_ptr<const PackageItem> item);
  const PackageItem* Item() const { return item_.get(); }
  std::optional<Color> GetColor() const override { return color_; }
  void SetColor(const Color& c) override;

protected:
  void DrawSelf(const DrawState& state, const engine::Affine& world, const engine::DrawStyle& style) override;

private:
  std::shared_ptr<const PackageItem> item_;
  Color color_;
};

// Draws a package item into a rectangle (shared by images, loaders and buttons' icons).
void DrawItem(const PackageItem& item, engine::Renderer& renderer, engine::RectF dst, const engine::Affine& world,
              engine::DrawStyle style, const Color& tint);

}  // namespace ui
