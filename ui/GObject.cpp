/*
 * Implements what all UI elements share: geometry, visibility, events, keyed text, drawing and hit
 * testing. A typical setter stores the value, lets the gear of that type record it and marks the
 * root dirty; many return early when nothing changes. Positions are converted by chaining
 * LocalTransform through the parents, and events climb the same parents in Bubble, which calls
 * Dispatch on each. Groups are a second chain beside the parents, consulted for visibility and
 * alpha.
 */
#include "ui/GObject.h"

#include <cassert>

#include "ui/GComponent.h"
#include "ui/GGroup.h"
#include "ui/GRoot.h"
#include "ui/RichText.h"
#include "ui/Gear.h"
#include "ui/TextResolver.h"

namespace ui {

const char* TypeName(ObjectType type) {
  switch (type) {
    case ObjectType::Object: return "Object";
    case ObjectType::Image: return "Image";
    case ObjectType::Graph: return "Graph";
    case ObjectType::Text: return "Text";
    case ObjectType::RichText: return "RichText";
    case ObjectType::Loader: return "Loader";
    case ObjectType::Component: return "Component";
    case ObjectType::Button: return "Button";
    case ObjectType::Label: return "Label";
    case ObjectType::ProgressBar: return "ProgressBar";
    case ObjectType::List: return "List";
    case ObjectType::Group: return "Group";
  }
  return "Object";
}

GObject::GObject(ObjectType type) : type_(type) {}

GObject::~GObject() = default;

bool GObject::IsComponent() const { return dynamic_cast<const GComponent*>(this) != nullptr; }

void GObject::MarkDirty() const {
  if (GRoot* root = GRoot::Current()) root->MarkDirty();
}

void GObject::RecordGear(GearType type) {
  if (gearLocked_) return;
  // Types without a gear are skipped, so setters can call this unconditionally once their field is
  // written.
  if (Gear* g = gears_[static_cast<std::size_t>(type)].get()) g->Record(*this);
}

void GObject::SetXY(float x, float y) {
  if (x == x_ && y == y_) return;
  // The shift is taken before the old position is overwritten, because a group passes it on to its
  // members.
  float dx = x - x_, dy = y - y_;
  x_ = x;
  y_ = y;
  if (type_ == ObjectType::Group) static_cast<GGroup*>(this)->MoveMembers(dx, dy);
  RecordGear(GearType::XY);
  MarkDirty();
}

void GObject::SetSize(float w, float h) {
  if (w < 0) w = 0;
  if (h < 0) h = 0;
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  RecordGear(GearType::Size);
  // Runs with the new size already in place, so overrides can lay out from Width() and Height().
  OnSizeChanged();
  MarkDirty();
}

void GObject::MakeFullScreen() {
  if (GRoot* root = GRoot::Current()) SetSize(root->Width(), root->Height());
}

void GObject::SetPivot(float px, float py, bool asAnchor) {
  pivotX_ = px;
  pivotY_ = py;
  pivotAsAnchor_ = asAnchor;
  MarkDirty();
}

void GObject::SetScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  MarkDirty();
}

void GObject::SetRotation(float degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  RecordGear(GearType::Look);
  MarkDirty();
}

void GObject::SetAlpha(float a) {
  if (a < 0) a = 0;
  if (a > 1) a = 1;
  if (alpha_ == a) return;
  alpha_ = a;
  RecordGear(GearType::Look);
  MarkDirty();
}

void GObject::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  MarkDirty();
}

void GObject::SetGearHidden(bool hidden) {
  if (gearHidden_ == hidden) return;
  gearHidden_ = hidden;
  MarkDirty();
}

// Group members are not children of the group, so a hidden group has to be found by walking group_
// outwards. Parents are not consulted.
bool GObject::IsVisible() const {
  if (!visible_ || gearHidden_) return false;
  for (const GGroup* g = group_; g; g = g->Group())
    if (!g->Visible() || g->gearHidden_) return false;
  return true;
}

void GObject::SetGray(bool g) {
  if (gray_ == g) return;
  gray_ = g;
  RecordGear(GearType::Look);
  MarkDirty();
}

void GObject::SetTouchable(bool t) {
  if (touchable_ == t) return;
  touchable_ = t;
  RecordGear(GearType::Look);
}

// The nearest object with a layer of 0 or more decides; a negative layer inherits. A child at -1
// under a parent at 2 gets 2, and with no layer set anywhere the result is 0.
int GObject::EffectiveLayer() const {
  for (const GObject* o = this; o; o = o->parent_)
    if (o->renderLayer_ >= 0) return o->renderLayer_;
  return 0;
}

void GObject::SetRenderLayer(int layer, bool recursive) {
  renderLayer_ = layer;
  if (recursive)
    if (auto* c = dynamic_cast<GComponent*>(this))
      for (int i = 0; i < c->NumChildren(); ++i) c->GetChildAt(i)->SetRenderLayer(layer, true);
  MarkDirty();
}

// Takes the object out of its parent and leaves the deletion to the root, so callers still running
// inside this object can finish. Without a root, self deletes it at the end of the block. An
// object without a parent is only marked, since its owner still holds it.
void GObject::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (parent_) {
    std::unique_ptr<GObject> self = parent_->RemoveChild(this);
    if (GRoot* root = GRoot::Current(); root && root != this)
      root->DeferDelete(std::move(self));
  }
}

// Read from right to left: move the pivot to the origin, scale, rotate, then move to the final
// place. With x 10, width 100, pivot 0.5 and scale 2, the left edge lands at (0 - 50) * 2 + 60 =
// -40; with the pivot as anchor, x is the pivot itself and the edge lands at -90.
engine::Affine GObject::LocalTransform() const {
  float pw = pivotX_ * width_, ph = pivotY_ * height_;
  float ox = pivotAsAnchor_ ? x_ : x_ + pw;
  float oy = pivotAsAnchor_ ? y_ : y_ + ph;
  engine::Affine xf = engine::Affine::Translate(ox, oy);
  if (rotation_ != 0) xf = xf.Multiply(engine::Affine::Rotate(rotation_));
  if (scaleX_ != 1 || scaleY_ != 1) xf = xf.Multiply(engine::Affine::Scale(scaleX_, scaleY_));
  if (pw != 0 || ph != 0) xf = xf.Multiply(engine::Affine::Translate(-pw, -ph));
  return xf;
}

engine::Affine GObject::RootTransform() const {
  engine::Affine xf = LocalTransform();
  for (const GComponent* p = parent_; p; p = p->parent_) {
    Vec2 off = p->ContentOffset();  // scrolling containers shift their children
    // The offset sits between parent and child, so a container's scroll moves its children but not
    // the container.
    xf = p->LocalTransform().Multiply(engine::Affine::Translate(off.x, off.y)).Multiply(xf);
  }
  return xf;
}

Vec2 GObject::LocalToRoot(Vec2 p) const {
  Vec2 out;
  RootTransform().Apply(p.x, p.y, out.x, out.y);
  return out;
}

Vec2 GObject::RootToLocal(Vec2 p) const {
  Vec2 out;
  RootTransform().Invert().Apply(p.x, p.y, out.x, out.y);
  return out;
}

Vec2 GObject::LocalToGlobal(Vec2 p) const {
  Vec2 r = LocalToRoot(p);
  GRoot* root = GRoot::Current();
  return root ? root->UIToPixels(r) : r;
}

Vec2 GObject::GlobalToLocal(Vec2 p) const {
  // Without a root, pixels and UI units are treated as the same, matching LocalToGlobal.
  GRoot* root = GRoot::Current();
  return RootToLocal(root ? root->PixelsToUI(p) : p);
}

int GObject::On(EventType type, EventListener listener) {
  // Ids rise and are not reused within an object, so a stale id cannot remove a later listener.
  int id = nextListenerId_++;
  listeners_.push_back({type, id, std::move(listener)});
  return id;
}

void GObject::Off(EventType type, int id) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
    if (it->type == type && it->id == id) {
      listeners_.erase(it);
      return;
    }
}

void GObject::ClearListeners(EventType type) {
  std::erase_if(listeners_, [type](const ListenerEntry& e) { return e.type == type; });
}

bool GObject::HasListeners(EventType type) const {
  for (const auto& e : listeners_)
    if (e.type == type) return true;
  return false;
}

void GObject::Dispatch(EventContext& ctx) {
  if (!HasListeners(ctx.type)) return;
  // Copies: a listener may add or remove listeners, or dispose this object.
  std::vector<EventListener> fns;
  for (const auto& e : listeners_)
    if (e.type == ctx.type) fns.push_back(e.fn);
  // Watches for this object being destroyed by a listener. After that no member may be touched;
  // the loop ends and only ctx, which belongs to the caller, is still written. Stopping the event
  // is not checked here, so the remaining listeners of this object still run.
  std::weak_ptr<void> life = life_;
  GObject* previous = ctx.sender;
  ctx.sender = this;
  for (auto& fn : fns) {
    fn(ctx);
    if (life.expired()) break;
  }
  // Restored so that a listener passing the same context to another object gets its own sender
  // back.
  ctx.sender = previous;
}

void GObject::Bubble(EventType type, EventContext& ctx) {
  ctx.type = type;
  if (!ctx.initiator) ctx.initiator = this;
  std::vector<std::pair<GObject*, std::weak_ptr<void>>> path;
  // The route is fixed before the first listener runs, so moving an object to another parent
  // midway does not change it. The weak pointers reveal ancestors destroyed on the way, and the
  // climb ends there.
  for (GObject* o = this; o; o = o->parent_) path.emplace_back(o, o->life_);
  for (auto& [obj, life] : path) {
    if (life.expired()) break;
    ctx.chain_.push_back(obj);
    obj->Dispatch(ctx);
    if (ctx.stopped_) break;
  }
}

void GObject::FireClick() {
  EventContext ctx;
  // There is no real touch, so the centre of the object stands in as the position.
  ctx.position = LocalToRoot({width_ / 2, height_ / 2});
  Bubble(EventType::Click, ctx);
}

void GObject::SetText(std::string_view text) {
  // Literal text drops the key, otherwise the next RefreshLanguage would replace it.
  textKey_.reset();
  textValues_.clear();
  OnSetText(text);
}

// Rebuilds the text from the stored key and values, which is why both are kept for a language
// change. An empty or unresolved key gives empty text.
void GObject::ApplyTextKey() {
  if (!textKey_) return;
  std::string text = textKey_->empty() ? std::string() : ResolveText(*textKey_).value_or(std::string());
  if (!textValues_.empty()) text = FormatText(text, textValues_);
  // A key marked for the larger variant keeps that look in every language.
  if (!text.empty() && textKey_->find(kLargeMarker) != std::string::npos && text.find(kLargeMarker) == std::string::npos)
    text += kLargeMarker;
  OnSetText(text);
}

void GObject::SetTextKey(std::string_view key) {
  textKey_ = std::string(key);
  textValues_.clear();
  ApplyTextKey();
}

void GObject::SetTextKeyFormat(std::string_view key, const std::vector<std::string>& values) {
  textKey_ = std::string(key);
  textValues_ = values;
  ApplyTextKey();
}

void GObject::RefreshLanguage() { ApplyTextKey(); }

GTweener& GObject::TweenMove(Vec2 to, float d) { return GRoot::Instance().Tweens().Move(*this, to, d); }
GTweener& GObject::TweenMoveX(float to, float d) { return GRoot::Instance().Tweens().MoveX(*this, to, d); }
GTweener& GObject::TweenMoveY(float to, float d) { return GRoot::Instance().Tweens().MoveY(*this, to, d); }
GTweener& GObject::TweenScale(Vec2 to, float d) { return GRoot::Instance().Tweens().Scale(*this, to, d); }
GTweener& GObject::TweenFade(float to, float d) { return GRoot::Instance().Tweens().Fade(*this, to, d); }
GTweener& GObject::TweenRotate(float to, float d) { return GRoot::Instance().Tweens().Rotate(*this, to, d); }
GTweener& GObject::TweenResize(Vec2 to, float d) { return GRoot::Instance().Tweens().Resize(*this, to, d); }
GTweener& GObject::Shake(float amplitude, float d) { return GRoot::Instance().Tweens().Shake(*this, amplitude, d); }

void GObject::SetGear(GearType type, std::unique_ptr<Gear> gear) {
  gears_[static_cast<std::size_t>(type)] = std::move(gear);
}

// The right and bottom edges are excluded, so two objects side by side do not both claim their
// common edge.
bool GObject::ContainsLocal(Vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }

void GObject::DrawTree(const DrawState& state, const engine::Affine& parentXf, float parentAlpha, bool parentGray) {
  if (!IsVisible()) return;
  float alpha = parentAlpha * alpha_;
  // Group alpha is multiplied in as well: 0.5 on the object and 0.5 on its group draw at 0.25.
  for (const GGroup* g = group_; g; g = g->Group()) alpha *= g->Alpha();
  if (alpha <= 0 || EffectiveLayer() != state.layer) return;
  engine::Affine world = parentXf.Multiply(LocalTransform());
  engine::DrawStyle style;
  style.alpha = alpha;
  style.gray = parentGray || gray_;
  DrawSelf(state, world, style);
}

void GObject::DrawSelf(const DrawState&, const engine::Affine&, const engine::DrawStyle&) {}

// Alpha plays no part, so a fully transparent object can still be hit.
GObject* GObject::HitTest(Vec2 local, int layer) {
  if (!IsVisible() || !touchable_) return nullptr;
  if (EffectiveLayer() != layer) return nullptr;
  return ContainsLocal(local) ? this : nullptr;
}

}  // namespace ui
