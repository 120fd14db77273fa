/*
 * Places, scrolls, recycles and selects the items of a list, in one of two modes. A plain list
 * keeps one child per item and positions them in Arrange; a virtual list keeps children only for
 * the index range in view, which RefreshVirtual derives from scrollPos_ and tracks in active_.
 * Drags, flings and animated scrolls all go through SetScrollPos, which clamps the position and
 * refreshes the virtual range. Selection is stored as item indices and copied onto buttons, so it
 * outlives the recycling of objects. arranging_ is raised around bulk child changes so that
 * OnChildrenChanged does not lay out after each one.
 */
#include "ui/GList.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "ui/GButton.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace ui {

GList::GList() : GComponent(ObjectType::List) {
  SetOpaque(true);
  SetClipChildren(true);
  On(EventType::TouchBegin, [this](EventContext& ctx) {
    // A press takes over from a running fling or animated scroll without announcing its end.
    StopScrolling(false);
    dragging_ = true;
    dragStart_ = lastTouch_ = ScrollsVertically() ? ctx.position.y : ctx.position.x;
    dragScrollStart_ = scrollPos_;
    lastDelta_ = 0;
  });
  On(EventType::TouchMove, [this](EventContext& ctx) {
    if (!dragging_) return;
    float p = ScrollsVertically() ? ctx.position.y : ctx.position.x;
    lastDelta_ = lastTouch_ - p;
    lastTouch_ = p;
    // Measured from the start of the drag, not summed move by move: a finger going from 100 to 70
    // scrolls 30 past dragScrollStart_. After pulling beyond an end, the finger must come back by
    // the excess before the list moves again.
    SetScrollPos(dragScrollStart_ + (dragStart_ - p));
  });
  On(EventType::TouchEnd, [this](EventContext&) {
    if (!dragging_) return;
    dragging_ = false;
    // The last move is taken as a sixtieth of a second, so 5 units give 300 units per second, and
    // a last move shorter than 1 unit starts no fling.
    float velocity = lastDelta_ * 60;  // units per second, from the last move
    if (std::fabs(velocity) < 60 || !GRoot::Current()) {
      if (dragScrollStart_ != scrollPos_) FireScrollEnd();
      return;
    }
    // Flings and animated scrolls share the address of scrollKey_ as target, so StopScrolling can
    // end either.
    GRoot::Current()->Tweens().Ticker().SetTarget(static_cast<const void*>(&scrollKey_)).SetLife(LifeToken())
        .OnUpdate([this, velocity](GTweener& t) mutable {
          // Speed falls by a factor of e^-4 per second whatever the frame rate: a fling at 300
          // drops to the limit of 20 after about 0.68 seconds. It also ends when the clamp in
          // SetScrollPos leaves the position unchanged, which happens at either end of the list.
          velocity *= std::exp(-4.0f * t.DeltaTime());
          float before = scrollPos_;
          SetScrollPos(scrollPos_ + velocity * t.DeltaTime());
          if (std::fabs(velocity) < 20 || before == scrollPos_) {
            t.Kill();
            FireScrollEnd();
          }
        });
  });
  On(EventType::Click, [this](EventContext& ctx) { OnItemClick(ctx); });
}

GList::~GList() {
  // The tween target is the address of a member, so tweens under it must go before the list does.
  if (GRoot* root = GRoot::Current()) root->Tweens().Kill(&scrollKey_);
}

void GList::SetLayout(ListLayout l) {
  layout_ = l;
  Arrange();
}

// Hands out the object of this url that was returned last, and creates one only when none is
// waiting. Only visibility is reset on reuse, so an item renderer has to set everything else that
// differs between items. The result is null when there is no root, no url or the creation fails.
std::unique_ptr<GObject> GList::GetFromPool(std::string_view url) {
  std::string key(url.empty() ? std::string_view(defaultItem_) : url);
  auto it = pool_.find(key);
  if (it != pool_.end() && !it->second.empty()) {
    std::unique_ptr<GObject> obj = std::move(it->second.back());
    it->second.pop_back();
    obj->SetVisible(true);
    return obj;
  }
  GRoot* root = GRoot::Current();
  if (!root || key.empty()) {
    engine::Log::Error("list \"" + Name() + "\": no item url");
    return nullptr;
  }
  std::unique_ptr<GObject> obj = root->Packages().CreateObjectFromURL(key);
  if (obj) ++created_;
  return obj;
}

void GList::ReturnToPool(std::unique_ptr<GObject> obj) {
  if (!obj) return;
  // Filed under the object's own url, so a later request finds it only by that same string.
  std::string key = obj->ResourceURL();
  pool_[key].push_back(std::move(obj));
}

GObject* GList::AddItemFromPool(std::string_view url) {
  std::unique_ptr<GObject> obj = GetFromPool(url);
  return obj ? AddChild(std::move(obj)) : nullptr;
}

void GList::RemoveChildToPool(GObject* child) {
  if (virtual_)
    for (auto it = active_.begin(); it != active_.end(); ++it)
      if (it->second == child) {
        // Without this, active_ would still map the index to an object that now sits in the pool.
        active_.erase(it);
        break;
      }
  ReturnToPool(RemoveChild(child));
}

void GList::RemoveChildrenToPool() {
  // Keeps the removals from laying out the shrinking list each time; Arrange runs once at the end.
  arranging_ = true;
  while (NumChildren() > 0) ReturnToPool(RemoveChildAt(NumChildren() - 1));
  active_.clear();
  arranging_ = false;
  Arrange();
}

int GList::NumItems() const { return virtual_ ? numItems_ : NumChildren(); }

void GList::SetNumItems(int n) {
  n = std::max(0, n);
  if (virtual_) {
    numItems_ = n;
    // Indices beyond the new count no longer name an item.
    std::erase_if(selection_, [n](int i) { return i >= n; });
    SetScrollPos(std::min(scrollPos_, MaxScrollPos()));
    // Items that stay in view are rendered again too, since their data may have changed along with
    // the count.
    RefreshVirtual(true);
    return;
  }
  arranging_ = true;
  while (NumChildren() > n) ReturnToPool(RemoveChildAt(NumChildren() - 1));
  // Stops at the first failed creation; the child count would otherwise never reach n and the loop
  // would not end.
  while (NumChildren() < n)
    if (!AddItemFromPool()) break;
  arranging_ = false;
  Arrange();
  if (renderer_)
    for (int i = 0; i < NumChildren(); ++i) renderer_(i, *GetChildAt(i));
  SyncSelection();
}

// Switching is one-way and empties the list, setting the count to 0, so it has to come before
// SetNumItems.
void GList::SetVirtual() {
  if (virtual_) return;
  RemoveChildrenToPool();
  virtual_ = true;
  numItems_ = 0;
}

// Measures one default item and keeps the result, so a virtual list treats all its items as
// equally large. The sample goes to the pool for reuse. A failed creation is not remembered, and
// the next call tries again.
Vec2 GList::ItemSize() {
  if (itemSize_.x > 0 || itemSize_.y > 0) return itemSize_;
  std::unique_ptr<GObject> sample = GetFromPool();
  if (!sample) return {0, 0};
  itemSize_ = sample->Size();
  ReturnToPool(std::move(sample));
  return itemSize_;
}

int GList::Columns(Vec2 s) const {
  if (layout_ != ListLayout::FlowHorizontal) return 1;
  if (lineItemCount_ > 0) return lineItemCount_;
  if (s.x + columnGap_ <= 0) return 1;
  // A row of n items has only n - 1 gaps, hence the gap added to the width as well: width 320,
  // items of 100 and a gap of 10 give 330 / 110 = 3 columns. The minimum of 1 keeps
  // VirtualPosition from dividing by zero.
  return std::max(1, static_cast<int>(std::floor((Width() + columnGap_) / (s.x + columnGap_))));
}

Vec2 GList::VirtualPosition(int index, Vec2 s) const {
  switch (layout_) {
    case ListLayout::SingleColumn: return {0, static_cast<float>(index) * (s.y + lineGap_)};
    case ListLayout::SingleRow: return {static_cast<float>(index) * (s.x + columnGap_), 0};
    case ListLayout::FlowHorizontal: {
      int cols = Columns(s);
      // With 3 columns, index 7 lands in column 1 of row 2, both counted from 0.
      return {static_cast<float>(index % cols) * (s.x + columnGap_), static_cast<float>(index / cols) * (s.y + lineGap_)};
    }
  }
  return {};
}

// A virtual list has no children for most of its content, so the extent is computed from the
// position of the last index; a plain list takes the farthest edge of its children.
float GList::ContentExtent() const {
  if (virtual_) {
    if (numItems_ == 0) return 0;
    Vec2 last = VirtualPosition(numItems_ - 1, itemSize_);
    return ScrollsVertically() ? last.y + itemSize_.y : last.x + itemSize_.x;
  }
  float extent = 0;
  for (int i = 0; i < NumChildren(); ++i) {
    const GObject* c = GetChildAt(i);
    extent = std::max(extent, ScrollsVertically() ? c->Y() + c->Height() : c->X() + c->Width());
  }
  return extent;
}

float GList::MaxScrollPos() const {
  float view = ScrollsVertically() ? Height() : Width();
  // Never negative: content shorter than the view does not scroll, and the clamps against this
  // value keep their bounds in order.
  return std::max(0.0f, ContentExtent() - view);
}

// Scrolling leaves the children's own coordinates alone; RootTransform adds this offset on the way
// up.
Vec2 GList::ContentOffset() const { return ScrollsVertically() ? Vec2{0, -scrollPos_} : Vec2{-scrollPos_, 0}; }

void GList::SetScrollPos(float pos) {
  pos = std::clamp(pos, 0.0f, MaxScrollPos());
  if (pos == scrollPos_) return;
  scrollPos_ = pos;
  MarkDirty();
  if (virtual_) RefreshVirtual(false);
}

void GList::OnChildrenChanged() {
  if (!arranging_ && !virtual_) Arrange();
}

void GList::OnSizeChanged() {
  if (virtual_) RefreshVirtual(false);
  else Arrange();
}

void GList::Arrange() {
  if (virtual_ || arranging_) return;
  arranging_ = true;
  float x = 0, y = 0, lineH = 0;
  int inLine = 0;
  for (int i = 0; i < NumChildren(); ++i) {
    GObject* c = GetChildAt(i);
    switch (layout_) {
      case ListLayout::SingleColumn:
        c->SetXY(0, y);
        y += c->Height() + lineGap_;
        break;
      case ListLayout::SingleRow:
        c->SetXY(x, 0);
        x += c->Width() + columnGap_;
        break;
      case ListLayout::FlowHorizontal: {
        // A fixed count wraps by number, otherwise an item wraps when it would cross the right
        // edge. The inLine test keeps an item wider than the list from leaving an empty line above
        // it.
        bool full = lineItemCount_ > 0 ? inLine >= lineItemCount_ : (inLine > 0 && x + c->Width() > Width());
        if (full) {
          x = 0;
          y += lineH + lineGap_;
          lineH = 0;
          inLine = 0;
        }
        c->SetXY(x, y);
        x += c->Width() + columnGap_;
        // The tallest item of a line decides where the next line starts.
        lineH = std::max(lineH, c->Height());
        ++inLine;
        break;
      }
    }
  }
  arranging_ = false;
  // The content may have become shorter than the old position allows.
  if (scrollPos_ > MaxScrollPos()) scrollPos_ = MaxScrollPos();
}

// Brings the children in line with the range in view. With a step of 50, a view of 200 and
// scrollPos_ 120, the lines are 2 to 6: items 2 to 6 in one column, or 6 to 20 in three. Lines
// partly in view count whole.
void GList::RefreshVirtual(bool renderAll) {
  if (!virtual_) return;
  Vec2 s = ItemSize();
  float step = ScrollsVertically() ? s.y + lineGap_ : s.x + columnGap_;
  // An empty range, kept when there are no items or no usable size; the loop below then returns
  // every active object to the pool.
  int first = 0, last = -1;
  if (numItems_ > 0 && step > 0) {
    int perLine = Columns(s);
    float view = ScrollsVertically() ? Height() : Width();
    int firstLine = static_cast<int>(std::floor(scrollPos_ / step));
    int lastLine = static_cast<int>(std::floor((scrollPos_ + view) / step));
    first = std::max(0, firstLine * perLine);
    last = std::min(numItems_ - 1, (lastLine + 1) * perLine - 1);
  }
  arranging_ = true;
  // Objects leaving the view are pooled before new ones are requested, so the same objects can
  // serve the indices coming in.
  for (auto it = active_.begin(); it != active_.end();) {
    if (it->first < first || it->first > last) {
      ReturnToPool(RemoveChild(it->second));
      it = active_.erase(it);
    } else {
      ++it;
    }
  }
  for (int i = first; i <= last; ++i) {
    auto found = active_.find(i);
    GObject* obj = found == active_.end() ? nullptr : found->second;
    bool fresh = obj == nullptr;
    if (fresh) {
      std::unique_ptr<GObject> made = GetFromPool();
      if (!made) break;
      obj = AddChild(std::move(made));
      active_[i] = obj;
    }
    Vec2 p = VirtualPosition(i, s);
    obj->SetXY(p.x, p.y);
    // A recycled button still shows the state of its former index. This runs before the renderer,
    // which may therefore override it.
    if (auto* b = dynamic_cast<GButton*>(obj)) b->SetSelected(selection_.count(i) > 0);
    // An item that merely stays in view while scrolling is moved but not rendered again.
    if ((fresh || renderAll) && renderer_) renderer_(i, *obj);
  }
  arranging_ = false;
  MarkDirty();
}

int GList::ChildIndexToItemIndex(int childIndex) const {
  if (!virtual_) return childIndex >= 0 && childIndex < NumChildren() ? childIndex : -1;
  // Children of a virtual list need not stand in item order, so the index is looked up by object.
  const GObject* c = GetChildAt(childIndex);
  for (const auto& [index, obj] : active_)
    if (obj == c) return index;
  return -1;
}

int GList::ItemIndexToChildIndex(int itemIndex) const {
  if (!virtual_) return itemIndex >= 0 && itemIndex < NumChildren() ? itemIndex : -1;
  auto it = active_.find(itemIndex);
  return it == active_.end() ? -1 : GetChildIndex(it->second);
}

GObject* GList::ItemAt(int itemIndex) const { return GetChildAt(ItemIndexToChildIndex(itemIndex)); }

void GList::ScrollToView(int itemIndex, bool animated) {
  if (itemIndex < 0 || itemIndex >= NumItems()) return;
  float start, size;
  if (virtual_) {
    Vec2 s = ItemSize();
    Vec2 p = VirtualPosition(itemIndex, s);
    start = ScrollsVertically() ? p.y : p.x;
    size = ScrollsVertically() ? s.y : s.x;
  } else {
    const GObject* c = GetChildAt(itemIndex);
    start = ScrollsVertically() ? c->Y() : c->X();
    size = ScrollsVertically() ? c->Height() : c->Width();
  }
  float view = ScrollsVertically() ? Height() : Width();
  float target = scrollPos_;
  // An item already whole in view leaves the target as it is. With a view of 200 at position 0, an
  // item at 300 of size 50 gives 300 + 50 - 200 = 150, its end flush with the view's end.
  if (start < scrollPos_) target = start;
  else if (start + size > scrollPos_ + view) target = start + size - view;
  target = std::clamp(target, 0.0f, MaxScrollPos());
  // A scroll still running would keep overwriting the new position.
  StopScrolling(false);
  if (!animated || !GRoot::Current()) {
    SetScrollPos(target);
    return;
  }
  GRoot::Current()->Tweens().To(scrollPos_, target, 0.3f).SetEase(EaseType::CubicOut)
      .SetTarget(static_cast<const void*>(&scrollKey_)).SetLife(LifeToken())
      .OnUpdate([this](GTweener& t) { SetScrollPos(t.Value()); })
      .OnComplete([this](GTweener&) { FireScrollEnd(); });
}

int GList::GetFirstChildInView() const {
  if (virtual_) {
    // active_ is ordered by item index, so the first match is the lowest. An item that ends
    // exactly at scrollPos_ counts as out of view.
    for (const auto& [index, obj] : active_) {
      float end = ScrollsVertically() ? obj->Y() + obj->Height() : obj->X() + obj->Width();
      if (end > scrollPos_) return index;
    }
    return -1;
  }
  for (int i = 0; i < NumChildren(); ++i) {
    const GObject* c = GetChildAt(i);
    float end = ScrollsVertically() ? c->Y() + c->Height() : c->X() + c->Width();
    if (end > scrollPos_) return i;
  }
  return -1;
}

bool GList::IsScrolling() const {
  GRoot* root = GRoot::Current();
  return dragging_ || (root && root->Tweens().IsTweening(&scrollKey_));
}

void GList::StopScrolling(bool notify) {
  GRoot* root = GRoot::Current();
  // Read before Kill, after which the key has no tween left to ask about.
  bool was = root && root->Tweens().IsTweening(&scrollKey_);
  if (root) root->Tweens().Kill(&scrollKey_);
  if (was && notify) FireScrollEnd();
}

void GList::FireScrollEnd() {
  EventContext ctx;
  ctx.type = EventType::ScrollEnd;
  ctx.initiator = this;
  Dispatch(ctx);
}

void GList::SyncSelection() {
  for (int i = 0; i < NumChildren(); ++i) {
    int index = ChildIndexToItemIndex(i);
    // Buttons in Common mode hold no selection here and are left as they are.
    if (auto* b = dynamic_cast<GButton*>(GetChildAt(i)); b && index >= 0 && b->Mode() != ButtonMode::Common)
      b->SetSelected(selection_.count(index) > 0);
  }
}

void GList::AddSelection(int itemIndex, bool scrollToView) {
  if (selectionMode_ == SelectionMode::None || itemIndex < 0 || itemIndex >= NumItems()) return;
  // Keeps the set at one index at most in Single mode.
  if (selectionMode_ == SelectionMode::Single) selection_.clear();
  selection_.insert(itemIndex);
  SyncSelection();
  if (scrollToView) ScrollToView(itemIndex);
}

void GList::RemoveSelection(int itemIndex) {
  selection_.erase(itemIndex);
  SyncSelection();
}

void GList::ClearSelection() {
  selection_.clear();
  SyncSelection();
}

void GList::OnItemClick(EventContext& ctx) {
  // The event may start deep inside an item, so climb to the direct child of this list. A click on
  // the list's own background runs out of parents and is ignored.
  GObject* item = ctx.initiator;
  while (item && item->Parent() != this) item = item->Parent();
  if (!item) return;
  int index = ChildIndexToItemIndex(GetChildIndex(item));
  if (index < 0) return;
  if (selectionMode_ == SelectionMode::Single) {
    selection_.clear();
    selection_.insert(index);
  } else if (selectionMode_ == SelectionMode::Multiple) {
    // erase returns how many it removed, so a click toggles: 0 means the index was not selected
    // and is added.
    if (!selection_.erase(index)) selection_.insert(index);
  }
  if (selectionMode_ != SelectionMode::None) SyncSelection();
  EventContext click;
  click.type = EventType::ClickItem;
  click.initiator = item;
  click.item = item;
  click.position = ctx.position;
  // Sent after the selection is updated, so listeners already read the new one.
  Dispatch(click);
}

}  // namespace ui
