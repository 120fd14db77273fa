/*
 * Looks up objects in a live tree by slash-separated paths and prints subtrees as text. A Panel
 * wrapped in an extra component serves both, so the expected texts depend on what the Sample
 * package authors.
 */
#include "ui/ObjectPath.h"

#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "ui/GComponent.h"

namespace ui {
namespace {

TEST(ObjectPathTest, FindsByNameThenChildNamesOrIndices) {
  test::UiWorld w;
  auto catcher = std::make_unique<GComponent>();
  auto wnd = w.root.Packages().CreateObject("Sample", "Panel");
  wnd->SetName("GameWnd");
  // The window sits below a wrapper, so the first path segment must be searched for deeper than
  // the root's direct children.
  static_cast<GComponent*>(catcher->AddChild(std::move(wnd)))->SetName("GameWnd");
  w.root.AddChild(std::move(catcher));

  GObject* list = FindByPath(w.root, "GameWnd/list");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Name(), "list");
  // Segment "1" picks an item by index counted from zero, so it means the second one.
  GObject* second = FindByPath(w.root, "GameWnd/list/1");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Text(), "y");
  EXPECT_EQ(FindByPath(w.root, "GameWnd/ok/title")->Text(), "OK");
  EXPECT_EQ(FindByPath(w.root, "GameWnd/list/9"), nullptr);
  EXPECT_EQ(FindByPath(w.root, "Nope/list"), nullptr);
  EXPECT_EQ(FindByPath(w.root, ""), &w.root);

  std::string dump = DumpTree(*FindByPath(w.root, "GameWnd/bar"));
  // A line holds name, kind, x, y, width, height and visibility, indented by two spaces per level.
  EXPECT_EQ(dump,
            "bar ProgressBar 0 300 400 36 visible\n"
            "  bg Graph 0 0 400 36 visible\n"
            "  bar Graph 0 0 200 36 visible\n"
            "  title Text 0 0 400 36 visible\n");
  EXPECT_NE(DumpTree(w.root).find("    onlyB Graph 10 10 50 50 hidden\n"), std::string::npos) << DumpTree(w.root);
}

}  // namespace
}  // namespace ui
