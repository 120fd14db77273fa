// A controller with three pages drives a child's visibility, position and text through
// gears; code only sets pages. Prints what the child looks like on every page.
#include <cstdio>

#include "ui/Controller.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace {
const char* kPackage = R"(<package name="Demo"/>)";
// The gears give the caption values for shop and tasks only, so on home it falls back to its own
// attributes, the text Home at 10,10. The badge's gear names just the tasks page.
const char* kTabs = R"(
<component size="300,200">
  <controller name="tab" pages="shop,home,tasks" selected="home"/>
  <displayList>
    <text name="caption" xy="10,10" text="Home" fontSize="20">
      <gearText controller="tab"><value page="shop" text="Shop"/><value page="tasks" text="Tasks"/></gearText>
      <gearXY controller="tab"><value page="shop" xy="100,10"/></gearXY>
    </text>
    <graph name="badge" xy="250,10" size="20,20" type="ellipse" fillColor="#ff0000">
      <gearDisplay controller="tab" pages="tasks"/>
    </graph>
  </displayList>
</component>)";
}  // namespace

int main() {
  ui::GRoot root;
  auto& packages = root.Packages();
  if (!packages.AddPackageFromText("UI/Demo", kPackage) || !packages.AddComponentText("Demo", "Tabs", kTabs)) return 1;
  auto tabs = packages.CreateObject("Demo", "Tabs");
  auto* comp = dynamic_cast<ui::GComponent*>(tabs.get());
  if (!comp) return 1;
  ui::Controller* tab = comp->GetController("tab");
  ui::GObject* caption = comp->GetChild("caption");
  ui::GObject* badge = comp->GetChild("badge");
  // Registered before the loop so that its page changes are reported; PreviousIndex still gives
  // the page being left when the callback runs.
  tab->OnChanged([](ui::Controller& c) { std::printf("onChanged: %s -> %s\n", c.PageName(c.PreviousIndex()).c_str(), c.SelectedPage().c_str()); });
  bool ok = true;
  for (const char* page : {"home", "shop", "tasks", "home"}) {
    tab->SetSelectedPage(page);
    std::printf("page %-5s caption \"%s\" at (%.0f,%.0f), badge %s\n", page, caption->Text().c_str(), caption->X(),
                caption->Y(), badge->IsVisible() ? "shown" : "hidden");
    // The string_view makes this compare characters, not pointers. One mismatch keeps ok false for
    // the rest of the run, while the print above still covers every page.
    ok = ok && badge->IsVisible() == (std::string_view(page) == "tasks");
  }
  // The loop ends on home, so the caption must read Home again after shop and tasks had replaced
  // it.
  return ok && caption->Text() == "Home" ? 0 : 1;
}
