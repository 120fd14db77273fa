#include "ui/GComponent.h"

#include <algorithm>
#include <cassert>

#include "ui/Controller.h"
#include "ui/GGroup.h"
#include "ui/GRoot.h"
#include "ui/Gear.h"
#include "ui/Transition.h"

namespace ui {

GComponent::GComponent() : GObject(ObjectType::Component) {}
GComponent::GComponent(ObjectType type) : GObject(type) {}

GComponent::~GComponent() {
  // Transitions first: they reference children.
  transitions_.clear();
  for (auto& c : children_) c->parent_ = nullptr;
  children_.clear();
}

GObject* GComponent::AddChild(std::unique_ptr<GObject> child) {
  return AddChildAt(std::move(child), NumChildren());
}

GObject* GComponent::AddChildAt(std::unique_ptr<GObject> child, int index) {
  if (!child) return nullptr;
  assert(child->parent_ == nullptr && "AddChild: the object already has a parent (use Adopt)");
  index = std::clamp(index, 0, NumChildren());
  GObject* raw = child.get();
  raw->parent_ = this;
  raw->disposed_ = false;
  children_.insert(children_.begin() + index, std::move(child));
  OnChildrenChanged();
  MarkDirty();
  return raw;
}

GObject* GComponent::Adopt(GObject& child, int index) {
  if (child.parent_ == this) {
    SetChildIndex(&child, index < 0 ? NumChildren() - 1 : index);
    return &child;
  }
  std::unique_ptr<GObject> owned;
  if (child.parent_) owned = child.parent_->RemoveChild(&child);
  assert(owned && "Adopt: the object has no parent that owns it");
  return AddChildAt(std::move(owned), index < 0 ? NumChildren() : index);
}

std::unique_ptr<GObject> GComponent::RemoveChild(GObject* child) {
  return RemoveChildAt(GetChildIndex(child));
}

std::unique_ptr<GObject> GComponent::RemoveChildAt(int index) {
  if (index < 0 || index >= NumChildren()) return nullptr;
  auto it = children_.begin() + index;
  std::unique_ptr<GObject> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  out->group_ = nullptr;
  for (auto& gear : out->gears_)
    if (gear && gear->GetController() && gear->GetController()->Owner() == this) gear.reset();
  OnChildrenChanged();
  MarkDirty();
  return out;
}

void GComponent::RemoveChildren() {
  while (!children_.empty()) {
    std::unique_ptr<GObject> c = RemoveChildAt(NumChildren() - 1);
    if (GRoot* root = GRoot::Current(); root && root != this) root->DeferDelete(std::move(c));
  }
}

GObject* GComponent::GetChildAt(int index) const {
  if (index < 0 || index >= NumChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

GObject* GComponent::GetChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->Name() == name) return c.get();
  return nullptr;
}

int GComponent::GetChildIndex(const GObject* child) const {
  for (int i = 0; i < NumChildren(); ++i)
    if (children_[static_cast<std::size_t>(i)].get() == child) return i;
  return -1;
}

void GComponent::SetChildIndex(GObject* child, int index) {
  int from = GetChildIndex(child);
  if (from < 0) return;
  index = std::clamp(index, 0, NumChildren() - 1);
  if (from == index) return;
  std::unique_ptr<GObject> owned = std::move(children_[static_cast<std::size_t>(from)]);
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, std::move(owned));
  OnChildrenChanged();
  MarkDirty();
}

Controller* GComponent::AddController(std::unique_ptr<Controller> c) {
  c->SetOwner(this);
  controllers_.push_back(std::move(c));
  return controllers_.back().get();
}

Controller* GComponent::GetController(std::string_view name) const {
  for (const auto& c : controllers_)
    if (c->Name() == name) return c.get();
  return nullptr;
}

Transition* GComponent::AddTransition(std::unique_ptr<Transition> t) {
  transitions_.push_back(std::move(t));
  return transitions_.back().get();
}

Transition* GComponent::GetTransition(std::string_view name) const {
  for (const auto& t : transitions_)
    if (t->Name() == name) return t.get();
  return nullptr;
}

void GComponent::ApplyController(const Controller& c) {
  for (const auto& child : children_)
    for (std::size_t g = 0; g < kGearCount; ++g) {
      Gear* gear = child->gears_[g].get();
      if (gear && gear->GetController() == &c) gear->Apply(*child);
    }
}

void GComponent::ApplyAllControllers() {
  for (const auto& c : controllers_) ApplyController(*c);
}

void GComponent::RefreshLanguage() {
  GObject::RefreshLanguage();
  for (const auto& c : children_) c->RefreshLanguage();
}

void GComponent::DrawChildren(const DrawState& state, const engine::Affine& world, float alpha, bool gray) {
  Vec2 off = ContentOffset();
  engine::Affine inner = (off.x != 0 || off.y != 0) ? world.Multiply(engine::Affine::Translate(off.x, off.y)) : world;
  bool clip = clip_ && state.renderer;
  if (clip) {
    float x0, y0, x1, y1;
    world.Apply(0, 0, x0, y0);
    world.Apply(Width(), Height(), x1, y1);
    float s = state.viewScale;
    state.renderer->PushClip({std::min(x0, x1) * s, std::min(y0, y1) * s, std::abs(x1 - x0) * s, std::abs(y1 - y0) * s});
  }
  for (const auto& c : children_) c->DrawTree(state, inner, alpha, gray);
  if (clip) state.renderer->PopClip();
}

void GComponent::DrawTree(const DrawState& state, const engine::Affine& parentXf, float parentAlpha, bool parentGray) {
  if (!IsVisible()) return;
  float alpha = parentAlpha * Alpha();
  for (const GGroup* g = Group(); g; g = g->Group()) alpha *= g->Alpha();
  if (alpha <= 0) return;
  engine::Affine world = parentXf.Multiply(LocalTransform());
  bool gray = parentGray || Gray();
  if (EffectiveLayer() == state.layer) {
    engine::DrawStyle style;
    style.alpha = alpha;
    style.gray = gray;
    DrawSelf(state, world, style);
  }
  DrawChildren(state, world, alpha, gray);
}

GObject* GComponent::HitChildren(Vec2 local, int layer) {
  Vec2 off = ContentOffset();
  Vec2 inner{local.x - off.x, local.y - off.y};
  for (int i = NumChildren() - 1; i >= 0; --i) {
    GObject* c = children_[static_cast<std::size_t>(i)].get();
    Vec2 p;
    c->LocalTransform().Invert().Apply(inner.x, inner.y, p.x, p.y);
    if (GObject* hit = c->HitTest(p, layer)) return hit;
  }
  return nullptr;
}

GObject* GComponent::HitTest(Vec2 local, int layer) {
  if (!IsVisible() || !Touchable()) return nullptr;
  if (clip_ && !ContainsLocal(local)) return nullptr;
  if (GObject* hit = HitChildren(local, layer)) return hit;
  if (opaque_ && EffectiveLayer() == layer && ContainsLocal(local)) return this;
  return nullptr;
}

}  // namespace ui
