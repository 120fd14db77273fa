// A container: owns its children (draw order = child order), its controllers and its
// transitions. Opaque components catch touches on their whole rectangle; others only
// where a child is hit. Components may clip their children to their rectangle.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "ui/GObject.h"

namespace ui {

class Controller;
class Transition;

class GComponent : public GObject {
public:
  GComponent();
  explicit GComponent(ObjectType type);
  ~GComponent() override;

  // Takes ownership; returns the child. A child already in another parent is moved here.
  GObject* AddChild(std::unique_ptr<GObject> child);
  GObject* AddChildAt(std::unique_ptr<GObject> child, int index);
  // Moves an object of this tree (a child elsewhere) under this component.
  GObject* Adopt(GObject& child, int index = -1);
  std::unique_ptr<GObject> RemoveChild(GObject* child);
  std::unique_ptr<GObject> RemoveChildAt(int index);
  void RemoveChildren();
  int NumChildren() const { return static_cast<int>(children_.size()); }
  GObject* GetChildAt(int index) const;
  GObject* GetChild(std::string_view name) const;
  template <typename T>
  T* GetChildAs(std::string_view name) const { return dynamic_cast<T*>(GetChild(name)); }
  int GetChildIndex(const GObject* child) const;
  void SetChildIndex(GObject* child, int index);
  void AddChildToFront(GObject* child) { SetChildIndex(child, NumChildren() - 1); }
  void SendToBack(GObject* child) { SetChildIndex(child, 0); }

  Controller* AddController(std::unique_ptr<Controller> c);
  Controller* GetController(std::string_view name) const;
  const std::vector<std::unique_ptr<Controller>>& Controllers() const { return controllers_; }
  Transition* AddTransition(std::unique_ptr<Transition> t);
  Transition* GetTransition(std::string_view name) const;
  const std::vector<std::unique_ptr<Transition>>& Transitions() const { return transitions_; }

  bool Opaque() const { return opaque_; }
  void SetOpaque(bool o) { opaque_ = o; }
  bool ClipChildren() const { return clip_; }
  void SetClipChildren(bool c) { clip_ = c; }

  // Gears of every child that follow `c` take their value for its page.
  void ApplyController(const Controller& c);
  void ApplyAllControllers();
  void RefreshLanguage() override;

  void DrawTree(const DrawState& state, const engine::Affine& parentXf, float parentAlpha, bool parentGray) override;
  GObject* HitTest(Vec2 local, int layer) override;

  // Offset applied to children (scrolling lists move their content this way).
  virtual Vec2 ContentOffset() const { return {}; }

protected:
  virtual void OnChildrenChanged() {}
  void DrawChildren(const DrawState& state, const engine::Affine& world, float alpha, bool gray);
  GObject* HitChildren(Vec2 local, int layer);

private:
  std::vector<std::unique_ptr<GObject>> children_;
  std::vector<std::unique_ptr<Controller>> controllers_;
  std::vector<std::unique_ptr<Transition>> transitions_;
  bool opaque_ = false;
  bool clip_ = false;
};

}  // namespace ui
