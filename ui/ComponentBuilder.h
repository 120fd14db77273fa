// Builds an object tree from a component file (the format is in ui/FORMAT.md): the root
// component, its controllers, its display list with gears, and its transitions. The first
// problem (unknown controller, page, child, item, element or attribute, bad value) is
// logged as file:line and the build answers null.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "ui/XmlSource.h"

namespace ui {

class GComponent;
class GObject;
enum class ItemKind;
class PackageRegistry;

class ComponentBuilder {
public:
  ComponentBuilder(PackageRegistry& registry, const ComponentSource& src, std::string package)
      : registry_(registry), src_(src), rd_(src), package_(std::move(package)) {}
  std::unique_ptr<GObject> Build();

private:
  std::unique_ptr<GComponent> CreateRoot(const pugi::xml_node& root);
  void BuildControllers(GComponent& comp, const pugi::xml_node& root);
  void BuildDisplayList(GComponent& comp, const pugi::xml_node& list, GObject* group);
  // One element of a display list, by its tag.
  std::unique_ptr<GObject> BuildChild(GComponent& comp, const pugi::xml_node& n);
  std::unique_ptr<GObject> BuildImage(const pugi::xml_node& n);
  std::unique_ptr<GObject> BuildGraph(const pugi::xml_node& n);
  std::unique_ptr<GObject> BuildText(const pugi::xml_node& n, bool rich);
  std::unique_ptr<GObject> BuildLoader(const pugi::xml_node& n);
  std::unique_ptr<GObject> BuildComponentChild(GComponent& comp, const pugi::xml_node& n, std::string_view tag);
  std::unique_ptr<GObject> BuildList(const pugi::xml_node& n);
  // The url of the item `src` names, if it is of `kind`; else empty, with the load error
  // "unknown <what> "src"".
  std::string ResolveItem(const pugi::xml_node& n, const std::string& src, ItemKind kind, std::string_view what);
  void ApplyCommon(GObject& obj, const pugi::xml_node& n);
  void BuildGears(GComponent& comp, GObject& obj, const pugi::xml_node& n);
  void BuildTransitions(GComponent& comp, const pugi::xml_node& root);
  std::string ResolveURL(const std::string& src) const;
  int ResolvePage(const pugi::xml_node& n, const class Controller& c, const std::string& page);

  PackageRegistry& registry_;
  const ComponentSource& src_;
  XmlReader rd_;
  std::string package_;
};

}  // namespace ui
