// A virtual list of 10 000 rows: the renderer runs only for rows that come into view, and
// the same few row objects are reused while scrolling.
#include <cstdio>
#include <string>

#include "ui/GList.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace {
const char* kRow = R"(
<component size="400,80" type="label">
  <displayList>
    <graph name="bg" size="400,78" fillColor="#e0e8f0"/>
    <text name="title" xy="20,0" size="360,80" vAlign="middle" fontSize="28"/>
  </displayList>
</component>)";
// Rows 80 high with a gap of 4 repeat every 84 units, so the 640 high list shows eight rows at the
// top, 0 to 7, and never touches more than nine.
const char* kScreen = R"(
<component size="400,640">
  <displayList>
    <list name="rows" size="400,640" layout="column" lineGap="4" defaultItem="Row" virtual="true"/>
  </displayList>
</component>)";
}  // namespace

int main() {
  ui::GRoot root;
  auto& packages = root.Packages();
  if (!packages.AddPackageFromText("UI/Demo", R"(<package name="Demo"/>)") || !packages.AddComponentText("Demo", "Row", kRow) ||
      !packages.AddComponentText("Demo", "Screen", kScreen))
    return 1;
  auto* screen = dynamic_cast<ui::GComponent*>(root.AddChild(packages.CreateObject("Demo", "Screen")));
  if (!screen) return 1;
  auto* list = screen->GetChildAs<ui::GList>("rows");
  int renders = 0;
  // Set before SetNumItems so that the first rows can already be filled. Row objects are reused,
  // so the renderer must set everything that depends on the index, or a row would keep its former
  // text.
  list->SetItemRenderer([&](int index, ui::GObject& row) {
    ++renders;
    row.SetText("Row " + std::to_string(index));
  });
  list->SetNumItems(10000);
  std::printf("10000 rows: %d rendered, %d row objects\n", renders, list->ItemsCreated());
  for (int step = 0; step < 5; ++step) {
    // At 2000 the first row in view is 23, which spans 1932 to 2012.
    list->SetScrollPos(list->ScrollPos() + 2000);
    std::printf("scrolled to %.0f: first row in view %d (\"%s\"), renders so far %d, row objects %d\n", list->ScrollPos(),
                list->GetFirstChildInView(), list->ItemAt(list->GetFirstChildInView())->Text().c_str(), renders,
                list->ItemsCreated());
  }
  list->ScrollToView(9999);
  std::printf("ScrollToView(9999): first row in view %d\n", list->GetFirstChildInView());
  // Passes if scrolling has created no more than ten row objects and the last row has one.
  return list->ItemsCreated() <= 10 && list->ItemAt(9999) != nullptr ? 0 : 1;
}
