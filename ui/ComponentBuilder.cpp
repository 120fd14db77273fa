/*
 * Turns one parsed component file into a tree of GObjects. Build makes the root, then its
 * controllers, then the display list, then the transitions, an order the steps depend on because
 * gears and buttons look up controllers by name and transition items look up children by name.
 * Instances of other components come from the registry already built, and the element's own
 * attributes are then laid over them. The steps share the error state of rd_: a failing step
 * reports there and returns, the loops stop at their next check, and Build drops the half-built
 * tree.
 */
#include "ui/ComponentBuilder.h"

#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GGraph.h"
#include "ui/GGroup.h"
#include "ui/GImage.h"
#include "ui/GList.h"
#include "ui/GLoader.h"
#include "ui/GProgressBar.h"
#include "ui/GTextField.h"
#include "ui/Gear.h"
#include "ui/Package.h"
#include "ui/Transition.h"

namespace ui {

namespace {
// The attributes ApplyCommon reads. CheckAttributes refuses names outside the list it is given, so
// an attribute added to ApplyCommon has to be added here too, or files using it fail to load.
const std::vector<std::string_view> kCommon = {"name", "xy", "size", "pivot", "anchor", "scale", "rotation", "alpha",
                                               "visible", "grayed", "touchable", "layer"};

std::vector<std::string_view> With(std::vector<std::string_view> extra) {
  std::vector<std::string_view> all = kCommon;
  all.insert(all.end(), extra.begin(), extra.end());
  return all;
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", "a," gives "a" and "", and an empty string
// gives one empty part rather than none. The <= below lets the loop run once more for the part
// after a trailing comma.
std::vector<std::string> SplitComma(std::string_view s) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= s.size()) {
    std::size_t end = s.find(',', start);
    if (end == std::string_view::npos) end = s.size();
    out.emplace_back(s.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The position of a word is cast straight to the engine's enum, so the order here has to match the
// enum's.
const std::vector<std::string_view> kAligns = {"left", "center", "right"};
const std::vector<std::string_view> kVAligns = {"top", "middle", "bottom"};
}  // namespace

std::string ComponentBuilder::ResolveURL(const std::string& src) const {
  if (src.rfind("ui://", 0) == 0) return src;
  return package_.empty() ? std::string() : "ui://" + package_ + "/" + src;
}

// A page may be given by name or by zero-based index, and the name wins: with pages "1,0" the text
// "1" means index 0. Text that is no page name has to be a whole number within the page count, so
// "1.5" and "-1" are refused. When the answer is -1 the error is already reported, so callers just
// stop.
int ComponentBuilder::ResolvePage(const pugi::xml_node& n, const Controller& c, const std::string& page) {
  int byName = c.PageIndex(page);
  if (byName >= 0) return byName;
  if (auto f = ParseFloat(page); f && *f == static_cast<float>(static_cast<int>(*f))) {
    int i = static_cast<int>(*f);
    if (i >= 0 && i < c.PageCount()) return i;
  }
  rd_.Fail(n, "unknown page \"" + page + "\" of controller \"" + c.Name() + "\"");
  return -1;
}

std::unique_ptr<GObject> ComponentBuilder::Build() {
  pugi::xml_node root = src_.doc.child("component");
  if (!root) {
    engine::Log::Error(src_.file + ":1: no <component> element");
    return nullptr;
  }
  std::unique_ptr<GComponent> comp = CreateRoot(root);
  if (!rd_.Ok() || !comp) return nullptr;
  BuildControllers(*comp, root);
  for (pugi::xml_node n : root.children()) {
    if (!rd_.Ok()) break;
    if (n.type() != pugi::node_element) continue;
    std::string_view tag = n.name();
    if (tag == "displayList") BuildDisplayList(*comp, n, nullptr);
    else if (tag != "controller" && tag != "transition") rd_.Fail(n, "unknown element <" + std::string(tag) + "> in component");
  }
  // Runs after the loop rather than inside it, so a <transition> may stand before the
  // <displayList> in the file.
  if (rd_.Ok()) BuildTransitions(*comp, root);
  if (!rd_.Ok()) return nullptr;
  // Selected pages were set silently while no gear existed yet; here the gears get to apply the
  // values of those pages.
  comp->ApplyAllControllers();
  if (auto* label = dynamic_cast<GLabel*>(comp.get())) {
    label->Setup();
    if (auto t = rd_.Str(root, "title")) label->SetText(*t);
    if (auto i = rd_.Str(root, "icon")) label->SetIcon(*i);
  }
  if (auto* pb = dynamic_cast<GProgressBar*>(comp.get())) pb->Setup();
  return comp;
}

std::unique_ptr<GComponent> ComponentBuilder::CreateRoot(const pugi::xml_node& root) {
  rd_.CheckAttributes(root, {"size", "type", "opaque", "clip", "mode", "sound", "titleType", "min", "max", "value",
                             "title", "icon", "pivot", "anchor"});
  int type = rd_.Choice(root, "type", {"component", "button", "label", "progressbar"}, 0);
  std::unique_ptr<GComponent> comp;
  switch (type) {
    case 1: {
      auto b = std::make_unique<GButton>();
      b->SetMode(static_cast<ButtonMode>(rd_.Choice(root, "mode", {"common", "check", "radio"}, 0)));
      b->SetSound(rd_.Str(root, "sound").value_or(""));
      comp = std::move(b);
      break;
    }
    case 2: comp = std::make_unique<GLabel>(); break;
    case 3: {
      auto pb = std::make_unique<GProgressBar>();
      pb->SetTitleType(static_cast<TitleType>(rd_.Choice(root, "titleType", {"percent", "valueAndMax", "value", "max"}, 0)));
      pb->SetMin(rd_.Float(root, "min", 0));
      pb->SetMax(rd_.Float(root, "max", 100));
      pb->SetValue(rd_.Float(root, "value", 50));
      comp = std::move(pb);
      break;
    }
    default: comp = std::make_unique<GComponent>(); break;
  }
  Vec2 size = rd_.Pair(root, "size", {0, 0});
  if (size.x < 0 || size.y < 0) rd_.Fail(root, "negative size");
  comp->SetSize(size.x, size.y);
  Vec2 pivot = rd_.Pair(root, "pivot", {0, 0});
  comp->SetPivot(pivot.x, pivot.y, rd_.Bool(root, "anchor", false));
  comp->SetOpaque(rd_.Bool(root, "opaque", type == 1 || type == 2 || comp->Opaque()));
  comp->SetClipChildren(rd_.Bool(root, "clip", false));
  return comp;
}

void ComponentBuilder::BuildControllers(GComponent& comp, const pugi::xml_node& root) {
  for (pugi::xml_node n : root.children("controller")) {
    if (!rd_.Ok()) return;
    rd_.CheckAttributes(n, {"name", "pages", "selected"});
    std::string name = rd_.Str(n, "name").value_or("");
    if (name.empty()) return rd_.Fail(n, "controller without name");
    if (comp.GetController(name)) return rd_.Fail(n, "duplicate controller \"" + name + "\"");
    auto c = std::make_unique<Controller>(name);
    std::string pages = rd_.Str(n, "pages").value_or("");
    if (pages.empty()) return rd_.Fail(n, "controller \"" + name + "\" has no pages");
    std::vector<std::string> list = SplitComma(pages);
    for (std::size_t i = 0; i < list.size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        if (list[i] == list[j]) return rd_.Fail(n, "duplicate page \"" + list[i] + "\" in controller \"" + name + "\"");
    c->SetPages(list);
    if (auto sel = rd_.Str(n, "selected")) {
      int page = ResolvePage(n, *c, *sel);
      if (page >= 0) c->SetSelectedIndexSilently(page);
    }
    comp.AddController(std::move(c));
  }
}

// Works through the elements in file order and recurses into groups. A group doesn't contain its
// members in the tree: they become children of the component itself and only point to the group. A
// group with two images thus adds three children, the group first and then the two images.
void ComponentBuilder::BuildDisplayList(GComponent& comp, const pugi::xml_node& list, GObject* group) {
  for (pugi::xml_node n : list.children()) {
    if (!rd_.Ok()) return;
    if (n.type() != pugi::node_element) continue;
    std::unique_ptr<GObject> obj = BuildChild(comp, n);
    if (!rd_.Ok() || !obj) return;
    // Names share one space across the component, nested groups included; nameless children may
    // repeat.
    if (!obj->Name().empty() && comp.GetChild(obj->Name()))
      return rd_.Fail(n, "duplicate child name \"" + obj->Name() + "\"");
    obj->SetGroup(static_cast<GGroup*>(group));
    GObject* added = comp.AddChild(std::move(obj));
    BuildGears(comp, *added, n);
    if (std::string_view(n.name()) == "group") BuildDisplayList(comp, n, added);
  }
}

// The name is the exception to leaving unstated things alone: without one the object's name
// becomes empty, so an instance doesn't bring a name along from its component. Callers choose when
// to run this: after a default that the element may override, or before a setting that depends on
// the size.
void ComponentBuilder::ApplyCommon(GObject& obj, const pugi::xml_node& n) {
  // Only what the element states: an instance keeps the look its component was authored with.
  obj.SetName(rd_.Str(n, "name").value_or(""));
  if (n.attribute("xy")) {
    Vec2 xy = rd_.Pair(n, "xy", {0, 0});
    obj.SetXY(xy.x, xy.y);
  }
  if (n.attribute("size")) {
    Vec2 s = rd_.Pair(n, "size", {0, 0});
    if (s.x < 0 || s.y < 0) return rd_.Fail(n, "negative size");
    obj.SetSize(s.x, s.y);
  }
  // Either attribute alone is enough and the other keeps its present value: anchor="true" by
  // itself leaves the pivot as authored and only makes it the anchor.
  if (n.attribute("pivot") || n.attribute("anchor")) {
    Vec2 pivot = rd_.Pair(n, "pivot", obj.Pivot());
    obj.SetPivot(pivot.x, pivot.y, rd_.Bool(n, "anchor", obj.PivotAsAnchor()));
  }
  if (n.attribute("scale")) {
    Vec2 scale = rd_.Pair(n, "scale", {1, 1});
    obj.SetScale(scale.x, scale.y);
  }
  if (n.attribute("rotation")) obj.SetRotation(rd_.Float(n, "rotation", 0));
  if (n.attribute("alpha")) obj.SetAlpha(rd_.Float(n, "alpha", 1));
  if (n.attribute("visible")) obj.SetVisible(rd_.Bool(n, "visible", true));
  if (n.attribute("grayed")) obj.SetGray(rd_.Bool(n, "grayed", false));
  if (n.attribute("touchable")) obj.SetTouchable(rd_.Bool(n, "touchable", true));
  if (n.attribute("layer")) obj.SetRenderLayer(rd_.Int(n, "layer", 0));
}

// An item that doesn't exist and one of another kind give the same error. An empty answer means
// the error is already reported, so callers return null without adding one.
std::string ComponentBuilder::ResolveItem(const pugi::xml_node& n, const std::string& src, ItemKind kind,
                                          std::string_view what) {
  std::string url = ResolveURL(src);
  auto item = registry_.GetItemByURL(url);
  if (!item || item->kind != kind) {
    rd_.Fail(n, "unknown " + std::string(what) + " \"" + src + "\"");
    return {};
  }
  return url;
}

// Image, graph and group go on to the shared ApplyCommon at the end. Text, loader, component and
// list return at once because they apply the common attributes themselves, partway through their
// own settings.
std::unique_ptr<GObject> ComponentBuilder::BuildChild(GComponent& comp, const pugi::xml_node& n) {
  const std::string_view tag = n.name();
  std::unique_ptr<GObject> obj;
  if (tag == "image") {
    obj = BuildImage(n);
  } else if (tag == "graph") {
    obj = BuildGraph(n);
  } else if (tag == "text" || tag == "richtext") {
    return BuildText(n, tag == "richtext");
  } else if (tag == "loader") {
    return BuildLoader(n);
  } else if (tag == "component" || tag == "button" || tag == "label" || tag == "progressbar") {
    return BuildComponentChild(comp, n, tag);
  } else if (tag == "list") {
    return BuildList(n);
  } else if (tag == "group") {
    rd_.CheckAttributes(n, kCommon);
    obj = std::make_unique<GGroup>();
  } else {
    rd_.Fail(n, "unknown element <" + std::string(tag) + "> in display list");
  }
  if (!obj) return nullptr;
  ApplyCommon(*obj, n);
  return rd_.Ok() ? std::move(obj) : nullptr;
}

std::unique_ptr<GObject> ComponentBuilder::BuildImage(const pugi::xml_node& n) {
  rd_.CheckAttributes(n, With({"src", "color"}));
  const std::string url = ResolveItem(n, rd_.Str(n, "src").value_or(""), ItemKind::Image, "image item");
  if (url.empty()) return nullptr;
  auto item = registry_.GetItemByURL(url);
  auto img = std::make_unique<GImage>();
  img->SetItem(item);
  // The picture's own size is the default; ApplyCommon runs afterwards and replaces it if the
  // element states "size".
  img->SetSize(item->width, item->height);
  img->SetColor(rd_.ColorAttr(n, "color", Color{}));
  return img;
}

std::unique_ptr<GObject> ComponentBuilder::BuildGraph(const pugi::xml_node& n) {
  rd_.CheckAttributes(n, With({"type", "fillColor", "fillColor2", "corner", "lineSize", "lineColor"}));
  auto g = std::make_unique<GGraph>();
  g->SetShape(static_cast<ShapeType>(rd_.Choice(n, "type", {"empty", "rect", "roundRect", "ellipse"}, 1)));
  Color fill = rd_.ColorAttr(n, "fillColor", Color{});
  // With "fillColor2" absent both ends of the gradient get the same color, which makes a plain
  // fill.
  g->SetGradient(fill, rd_.ColorAttr(n, "fillColor2", fill));
  g->SetCornerRadius(rd_.Float(n, "corner", 0));
  g->SetLine(rd_.Float(n, "lineSize", 0), rd_.ColorAttr(n, "lineColor", Color{0, 0, 0, 1}));
  return g;
}

std::unique_ptr<GObject> ComponentBuilder::BuildText(const pugi::xml_node& n, bool rich) {
  rd_.CheckAttributes(n, With({"text", "key", "fontSize", "color", "align", "vAlign", "autoSize", "singleLine", "bold",
                               "outlineColor", "outlineSize", "font", "ubb"}));
  auto t = std::make_unique<GTextField>(rich ? ObjectType::RichText : ObjectType::Text);
  ApplyCommon(*t, n);  // the size first: wrapping and alignment depend on it
  // Without "autoSize" the choice follows from "size": a stated size gives 0, "none", so the box
  // stays as written; no size gives 1, "both", so the box follows the text.
  t->SetAutoSize(static_cast<AutoSize>(rd_.Choice(n, "autoSize", {"none", "both", "height", "shrink"}, n.attribute("size") ? 0 : 1)));
  if (rd_.Bool(n, "ubb", false)) t->SetRich(true);
  t->SetFontSize(rd_.Float(n, "fontSize", 24));
  t->SetColor(rd_.ColorAttr(n, "color", Color{0, 0, 0, 1}));
  t->SetAlign(static_cast<engine::TextAlign>(rd_.Choice(n, "align", kAligns, 0)));
  t->SetVAlign(static_cast<engine::VAlign>(rd_.Choice(n, "vAlign", kVAligns, 0)));
  t->SetSingleLine(rd_.Bool(n, "singleLine", false));
  t->SetBold(rd_.Bool(n, "bold", false));
  t->SetOutline(rd_.ColorAttr(n, "outlineColor", Color{0, 0, 0, 1}), rd_.Float(n, "outlineSize", 0));
  if (auto f = rd_.Str(n, "font")) t->SetFont(*f);
  // A key wins over "text"; with both present the text is ignored without an error.
  if (auto key = rd_.Str(n, "key")) t->SetTextKey(*key);
  else t->SetText(rd_.Str(n, "text").value_or(""));
  return rd_.Ok() ? std::move(t) : nullptr;
}

std::unique_ptr<GObject> ComponentBuilder::BuildLoader(const pugi::xml_node& n) {
  rd_.CheckAttributes(n, With({"url", "fill", "align", "vAlign", "color"}));
  auto l = std::make_unique<GLoader>();
  ApplyCommon(*l, n);
  l->SetFill(static_cast<FillType>(rd_.Choice(
      n, "fill", {"none", "scale", "scaleMatchHeight", "scaleMatchWidth", "scaleFree", "scaleNoBorder"}, 0)));
  l->SetAlign(static_cast<engine::TextAlign>(rd_.Choice(n, "align", kAligns, 0)));
  l->SetVAlign(static_cast<engine::VAlign>(rd_.Choice(n, "vAlign", kVAligns, 0)));
  l->SetColor(rd_.ColorAttr(n, "color", Color{}));
  if (auto url = rd_.Str(n, "url"); url && !url->empty()) {
    bool known = url->rfind("ui://", 0) == 0 ? registry_.GetItemByURL(*url) != nullptr : registry_.ReadFile(*url).has_value();
    if (!known) {
      rd_.Fail(n, "unknown item \"" + *url + "\"");
      return nullptr;
    }
    l->SetURL(*url);
  }
  return rd_.Ok() ? std::move(l) : nullptr;
}

// The instance arrives with what its own file gave it, and the attributes of the element are then
// laid on top. One attribute list covers all four tags, so "value" on a button passes the check
// and is ignored.
std::unique_ptr<GObject> ComponentBuilder::BuildComponentChild(GComponent& comp, const pugi::xml_node& n,
                                                               std::string_view tag) {
  rd_.CheckAttributes(n, With({"src", "title", "key", "icon", "selected", "controller", "page", "value", "min", "max", "sound"}));
  const std::string srcAttr = rd_.Str(n, "src").value_or("");
  const std::string url = ResolveItem(n, srcAttr, ItemKind::Component, "component item");
  if (url.empty()) return nullptr;
  std::unique_ptr<GObject> obj = registry_.CreateObjectFromURL(url);
  if (!obj) {
    rd_.Fail(n, "component \"" + srcAttr + "\" failed to build");
    return nullptr;
  }
  // The plain <component> tag takes a component of any type, while the other three insist on
  // theirs, so a <button> that names a label component fails.
  if ((tag == "button" && obj->Type() != ObjectType::Button) || (tag == "label" && obj->Type() != ObjectType::Label) ||
      (tag == "progressbar" && obj->Type() != ObjectType::ProgressBar)) {
    rd_.Fail(n, "<" + std::string(tag) + "> names \"" + srcAttr + "\", which is a " + TypeName(obj->Type()));
    return nullptr;
  }
  ApplyCommon(*obj, n);
  if (auto key = rd_.Str(n, "key")) obj->SetTextKey(*key);
  else if (auto t = rd_.Str(n, "title")) obj->SetText(*t);
  if (auto i = rd_.Str(n, "icon")) obj->SetIcon(*i);
  if (auto* b = dynamic_cast<GButton*>(obj.get())) {
    if (auto s = rd_.Str(n, "sound")) b->SetSound(*s);
    // Written even when absent: without "selected" the button is set to not selected, whereas the
    // sound stays as the component has it.
    b->SetSelected(rd_.Bool(n, "selected", false));
    if (auto ctl = rd_.Str(n, "controller")) {
      // The controller is looked up in the component being built, not in the button's own.
      Controller* c = comp.GetController(*ctl);
      if (!c) {
        rd_.Fail(n, "unknown controller \"" + *ctl + "\"");
        return nullptr;
      }
      int page = ResolvePage(n, *c, rd_.Str(n, "page").value_or(""));
      if (page < 0) return nullptr;
      b->SetRelatedController(c, page);
    }
  }
  // The defaults are the bar's present values, so an element stating only "max" moves the upper
  // end and hands the bar its own min and value again.
  if (auto* pb = dynamic_cast<GProgressBar*>(obj.get())) {
    pb->SetMin(rd_.Float(n, "min", pb->Min()));
    pb->SetMax(rd_.Float(n, "max", pb->Max()));
    pb->SetValue(rd_.Float(n, "value", pb->Value()));
  }
  return rd_.Ok() ? std::move(obj) : nullptr;
}

std::unique_ptr<GObject> ComponentBuilder::BuildList(const pugi::xml_node& n) {
  rd_.CheckAttributes(n, With({"layout", "lineGap", "colGap", "lineItemCount", "defaultItem", "virtual", "selectionMode", "clip"}));
  auto l = std::make_unique<GList>();
  ApplyCommon(*l, n);
  l->SetLayout(static_cast<ListLayout>(rd_.Choice(n, "layout", {"column", "row", "flow"}, 0)));
  l->SetLineGap(rd_.Float(n, "lineGap", 0));
  l->SetColumnGap(rd_.Float(n, "colGap", 0));
  l->SetLineItemCount(rd_.Int(n, "lineItemCount", 0));
  l->SetSelectionMode(static_cast<SelectionMode>(rd_.Choice(n, "selectionMode", {"none", "single", "multiple"}, 1)));
  l->SetClipChildren(rd_.Bool(n, "clip", true));
  if (auto d = rd_.Str(n, "defaultItem")) {
    const std::string url = ResolveItem(n, *d, ItemKind::Component, "list item");
    if (url.empty()) return nullptr;
    l->SetDefaultItem(url);
  }
  if (rd_.Bool(n, "virtual", false)) {
    // Checked before SetVirtual: such a list takes no authored items, so defaultItem is the one
    // place an item url can come from.
    if (l->DefaultItem().empty()) {
      rd_.Fail(n, "a virtual list needs defaultItem");
      return nullptr;
    }
    l->SetVirtual();
  }
  for (pugi::xml_node it : n.children()) {
    if (it.type() != pugi::node_element) continue;
    if (std::string_view(it.name()) != "item") {
      // Gears may stand among the items; BuildGears reads them once the list is in the component.
      if (std::string_view(it.name()).rfind("gear", 0) == 0) continue;
      rd_.Fail(it, "unknown element <" + std::string(it.name()) + "> in list");
      return nullptr;
    }
    rd_.CheckAttributes(it, {"url", "name", "title", "icon"});
    if (l->IsVirtual()) {
      rd_.Fail(it, "a virtual list takes no authored items");
      return nullptr;
    }
    // An item without its own url is the default item, already resolved.
    const std::string url = it.attribute("url") ? ResolveItem(it, rd_.Str(it, "url").value_or(""), ItemKind::Component, "list item")
                                                : l->DefaultItem();
    // Two ways lead here. A stated url that failed has been reported by ResolveItem; a missing url
    // without a defaultItem has not, and rd_ still being Ok tells them apart.
    if (url.empty()) {
      if (rd_.Ok()) rd_.Fail(it, "unknown list item \"\"");
      return nullptr;
    }
    GObject* o = l->AddItemFromPool(url);
    if (!o) {
      rd_.Fail(it, "list item \"" + url + "\" failed to build");
      return nullptr;
    }
    if (auto nm = rd_.Str(it, "name")) o->SetName(*nm);
    if (auto t = rd_.Str(it, "title")) o->SetText(*t);
    if (auto i = rd_.Str(it, "icon")) o->SetIcon(*i);
  }
  return rd_.Ok() ? std::move(l) : nullptr;
}

// Gears tie a property of the object to the pages of a controller of the component. They are built
// after the object's attributes are applied, and an object takes at most one gear of each type.
void ComponentBuilder::BuildGears(GComponent& comp, GObject& obj, const pugi::xml_node& n) {
  static const std::vector<std::pair<std::string_view, GearType>> kGears = {
      {"gearDisplay", GearType::Display}, {"gearXY", GearType::XY},     {"gearSize", GearType::Size},
      {"gearLook", GearType::Look},       {"gearText", GearType::Text}, {"gearIcon", GearType::Icon},
      {"gearColor", GearType::Tint}};
  for (pugi::xml_node g : n.children()) {
    if (!rd_.Ok()) return;
    if (g.type() != pugi::node_element) continue;
    std::string_view tag = g.name();
    // Other children, such as the items of a list, are not this method's concern and are passed
    // over. A misspelt gear like <gearPos> still starts with "gear" and is refused below.
    if (tag.rfind("gear", 0) != 0) continue;
    GearType type{};
    bool known = false;
    for (const auto& [name, t] : kGears)
      if (name == tag) {
        type = t;
        known = true;
      }
    if (!known) return rd_.Fail(g, "unknown gear <" + std::string(tag) + ">");
    if (obj.GetGear(type)) return rd_.Fail(g, "duplicate <" + std::string(tag) + ">");
    std::string ctlName = rd_.Str(g, "controller").value_or("");
    Controller* c = comp.GetController(ctlName);
    if (!c) return rd_.Fail(g, "unknown controller \"" + ctlName + "\"");
    std::unique_ptr<Gear> gear = CreateGear(type, c);
    gear->Init(obj);
    if (type == GearType::Display) {
      rd_.CheckAttributes(g, {"controller", "pages"});
      auto* d = static_cast<GearDisplay*>(gear.get());
      // An absent "pages" splits into one empty part, which ResolvePage refuses unless a page has
      // an empty name, so a display gear can't silently come out without pages.
      for (const std::string& p : SplitComma(rd_.Str(g, "pages").value_or(""))) {
        int page = ResolvePage(g, *c, p);
        if (page < 0) return;
        d->AddPage(page);
      }
    } else {
      rd_.CheckAttributes(g, {"controller"});
      for (pugi::xml_node v : g.children()) {
        if (!rd_.Ok()) return;
        if (v.type() != pugi::node_element) continue;
        if (std::string_view(v.name()) != "value") return rd_.Fail(v, "unknown element <" + std::string(v.name()) + "> in gear");
        int page = ResolvePage(v, *c, rd_.Str(v, "page").value_or(""));
        if (page < 0) return;
        // Position, size and color must be stated for a page; text and icon may be left out and
        // are then empty for it.
        switch (type) {
          case GearType::XY:
            rd_.CheckAttributes(v, {"page", "xy"});
            if (!v.attribute("xy")) return rd_.Fail(v, "gearXY value needs xy");
            static_cast<GearXY*>(gear.get())->SetValue(page, rd_.Pair(v, "xy", {}));
            break;
          case GearType::Size:
            rd_.CheckAttributes(v, {"page", "size"});
            if (!v.attribute("size")) return rd_.Fail(v, "gearSize value needs size");
            static_cast<GearSize*>(gear.get())->SetValue(page, rd_.Pair(v, "size", {}));
            break;
          case GearType::Look: {
            rd_.CheckAttributes(v, {"page", "alpha", "rotation", "grayed", "touchable"});
            // What a page leaves out comes from the object itself: with an authored rotation of
            // 30, a value stating only alpha="0.5" stores alpha 0.5 and rotation 30.
            LookValue lv{rd_.Float(v, "alpha", obj.Alpha()), rd_.Float(v, "rotation", obj.Rotation()),
                         rd_.Bool(v, "grayed", obj.Gray()), rd_.Bool(v, "touchable", obj.Touchable())};
            static_cast<GearLook*>(gear.get())->SetValue(page, lv);
            break;
          }
          case GearType::Text:
            rd_.CheckAttributes(v, {"page", "text"});
            static_cast<GearText*>(gear.get())->SetValue(page, rd_.Str(v, "text").value_or(""));
            break;
          case GearType::Icon:
            rd_.CheckAttributes(v, {"page", "icon"});
            static_cast<GearIcon*>(gear.get())->SetValue(page, rd_.Str(v, "icon").value_or(""));
            break;
          case GearType::Tint:
            rd_.CheckAttributes(v, {"page", "color"});
            if (!v.attribute("color")) return rd_.Fail(v, "gearColor value needs color");
            static_cast<GearColor*>(gear.get())->SetValue(page, rd_.ColorAttr(v, "color", Color{}));
            break;
          case GearType::Display: break;
        }
      }
    }
    obj.SetGear(type, std::move(gear));
  }
}

void ComponentBuilder::BuildTransitions(GComponent& comp, const pugi::xml_node& root) {
  for (pugi::xml_node n : root.children("transition")) {
    if (!rd_.Ok()) return;
    rd_.CheckAttributes(n, {"name", "times"});
    std::string name = rd_.Str(n, "name").value_or("");
    if (name.empty()) return rd_.Fail(n, "transition without name");
    if (comp.GetTransition(name)) return rd_.Fail(n, "duplicate transition \"" + name + "\"");
    auto t = std::make_unique<Transition>(name, comp);
    int times = rd_.Int(n, "times", 1);
    // The default is one run. A count of 3 and the endless -1 are accepted, while 0 and -2 are
    // refused.
    if (times == 0 || times < -1) return rd_.Fail(n, "times must be -1 (loop) or a positive count");
    t->SetTimes(times);
    for (pugi::xml_node it : n.children()) {
      if (!rd_.Ok()) return;
      if (it.type() != pugi::node_element) continue;
      if (std::string_view(it.name()) != "item") return rd_.Fail(it, "unknown element <" + std::string(it.name()) + "> in transition");
      rd_.CheckAttributes(it, {"time", "target", "type", "duration", "ease", "from", "to", "value"});
      TransitionItem item;
      item.time = rd_.Float(it, "time", 0);
      item.duration = rd_.Float(it, "duration", 0);
      if (item.time < 0 || item.duration < 0) return rd_.Fail(it, "negative time or duration");
      std::string target = rd_.Str(it, "target").value_or("");
      // No target means the component itself; a stated one may also be a member of a group, as
      // those are children of the component too.
      item.target = target.empty() ? static_cast<GObject*>(&comp) : comp.GetChild(target);
      if (!item.target) return rd_.Fail(it, "unknown child \"" + target + "\"");
      // Checked by hand, because Choice would otherwise fall back to position 0 and quietly
      // animate "xy".
      if (!it.attribute("type")) return rd_.Fail(it, "transition item needs type");
      item.prop = static_cast<TransitionProp>(rd_.Choice(it, "type", {"xy", "scale", "alpha", "rotation", "size", "visible"}, 0));
      item.ease = rd_.Ease(it, "ease", EaseType::QuadOut);
      bool pair = item.prop == TransitionProp::XY || item.prop == TransitionProp::Scale || item.prop == TransitionProp::Size;
      // Single-number properties use only x: alpha "0.5" becomes {0.5, 0}. Position, scale and
      // size are read as pairs.
      auto read = [&](const char* attr) -> Vec2 {
        if (pair) return rd_.Pair(it, attr, {});
        return {rd_.Float(it, attr, 0), 0};
      };
      if (item.prop == TransitionProp::Visible) {
        if (!it.attribute("value")) return rd_.Fail(it, "visible item needs value");
        item.visible = rd_.Bool(it, "value", true);
        item.duration = 0;
      } else if (item.duration > 0) {
        // A positive duration makes a tween, which needs both ends: time 0.2 with duration 0.3
        // runs from 0.2 to 0.5.
        if (!it.attribute("from") || !it.attribute("to")) return rd_.Fail(it, "tweened item needs from and to");
        item.from = read("from");
        item.to = read("to");
      } else {
        // With no duration the item sets its value at one moment. The value is stored in the
        // item's "to"; "from" and "to" attributes on such an element pass the attribute check but
        // aren't read.
        if (!it.attribute("value")) return rd_.Fail(it, "keyframe item needs value");
        item.to = read("value");
      }
      t->AddItem(item);
    }
    comp.AddTransition(std::move(t));
  }
}

}  // namespace ui
