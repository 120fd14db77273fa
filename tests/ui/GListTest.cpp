/*
 * Exercises lists that show many rows with few item objects, and plain lists that keep a child per
 * row. ListWorld puts a list into the root, then each test sets layout and mode before the item
 * count, since setting the count fills the list. Scrolling is driven by position calls or by
 * touches sent through the root, and the checks compare child positions, render calls and the
 * number of objects created.
 */
#include "ui/GList.h"

#include <gtest/gtest.h>

#include <set>

#include "UiTestUtil.h"
#include "ui/GButton.h"

namespace ui {
namespace {

using engine::TouchPhase;
using test::T;

// The root owns the list, so the returned pointer is borrowed and must not be used after the world
// is gone. The list stays at the origin, so touch points in the tests equal list coordinates.
struct ListWorld : test::UiWorld {
  GList* MakeList(float w, float h, ListLayout layout) {
    auto l = std::make_unique<GList>();
    l->SetSize(w, h);
    l->SetLayout(layout);
    l->SetDefaultItem("ui://Sample/Item");
    return static_cast<GList*>(root.AddChild(std::move(l)));
  }
};

TEST(GListTest, VirtualListKeepsAScreenfulOfItems) {
  ListWorld w;
  GList* list = w.MakeList(100, 300, ListLayout::SingleColumn);  // items 100 x 50: 6 in view
  list->SetVirtual();
  std::vector<int> rendered;
  list->SetItemRenderer([&](int i, GObject& item) {
    rendered.push_back(i);
    item.SetText("row " + std::to_string(i));
  });
  list->SetNumItems(1000);
  // Six rows fill 300 units at 50 each, and a seventh, starting right at the lower edge, is kept
  // ready.
  EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_FLOAT_EQ(list->MaxScrollPos(), 1000 * 50 - 300);

  // A step of 37 is smaller than a row's 50, so no row is jumped over. The loop stops at 49691,
  // and the call after it covers the rest up to 49700.
  for (float pos = 0; pos <= list->MaxScrollPos(); pos += 37) list->SetScrollPos(pos);
  list->SetScrollPos(list->MaxScrollPos());
  EXPECT_LE(list->ItemsCreated(), 9) << "objects are recycled, not created per row";
  EXPECT_LE(list->NumChildren(), 7);
  // Every child shows the row at its position.
  for (int c = 0; c < list->NumChildren(); ++c) {
    GObject* item = list->GetChildAt(c);
    // Children are recycled, so a child's place in the list no longer equals its row and has to be
    // mapped.
    int index = list->ChildIndexToItemIndex(c);
    EXPECT_EQ(item->Text(), "row " + std::to_string(index));
    EXPECT_FLOAT_EQ(item->Y(), static_cast<float>(index) * 50);
  }
  // 49700 / 50 = 994 is the first of the last six rows.
  EXPECT_EQ(list->GetFirstChildInView(), 994);
  // Each index was rendered when it came into view, not more.
  std::set<int> distinct(rendered.begin(), rendered.end());
  // Equal totals for distinct rows and for calls mean that each row was rendered exactly once on
  // the way down.
  EXPECT_EQ(distinct.size(), 1000u);
  EXPECT_EQ(rendered.size(), 1000u);

  rendered.clear();
  list->ScrollToView(10);
  EXPECT_FLOAT_EQ(list->ScrollPos(), 500);
  EXPECT_EQ(list->GetFirstChildInView(), 10);
  list->ScrollToView(12);  // already whole in view: no scroll
  // Row 12 spans 600 to 650, inside the view from 500 to 800.
  EXPECT_FLOAT_EQ(list->ScrollPos(), 500);
  list->SetNumItems(1000);  // setting the count again renders what is in view again
  EXPECT_EQ(rendered.size() >= 6u, true);
  list->SetNumItems(3);
  // Three rows take 150 units, less than the view, so the old position of 500 has to fall back to
  // 0.
  EXPECT_FLOAT_EQ(list->ScrollPos(), 0);
  EXPECT_EQ(list->NumChildren(), 3);
}

TEST(GListTest, FlowLayoutAndDragScrolling) {
  ListWorld w;
  GList* list = w.MakeList(320, 200, ListLayout::FlowHorizontal);
  list->SetColumnGap(10);
  list->SetLineGap(5);
  list->SetVirtual();
  list->SetNumItems(100);  // 3 per row (3 × 100 + 2 × 10 = 320)
  GObject* fourth = list->ItemAt(3);
  ASSERT_TRUE(fourth);
  // Index 3 opens the second row, at y = 50 + 5. Index 5 is its third column, at x = 2 * (100 +
  // 10) = 220.
  EXPECT_EQ(fourth->Position(), (Vec2{0, 55}));
  EXPECT_EQ(list->ItemAt(5)->Position(), (Vec2{220, 55}));

  // Drag up by 120 units: the content follows the finger.
  w.root.HandleTouch(T(TouchPhase::Began, 50, 150));
  w.root.HandleTouch(T(TouchPhase::Moved, 50, 90));
  w.root.HandleTouch(T(TouchPhase::Moved, 50, 30));
  EXPECT_FLOAT_EQ(list->ScrollPos(), 120);
  EXPECT_TRUE(list->IsScrolling());
  int scrollEnds = 0;
  // The listener is added while the finger is still down, so it counts what ends after the
  // release.
  list->On(EventType::ScrollEnd, [&](EventContext&) { ++scrollEnds; });
  w.root.HandleTouch(T(TouchPhase::Ended, 50, 30));
  EXPECT_TRUE(w.root.IsAnimating()) << "a fling follows a quick drag";
  // The cap of 200 frames, about 3.3 seconds, makes a fling that won't settle fail the test
  // instead of hanging it.
  for (int i = 0; i < 200 && w.root.IsAnimating(); ++i) w.root.Update(1.0f / 60);
  EXPECT_FALSE(w.root.IsAnimating());
  EXPECT_GT(list->ScrollPos(), 120);
  EXPECT_EQ(scrollEnds, 1);
}

TEST(GListTest, PlainListPoolSelectionAndClickItem) {
  ListWorld w;
  GList* list = w.MakeList(400, 400, ListLayout::SingleColumn);
  list->SetLineGap(2);
  list->SetItemRenderer([](int i, GObject& item) { item.SetText(std::to_string(i)); });
  list->SetNumItems(5);
  EXPECT_EQ(list->GetChildAt(4)->Y(), 4 * 52);
  EXPECT_EQ(list->GetChildAt(4)->Text(), "4");
  // Shrinking gives three items back, and growing again must reuse them, so the created count
  // stays at 5.
  list->SetNumItems(2);
  list->SetNumItems(5);
  EXPECT_EQ(list->ItemsCreated(), 5) << "removed items wait in the pool";

  std::vector<int> clicked;
  list->On(EventType::ClickItem, [&](EventContext& ctx) {
    clicked.push_back(list->ChildIndexToItemIndex(list->GetChildIndex(ctx.item)));
  });
  // y = 114 falls in row 2, which spans 104 to 154 with the gap of 2 counted in. Press and release
  // at one point make a click, not a drag.
  w.root.HandleTouch(T(TouchPhase::Began, 10, 52 * 2 + 10));
  w.root.HandleTouch(T(TouchPhase::Ended, 10, 52 * 2 + 10));
  EXPECT_EQ(clicked, (std::vector<int>{2}));
  EXPECT_EQ(list->SelectedIndex(), 2);
  EXPECT_TRUE(static_cast<GButton*>(list->GetChildAt(2))->Selected());
  list->AddSelection(4);
  EXPECT_FALSE(static_cast<GButton*>(list->GetChildAt(2))->Selected()) << "single selection";
  EXPECT_EQ(list->Selection(), (std::vector<int>{4}));

  list->RemoveChildrenToPool();
  EXPECT_EQ(list->NumChildren(), 0);
  EXPECT_TRUE(list->AddItemFromPool());
  // The added item came out of the pool, as the created count hasn't moved.
  EXPECT_EQ(list->ItemsCreated(), 5);
}

}  // namespace
}  // namespace ui
