// UI packages as data: "UI/<Name>/package.xml" lists the package's images (files in the
// package folder), atlases (sprites cut from one file) and components (one XML file each).
// The registry adds and removes packages by path, finds items by "ui://Package/item" and
// creates objects from components. Bad data is a logged load error naming file and line,
// and creation answers null.
#pragma once
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace ui {

class GObject;
class Package;
struct ComponentSource;

enum class ItemKind { Image, Component };

struct PackageItem {
  std::string id;
  ItemKind kind = ItemKind::Image;
  std::string packageName;
  std::string file;          // resource path under the asset root ("UI/Game/bg.png")
  engine::RectF region;      // atlas sprite region in texture pixels; w = 0: whole file
  float width = 0, height = 0;  // natural size in UI units
  bool scale9 = false;
  float borderL = 0, borderT = 0, borderR = 0, borderB = 0;

  std::string URL() const;
  // Loads the texture on first use with this renderer.
  engine::TextureId Texture(engine::Renderer& renderer) const;

private:
  mutable engine::TextureId texture_ = 0;
  mutable const engine::Renderer* textureOwner_ = nullptr;
};

class Package {
public:
  Package(std::string name, std::string path);
  ~Package();
  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }  // "UI/Game"
  std::shared_ptr<const PackageItem> GetItem(std::string_view id) const;
  const std::map<std::string, std::shared_ptr<PackageItem>, std::less<>>& Items() const { return items_; }

private:
  friend class PackageRegistry;
  friend class ComponentBuilder;
  std::string name_;
  std::string path_;
  std::map<std::string, std::shared_ptr<PackageItem>, std::less<>> items_;
  std::map<std::string, std::unique_ptr<ComponentSource>, std::less<>> sources_;
};

// Splits "ui://Package/item"; false for anything else.
bool ParseURL(std::string_view url, std::string& package, std::string& item);

class PackageRegistry {
public:
  PackageRegistry();
  ~PackageRegistry();
  // Files are read from here (the app's asset root; tests point it at their data).
  void SetAssetRoot(std::string root) { assetRoot_ = std::move(root); }
  const std::string& AssetRoot() const { return assetRoot_; }

  // "UI/Game" loads "UI/Game/package.xml". Adding a loaded package returns it again.
  Package* AddPackage(std::string_view path);
  // From text already in memory (fuzzing, tests); `path` names the folder for files.
  Package* AddPackageFromText(std::string_view path, std::string_view xml);
  // Adds (or replaces) a component given as text to a loaded package: code-made packages,
  // examples, fuzzing. False (logged) when the package is not loaded or the XML is bad.
  bool AddComponentText(std::string_view package, std::string_view id, std::string_view xml);
  // By name or path; objects already created keep working.
  void RemovePackage(std::string_view nameOrPath);
  Package* GetPackage(std::string_view name) const;
  bool IsLoaded(std::string_view name) const { return GetPackage(name) != nullptr; }
  std::shared_ptr<const PackageItem> GetItem(std::string_view package, std::string_view item) const;
  std::shared_ptr<const PackageItem> GetItemByURL(std::string_view url) const;

  // Null (and a logged error) when the component is missing or its data is bad.
  std::unique_ptr<GObject> CreateObject(std::string_view package, std::string_view component);
  std::unique_ptr<GObject> CreateObjectFromURL(std::string_view url);
  // CreateObject as a given kind (GComponent, GButton); null when the component is another kind.
  template <typename T>
  std::unique_ptr<T> Create(std::string_view package, std::string_view component) {
    std::unique_ptr<GObject> made = CreateObject(package, component);
    if (!dynamic_cast<T*>(made.get())) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(made.release()));
  }
  // Component XML given as text (fuzzing, tests); references resolve through this registry.
  std::unique_ptr<GObject> CreateObjectFromText(std::string_view fileLabel, std::string_view xml);

  // Reads a file under the asset root; nullopt for missing files or paths leaving the root.
  std::optional<std::string> ReadFile(std::string_view path) const;

private:
  friend class ComponentBuilder;
  const ComponentSource* Source(const PackageItem& item);
  std::string assetRoot_ = ".";
  std::vector<std::unique_ptr<Package>> packages_;
  int buildDepth_ = 0;
};

}  // namespace ui
