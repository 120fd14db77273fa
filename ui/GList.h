// A list of items created from a package url: single column, single row or flow (rows
// that wrap), with gaps, scrolling (drag with a short fling, or code), an item pool,
// item renderer callback and selection. A virtual list keeps item objects only for the
// indices in view: scrolling hands items that leave the view back to the pool and renders
// the indices that enter it, so a list of thousands costs a screenful of objects.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/GComponent.h"

namespace ui {

enum class ListLayout { SingleColumn, SingleRow, FlowHorizontal };
enum class SelectionMode { None, Single, Multiple };

class GList : public GComponent {
public:
  using ItemRenderer = std::function<void(int index, GObject& item)>;

  GList();
  ~GList() override;

  void SetItemRenderer(ItemRenderer r) { renderer_ = std::move(r); }
  const std::string& DefaultItem() const { return defaultItem_; }
  void SetDefaultItem(std::string url) { defaultItem_ = std::move(url); }
  ListLayout Layout() const { return layout_; }
  void SetLayout(ListLayout l);
  void SetLineGap(float g) { lineGap_ = g; Arrange(); }
  void SetColumnGap(float g) { columnGap_ = g; Arrange(); }
  // Items per row in flow layout; 0 fits as many as the width allows.
  void SetLineItemCount(int n) { lineItemCount_ = n; Arrange(); }

  // Pool: objects by url; url empty = the default item.
  std::unique_ptr<GObject> GetFromPool(std::string_view url = {});
  void ReturnToPool(std::unique_ptr<GObject> obj);
  GObject* AddItemFromPool(std::string_view url = {});
  void RemoveChildToPool(GObject* child);
  void RemoveChildrenToPool();
  // Item objects created so far (pooled ones are reused, not counted again).
  int ItemsCreated() const { return created_; }

  // Setting the count again renders every item (in view, for a virtual list) again.
  int NumItems() const;
  void SetNumItems(int n);
  void SetVirtual();
  bool IsVirtual() const { return virtual_; }
  // Item index of a child and back; -1 when not an item in view.
  int ChildIndexToItemIndex(int childIndex) const;
  int ItemIndexToChildIndex(int itemIndex) const;
  GObject* ItemAt(int itemIndex) const;

  bool ScrollsVertically() const { return layout_ != ListLayout::SingleRow; }
  float ScrollPos() const { return scrollPos_; }
  void SetScrollPos(float pos);
  float MaxScrollPos() const;
  // Scrolls the least distance that shows the item whole.
  void ScrollToView(int itemIndex, bool animated = false);
  int GetFirstChildInView() const;  // item index
  bool IsScrolling() const;

  SelectionMode GetSelectionMode() const { return selectionMode_; }
  void SetSelectionMode(SelectionMode m) { selectionMode_ = m; }
  int SelectedIndex() const { return selection_.empty() ? -1 : *selection_.begin(); }
  std::vector<int> Selection() const { return {selection_.begin(), selection_.end()}; }
  void AddSelection(int itemIndex, bool scrollToView = false);
  void RemoveSelection(int itemIndex);
  void ClearSelection();

  void OnSizeChanged() override;

  Vec2 ContentOffset() const override;

protected:
  void OnChildrenChanged() override;

private:
  Vec2 ItemSize();
  int Columns(Vec2 itemSize) const;
  Vec2 VirtualPosition(int index, Vec2 itemSize) const;
  float ContentExtent() const;
  void Arrange();
  void RefreshVirtual(bool renderAll);
  void SyncSelection();
  void OnItemClick(EventContext& ctx);
  void StopScrolling(bool notify);
  void FireScrollEnd();

  ItemRenderer renderer_;
  std::string defaultItem_;
  ListLayout layout_ = ListLayout::SingleColumn;
  float lineGap_ = 0, columnGap_ = 0;
  int lineItemCount_ = 0;
  std::map<std::string, std::vector<std::unique_ptr<GObject>>, std::less<>> pool_;
  int created_ = 0;
  bool virtual_ = false;
  int numItems_ = 0;
  std::map<int, GObject*> active_;  // virtual: item index -> object in view
  Vec2 itemSize_;
  float scrollPos_ = 0;
  bool arranging_ = false;
  SelectionMode selectionMode_ = SelectionMode::Single;
  std::set<int> selection_;
  // Dragging.
  bool dragging_ = false;
  float dragStart_ = 0, dragScrollStart_ = 0, lastDelta_ = 0, lastTouch_ = 0;
  int scrollKey_ = 0;  // tween target key for fling and animated scrolls
};

}  // namespace ui
