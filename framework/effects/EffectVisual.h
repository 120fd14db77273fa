// Helpers shared by the pooled effects: a weak handle on a visual that lives in the UI tree
// (the tree owns it; the effect only uses it while it exists), and the creation of the
// visuals they show.
#pragma once
#include <memory>
#include <string>

#include "ui/GObject.h"

namespace ui {
class GComponent;
class GGraph;
class GRoot;
}  // namespace ui

namespace pl {

class EffectObject;
class ParticleContent;

template <typename T>
class VisualRef {
public:
  void Set(T* obj) {
    obj_ = obj;
    life_ = obj ? obj->LifeToken() : std::weak_ptr<void>();
  }
  T* Get() const { return life_.expired() ? nullptr : obj_; }
  explicit operator bool() const { return Get() != nullptr; }

private:
  T* obj_ = nullptr;
  std::weak_ptr<void> life_;
};

namespace effects {

// The current UI root, or nullptr (logged once per call site's caller).
ui::GRoot* Root();
// Puts `obj` (owned by the tree or not yet placed) at the top of the UI root's children.
void PutOnRoot(ui::GObject& obj);
// An effect object for a definition path, added to the UI root hidden, on the windows'
// render layer; nullptr when the definition is missing or bad.
EffectObject* CreateOnRoot(const std::string& path);
// A component of a package on the UI root (the package is added when needed); nullptr and a
// log line when it cannot be made.
ui::GComponent* CreateComponentOnRoot(const std::string& package, const std::string& component);
// The same without placing it anywhere.
std::unique_ptr<ui::GObject> CreateComponent(const std::string& package, const std::string& component);

// Hosts the effect of an effects-table entry in a window's graph (the coin sparkle of the
// star and free-coin windows); nullptr and a log line when the entry or its file is missing.
ParticleContent* AttachTableEffect(ui::GGraph* graph, const std::string& tableName);

}  // namespace effects
}  // namespace pl
