// Shows a package item ("ui://Package/item": an image, or a component created as its
// child) or a plain resource path (a png under the asset root), fitted by the fill mode.
#pragma once
#include <memory>
#include <string>

#include "ui/GComponent.h"
#include "ui/Package.h"

namespace ui {

enum class FillType { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree, ScaleNoBorder };

class GLoader : public GComponent {
public:
  GLoader() : GComponent(ObjectType::Loader) { SetOpaque(true); }
  const std::string& URL() const { return url_; }
  // A ui:// item, a PNG path under the asset root, or "file:///abs/path.png" (a saved
  // download). Empty clears. An unknown item or unreadable file is logged and shows nothing.
  void SetURL(std::string_view url);
  void Clear() { SetURL({}); }
  std::string Icon() const override { return url_; }
  void SetIcon(std::string_view url) override { SetURL(url); }
  void SetFill(FillType f) { fill_ = f; MarkDirty(); }
  FillType Fill() const { return fill_; }
  void SetAlign(engine::TextAlign a) { align_ = a; MarkDirty(); }
  void SetVAlign(engine::VAlign v) { valign_ = v; MarkDirty(); }
  std::optional<Color> GetColor() const override { return color_; }
  void SetColor(const Color& c) override;
  // The component shown, when the url names a component.
  GObject* Content() const { return GetChildAt(0); }
  // Where the picture lands inside the loader, in local units.
  engine::RectF ContentRect() const;
  void OnSizeChanged() override { Layout(); }

protected:
  void DrawSelf(const DrawState& state, const engine::Affine& world, const engine::DrawStyle& style) override;

private:
  void Layout();
  std::string url_;
  std::shared_ptr<const PackageItem> item_;
  std::string texturePath_;
  float srcW_ = 0, srcH_ = 0;
  FillType fill_ = FillType::None;
  engine::TextAlign align_ = engine::TextAlign::Left;
  engine::VAlign valign_ = engine::VAlign::Top;
  Color color_;
};

// Width and height from a PNG header; {0,0} when the bytes are no PNG.
std::pair<int, int> PngSize(std::string_view bytes);

}  // namespace ui
