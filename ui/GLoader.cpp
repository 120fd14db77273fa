/*
 * Turns a url into something to show and fits it into the loader's box. SetURL ends with one
 * source at most: a component added as child, a package item in item_, or a PNG path in
 * texturePath_, with its natural size in srcW_ and srcH_. ContentRect works out the fitted
 * rectangle from that size; Layout applies it to a child component, while DrawSelf uses it for
 * pictures.
 */
#include "ui/GLoader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "ui/GImage.h"
#include "ui/GRoot.h"

namespace ui {
namespace {

constexpr std::string_view kFileScheme = "file://";

// substr stops at the end of a shorter url, which then simply compares unequal.
bool IsFileAddress(std::string_view url) { return url.substr(0, kFileScheme.size()) == kFileScheme; }

// "file:///abs/path.png": a picture saved outside the assets (a download); relative paths and
// ".." segments are refused, as the renderer refuses them.
std::optional<std::string> ReadLocalFile(std::string_view url) {
  const std::string path(url.substr(kFileScheme.size()));
  if (path.empty() || path.front() != '/') return std::nullopt;
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    // Whole segments are compared, so a name such as "a..b" passes while ".." is refused.
    if (path.compare(start, end - start, "..") == 0 && end - start == 2) return std::nullopt;
    start = end + 1;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::pair<int, int> PngSize(std::string_view b) {
  static const char kSig[] = "\x89PNG\r\n\x1a\n";
  // 24 bytes reach just past the width at offset 16 and the height at 20; nothing beyond them is
  // examined.
  if (b.size() < 24 || b.substr(0, 8) != std::string_view(kSig, 8) || b.substr(12, 4) != "IHDR") return {0, 0};
  auto be32 = [&](std::size_t at) {
    // Going through unsigned char keeps bytes from 0x80 up from being sign-extended. The bytes 00
    // 00 01 2C give 300.
    return (static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<unsigned>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<unsigned>(static_cast<unsigned char>(b[at + 3]));
  };
  unsigned w = be32(16), h = be32(20);
  if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return {0, 0};
  return {static_cast<int>(w), static_cast<int>(h)};
}

void GLoader::SetColor(const Color& c) {
  color_ = c;
  RecordGear(GearType::Tint);
  MarkDirty();
}

void GLoader::SetURL(std::string_view url) {
  // The same url is skipped only while something is shown, so setting it again after a failed load
  // retries.
  if (url == url_ && (item_ || !texturePath_.empty() || NumChildren() > 0)) return;
  url_ = std::string(url);
  // The old content goes before the new is looked up: after a failure the loader is empty, though
  // url_ keeps the new address.
  item_.reset();
  texturePath_.clear();
  srcW_ = srcH_ = 0;
  RemoveChildren();
  RecordGear(GearType::Icon);
  MarkDirty();
  if (url_.empty()) return;
  GRoot* root = GRoot::Current();
  if (!root) return;
  if (url_.rfind("ui://", 0) == 0) {
    auto item = root->Packages().GetItemByURL(url_);
    if (!item) {
      engine::Log::Error("loader \"" + Name() + "\": unknown item " + url_);
      return;
    }
    if (item->kind == ItemKind::Component) {
      std::unique_ptr<GObject> obj = root->Packages().CreateObjectFromURL(url_);
      if (!obj) return;
      srcW_ = obj->Width();
      srcH_ = obj->Height();
      AddChild(std::move(obj));
    } else {
      item_ = item;
      srcW_ = item->width;
      srcH_ = item->height;
    }
  } else {
    // The bytes are read only to check the header and learn the size; DrawSelf loads the texture
    // by path.
    auto bytes = IsFileAddress(url_) ? ReadLocalFile(url_) : root->Packages().ReadFile(url_);
    auto [w, h] = bytes ? PngSize(*bytes) : std::pair<int, int>{0, 0};
    if (w == 0) {
      engine::Log::Error("loader \"" + Name() + "\": cannot load " + url_);
      return;
    }
    texturePath_ = url_;
    srcW_ = static_cast<float>(w);
    srcH_ = static_cast<float>(h);
  }
  Layout();
}

// For a 200x100 source in a 100x100 loader, Scale gives 100x50 and ScaleNoBorder 200x100, which
// Center then places at x = -50. An empty source returns early, before the divisions.
engine::RectF GLoader::ContentRect() const {
  float w = srcW_, h = srcH_;
  if (w <= 0 || h <= 0) return {0, 0, 0, 0};
  float sx = 1, sy = 1;
  switch (fill_) {
    case FillType::None: break;
    case FillType::Scale: sx = sy = std::min(Width() / w, Height() / h); break;
    case FillType::ScaleMatchHeight: sx = sy = Height() / h; break;
    case FillType::ScaleMatchWidth: sx = sy = Width() / w; break;
    case FillType::ScaleFree: sx = Width() / w; sy = Height() / h; break;
    case FillType::ScaleNoBorder: sx = sy = std::max(Width() / w, Height() / h); break;
  }
  float cw = w * sx, ch = h * sy;
  float x = 0, y = 0;
  if (align_ == engine::TextAlign::Center) x = (Width() - cw) / 2;
  else if (align_ == engine::TextAlign::Right) x = Width() - cw;
  if (valign_ == engine::VAlign::Middle) y = (Height() - ch) / 2;
  else if (valign_ == engine::VAlign::Bottom) y = Height() - ch;
  return {x, y, cw, ch};
}

void GLoader::Layout() {
  if (GObject* c = Content()) {
    engine::RectF r = ContentRect();
    c->SetXY(r.x, r.y);
    // The child keeps its own size and is scaled to fill the rectangle.
    if (srcW_ > 0 && srcH_ > 0) c->SetScale(r.w / srcW_, r.h / srcH_);
  }
}

// A component needs nothing here, as it is a child with its own drawing.
void GLoader::DrawSelf(const DrawState& state, const engine::Affine& world, const engine::DrawStyle& style) {
  if (!state.renderer) return;
  engine::RectF dst = ContentRect();
  if (item_) {
    DrawItem(*item_, *state.renderer, dst, world, style, color_);
  } else if (!texturePath_.empty()) {
    engine::TextureId tex = state.renderer->LoadTexture(texturePath_);
    if (!tex) return;
    engine::DrawStyle s = style;
    s.tint = color_;
    state.renderer->DrawImage(tex, {0, 0, 0, 0}, dst, world, s);
  }
}

}  // namespace ui
