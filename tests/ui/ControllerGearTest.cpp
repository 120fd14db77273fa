/*
 * Drives controllers on the Sample package's Panel and checks what their page changes do to the
 * children. Most tests build a UiWorld, create the panel from its package, turn a controller and
 * read the children back. The panel owns its controllers and children, so the raw pointers taken
 * from it last only while it does, unless a child is adopted elsewhere. The copy test uses two
 * bare controllers and needs no world.
 */
#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GTextField.h"

namespace ui {
namespace {

using test::UiWorld;

// Ownership passes from the base-type pointer to a GComponent one, so the caller owns the panel. A
// failed creation comes back as null.
std::unique_ptr<GComponent> Panel(UiWorld& w) {
  auto obj = w.root.Packages().CreateObject("Sample", "Panel");
  return std::unique_ptr<GComponent>(dynamic_cast<GComponent*>(obj.release()));
}

TEST(ControllerGearTest, GearsFollowThePage) {
  UiWorld w;
  auto panel = Panel(w);
  ASSERT_TRUE(panel);
  Controller* c1 = panel->GetController("c1");
  ASSERT_TRUE(c1);
  GObject* onlyB = panel->GetChild("onlyB");
  GObject* mover = panel->GetChild("mover");
  GObject* label = panel->GetChild("label");

  // One row holds everything the gears should have set for that page, so a page that leaves a
  // property alone must still show its authored value.
  struct Case { int page; bool onlyBVisible; Vec2 moverXY; float alpha; bool gray; bool touchable; const char* text; float blue; };
  const Case cases[] = {
      {1, true, {200, 100}, 1, false, true, "B", 0},
      {2, false, {300, 150}, 0.5f, true, false, "A", 1},
      {0, false, {0, 100}, 1, false, true, "A", 0},  // back to the authored values
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // The rows share one controller, so each tests a step from the page before: 0 to 1, 1 to 2,
    // then 2 to 0. Reordering them changes which steps are covered.
    c1->SetSelectedIndex(c.page);
    EXPECT_EQ(onlyB->IsVisible(), c.onlyBVisible);
    EXPECT_EQ(mover->Position(), c.moverXY);
    EXPECT_FLOAT_EQ(mover->Alpha(), c.alpha);
    EXPECT_EQ(mover->Gray(), c.gray);
    EXPECT_EQ(mover->Touchable(), c.touchable);
    EXPECT_EQ(label->Text(), c.text);
    EXPECT_FLOAT_EQ(label->GetColor()->b, c.blue);
  }
}

TEST(ControllerGearTest, CodeSetValueIsKeptForTheSelectedPage) {
  UiWorld w;
  auto panel = Panel(w);
  Controller* c1 = panel->GetController("c1");
  GObject* mover = panel->GetChild("mover");
  c1->SetSelectedPage("b");
  mover->SetXY(5, 6);  // recorded for page b
  c1->SetSelectedPage("a");
  // Page a still has its authored position, which shows that the value set on page b was stored
  // for that page alone.
  EXPECT_EQ(mover->Position(), (Vec2{0, 100}));
  c1->SetSelectedPage("b");
  EXPECT_EQ(mover->Position(), (Vec2{5, 6}));
}

TEST(ControllerGearTest, OnChangedRunsOncePerRealChangeAndBadPagesAreRefused) {
  UiWorld w;
  test::LogCapture log;
  auto panel = Panel(w);
  Controller* c1 = panel->GetController("c1");
  std::vector<std::pair<int, int>> changes;
  // Each entry pairs the page left with the page entered, so the step from 0 to 2 is recorded as
  // {0, 2}.
  c1->OnChanged([&](Controller& c) { changes.emplace_back(c.PreviousIndex(), c.SelectedIndex()); });
  c1->SetSelectedIndex(2);
  c1->SetSelectedIndex(2);   // same page: nothing
  c1->SetSelectedIndex(7);   // out of range: logged, nothing
  c1->SetSelectedPage("zz");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], (std::pair<int, int>{0, 2}));
  EXPECT_EQ(c1->SelectedIndex(), 2);
  // The two errors come from index 7 and page "zz". Choosing the current page again logs nothing.
  EXPECT_EQ(log.errors.size(), 2u) << log.All();
}

TEST(ControllerGearTest, RadioButtonsFollowTheirController) {
  UiWorld w;
  auto panel = Panel(w);
  auto* tab0 = panel->GetChildAs<GButton>("tab0");
  auto* tab1 = panel->GetChildAs<GButton>("tab1");
  Controller* tab = panel->GetController("tab");
  ASSERT_TRUE(tab0 && tab1 && tab);
  EXPECT_TRUE(tab0->Selected());
  EXPECT_FALSE(tab1->Selected());
  tab1->SetSelected(true);  // selecting the button turns the controller
  EXPECT_EQ(tab->SelectedIndex(), 1);
  EXPECT_FALSE(tab0->Selected());
  tab->SetSelectedIndex(0);  // and the controller turns the buttons
  EXPECT_TRUE(tab0->Selected());
  EXPECT_FALSE(tab1->Selected());
}

TEST(ControllerGearTest, CopyPagesTakesNamesAndSelection) {
  Controller from("src"), to("dst");
  from.SetPages({"x", "y", "z"});
  // The source already stands on its last page before copying, so the target must take over the
  // selection as well as the names, and tells its listener once for both.
  from.SetSelectedIndexSilently(2);
  int calls = 0;
  to.OnChanged([&](Controller&) { ++calls; });
  to.CopyPages(from);
  EXPECT_EQ(to.PageCount(), 3);
  EXPECT_EQ(to.SelectedPage(), "z");
  EXPECT_EQ(calls, 1);
}

TEST(ControllerGearTest, AChildTakenOutOfItsComponentLeavesItsGearsBehind) {
  UiWorld w;
  auto panel = Panel(w);
  GObject* mover = panel->GetChild("mover");
  GComponent elsewhere;
  // The new parent must take the child before the panel is reset, or mover would be destroyed with
  // it.
  elsewhere.Adopt(*mover);
  panel.reset();  // the controllers the gears followed are gone
  mover->SetXY(1, 2);
  mover->SetAlpha(0.3f);
  // With the gear gone, the setters above had no controller to consult, and the position stays as
  // set.
  EXPECT_EQ(mover->GetGear(GearType::XY), nullptr);
  EXPECT_EQ(mover->Position(), (Vec2{1, 2}));
}

}  // namespace
}  // namespace ui
