#include "ui/Package.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "ui/ComponentBuilder.h"
#include "ui/GLoader.h"
#include "ui/GObject.h"
#include "ui/XmlSource.h"

namespace ui {

namespace {
bool SafeRelative(std::string_view p) {
  if (p.empty() || p[0] == '/' || p.find('\\') != std::string_view::npos || p.find(':') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  while (start <= p.size()) {
    std::size_t end = p.find('/', start);
    if (end == std::string_view::npos) end = p.size();
    std::string_view seg = p.substr(start, end - start);
    if (seg == ".." || seg.empty()) return false;
    start = end + 1;
  }
  return true;
}

std::string LastSegment(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

std::string PackageItem::URL() const { return "ui://" + packageName + "/" + id; }

engine::TextureId PackageItem::Texture(engine::Renderer& renderer) const {
  if (textureOwner_ != &renderer || !texture_) {
    texture_ = renderer.LoadTexture(file);
    textureOwner_ = &renderer;
  }
  return texture_;
}

Package::Package(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}
Package::~Package() = default;

std::shared_ptr<const PackageItem> Package::GetItem(std::string_view id) const {
  auto it = items_.find(id);
  return it == items_.end() ? nullptr : it->second;
}

bool ParseURL(std::string_view url, std::string& package, std::string& item) {
  constexpr std::string_view kScheme = "ui://";
  if (url.substr(0, kScheme.size()) != kScheme) return false;
  std::string_view rest = url.substr(kScheme.size());
  std::size_t slash = rest.find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 >= rest.size()) return false;
  package = std::string(rest.substr(0, slash));
  item = std::string(rest.substr(slash + 1));
  return true;
}

PackageRegistry::PackageRegistry() = default;
PackageRegistry::~PackageRegistry() = default;

std::optional<std::string> PackageRegistry::ReadFile(std::string_view path) const {
  if (!SafeRelative(path)) return std::nullopt;
  std::ifstream in(assetRoot_ + "/" + std::string(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

Package* PackageRegistry::AddPackage(std::string_view path) {
  for (const auto& p : packages_)
    if (p->Path() == path) return p.get();
  std::string file = std::string(path) + "/package.xml";
  auto text = ReadFile(file);
  if (!text) {
    engine::Log::Error(file + ": package not found");
    return nullptr;
  }
  return AddPackageFromText(path, *text);
}

Package* PackageRegistry::AddPackageFromText(std::string_view pathView, std::string_view xml) {
  std::string path(pathView);
  while (!path.empty() && path.back() == '/') path.pop_back();
  std::string file = path + "/package.xml";
  if (!SafeRelative(path)) {
    engine::Log::Error(file + ": bad package path");
    return nullptr;
  }
  auto src = ComponentSource::Parse(file, std::string(xml));
  if (!src) return nullptr;
  XmlReader rd(*src);
  pugi::xml_node root = src->doc.child("package");
  if (!root) {
    engine::Log::Error(file + ":1: no <package> element");
    return nullptr;
  }
  rd.CheckAttributes(root, {"name"});
  std::string name = rd.Str(root, "name").value_or(LastSegment(path));
  auto pkg = std::make_unique<Package>(name, path);
  auto addItem = [&](const pugi::xml_node& n, std::shared_ptr<PackageItem> item) {
    if (item->id.empty()) return rd.Fail(n, "item without id");
    if (pkg->items_.count(item->id)) return rd.Fail(n, "duplicate item id \"" + item->id + "\"");
    item->packageName = name;
    pkg->items_[item->id] = std::move(item);
  };
  auto readScale9 = [&](const pugi::xml_node& n, PackageItem& item) {
    auto v = rd.Str(n, "scale9");
    if (!v) return;
    float b[4];
    std::string_view s = *v;
    for (int i = 0; i < 4; ++i) {
      std::size_t comma = s.find(',');
      auto f = ParseFloat(s.substr(0, comma));
      if (!f || *f < 0 || (i < 3 && comma == std::string_view::npos)) return rd.Fail(n, "bad scale9 \"" + *v + "\" (l,t,r,b)");
      b[i] = *f;
      s = comma == std::string_view::npos ? std::string_view() : s.substr(comma + 1);
    }
    item.scale9 = true;
    item.borderL = b[0];
    item.borderT = b[1];
    item.borderR = b[2];
    item.borderB = b[3];
  };
  auto fileOf = [&](const pugi::xml_node& n) -> std::string {
    std::string f = rd.Str(n, "file").value_or("");
    if (!SafeRelative(f)) {
      rd.Fail(n, "bad or missing file \"" + f + "\"");
      return {};
    }
    return path + "/" + f;
  };
  for (pugi::xml_node n : root.children()) {
    if (!rd.Ok()) break;
    if (n.type() != pugi::node_element) continue;
    std::string_view tag = n.name();
    if (tag == "image") {
      rd.CheckAttributes(n, {"id", "file", "size", "scale9"});
      auto item = std::make_shared<PackageItem>();
      item->id = rd.Str(n, "id").value_or("");
      item->file = fileOf(n);
      if (!rd.Ok()) break;
      Vec2 size = rd.Pair(n, "size", {0, 0});
      if (size.x <= 0 || size.y <= 0) {
        auto bytes = ReadFile(item->file);
        auto [w, h] = bytes ? PngSize(*bytes) : std::pair<int, int>{0, 0};
        if (w == 0) {
          rd.Fail(n, "image file missing or not a PNG: " + item->file);
          break;
        }
        size = {static_cast<float>(w), static_cast<float>(h)};
      }
      item->width = size.x;
      item->height = size.y;
      readScale9(n, *item);
      addItem(n, std::move(item));
    } else if (tag == "atlas") {
      rd.CheckAttributes(n, {"file"});
      std::string atlasFile = fileOf(n);
      for (pugi::xml_node s : n.children("sprite")) {
        if (!rd.Ok()) break;
        rd.CheckAttributes(s, {"id", "rect", "scale9"});
        auto item = std::make_shared<PackageItem>();
        item->id = rd.Str(s, "id").value_or("");
        item->file = atlasFile;
        auto rect = rd.Str(s, "rect").value_or("");
        std::string_view rv = rect;
        float r[4] = {0, 0, 0, 0};
        bool good = true;
        for (int i = 0; i < 4 && good; ++i) {
          std::size_t comma = rv.find(',');
          auto f = ParseFloat(rv.substr(0, comma));
          good = f && *f >= 0 && (i == 3 || comma != std::string_view::npos);
          if (good) r[i] = *f;
          rv = comma == std::string_view::npos ? std::string_view() : rv.substr(comma + 1);
        }
        if (!good || r[2] <= 0 || r[3] <= 0) {
          rd.Fail(s, "bad sprite rect \"" + rect + "\" (x,y,w,h)");
          break;
        }
        item->region = {r[0], r[1], r[2], r[3]};
        item->width = r[2];
        item->height = r[3];
        readScale9(s, *item);
        addItem(s, std::move(item));
      }
    } else if (tag == "component") {
      rd.CheckAttributes(n, {"id", "file"});
      auto item = std::make_shared<PackageItem>();
      item->kind = ItemKind::Component;
      item->id = rd.Str(n, "id").value_or("");
      item->file = fileOf(n);
      if (!rd.Ok()) break;
      addItem(n, std::move(item));
    } else {
      rd.Fail(n, "unknown element <" + std::string(tag) + "> in package");
    }
  }
  if (!rd.Ok()) return nullptr;
  for (const auto& p : packages_)
    if (p->Name() == name) {
      engine::Log::Error(file + ": a package named \"" + name + "\" is already loaded from " + p->Path());
      return nullptr;
    }
  packages_.push_back(std::move(pkg));
  return packages_.back().get();
}

bool PackageRegistry::AddComponentText(std::string_view package, std::string_view id, std::string_view xml) {
  Package* pkg = GetPackage(package);
  if (!pkg || id.empty()) {
    engine::Log::Error("AddComponentText: package \"" + std::string(package) + "\" is not loaded");
    return false;
  }
  std::string file = pkg->Path() + "/" + std::string(id) + ".xml";
  auto src = ComponentSource::Parse(file, std::string(xml));
  if (!src) return false;
  auto item = std::make_shared<PackageItem>();
  item->kind = ItemKind::Component;
  item->id = std::string(id);
  item->file = file;
  item->packageName = pkg->Name();
  pkg->items_[item->id] = std::move(item);
  pkg->sources_[std::string(id)] = std::move(src);
  return true;
}

void PackageRegistry::RemovePackage(std::string_view nameOrPath) {
  std::erase_if(packages_, [&](const std::unique_ptr<Package>& p) { return p->Name() == nameOrPath || p->Path() == nameOrPath; });
}

Package* PackageRegistry::GetPackage(std::string_view name) const {
  for (const auto& p : packages_)
    if (p->Name() == name) return p.get();
  return nullptr;
}

std::shared_ptr<const PackageItem> PackageRegistry::GetItem(std::string_view package, std::string_view item) const {
  Package* p = GetPackage(package);
  return p ? p->GetItem(item) : nullptr;
}

std::shared_ptr<const PackageItem> PackageRegistry::GetItemByURL(std::string_view url) const {
  std::string pkg, item;
  if (!ParseURL(url, pkg, item)) return nullptr;
  return GetItem(pkg, item);
}

const ComponentSource* PackageRegistry::Source(const PackageItem& item) {
  Package* pkg = GetPackage(item.packageName);
  if (!pkg) return nullptr;
  auto it = pkg->sources_.find(item.id);
  if (it != pkg->sources_.end()) return it->second.get();
  auto text = ReadFile(item.file);
  if (!text) {
    engine::Log::Error(item.file + ": component file not found");
    return nullptr;
  }
  auto src = ComponentSource::Parse(item.file, std::move(*text));
  const ComponentSource* raw = src.get();
  if (src) pkg->sources_[item.id] = std::move(src);
  return raw;
}

std::unique_ptr<GObject> PackageRegistry::CreateObject(std::string_view package, std::string_view component) {
  Package* pkg = GetPackage(package);
  if (!pkg) {
    engine::Log::Error("CreateObject: package \"" + std::string(package) + "\" is not loaded");
    return nullptr;
  }
  auto item = pkg->GetItem(component);
  if (!item || item->kind != ItemKind::Component) {
    engine::Log::Error("CreateObject: no component \"" + std::string(component) + "\" in package \"" + std::string(package) + "\"");
    return nullptr;
  }
  const ComponentSource* src = Source(*item);
  if (!src) return nullptr;
  if (buildDepth_ >= 16) {
    engine::Log::Error(src->file + ": components nest too deep (a component includes itself?)");
    return nullptr;
  }
  ++buildDepth_;
  std::unique_ptr<GObject> obj = ComponentBuilder(*this, *src, pkg->Name()).Build();
  --buildDepth_;
  if (obj) obj->SetResourceURL(item->URL());
  return obj;
}

std::unique_ptr<GObject> PackageRegistry::CreateObjectFromURL(std::string_view url) {
  std::string pkg, item;
  if (!ParseURL(url, pkg, item)) {
    engine::Log::Error("CreateObject: bad url \"" + std::string(url) + "\"");
    return nullptr;
  }
  return CreateObject(pkg, item);
}

std::unique_ptr<GObject> PackageRegistry::CreateObjectFromText(std::string_view fileLabel, std::string_view xml) {
  auto src = ComponentSource::Parse(std::string(fileLabel), std::string(xml));
  if (!src) return nullptr;
  return ComponentBuilder(*this, *src, "").Build();
}

}  // namespace ui
