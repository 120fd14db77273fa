/*
 * Creates the visuals of effects and places them on the UI root. Ownership passes to the UI tree,
 * so callers get plain pointers and should hold them through a weak handle if the tree may drop
 * them. Without a root, the creation helpers that need one return null.
 */
#include "framework/effects/EffectVisual.h"

#include "engine/Log.h"
#include "framework/core/ScreenInfo.h"
#include "framework/effects/EffectObject.h"
#include "framework/tables/EffectTableMgr.h"
#include "ui/GGraph.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl::effects {

ui::GRoot* Root() { return ui::GRoot::Current(); }

void PutOnRoot(ui::GObject& obj) {
  ui::GRoot* root = Root();
  if (root == nullptr) return;
  // An object already on the root is only moved to the front; any other is adopted, which changes
  // its parent.
  if (obj.Parent() == root) root->AddChildToFront(&obj);
  else root->Adopt(obj);
}

EffectObject* CreateOnRoot(const std::string& path) {
  ui::GRoot* root = Root();
  if (root == nullptr) return nullptr;
  auto obj = EffectObject::Load(path);
  if (!obj) return nullptr;
  // It stays hidden until the caller places and activates it, so it does not flash at its initial
  // position.
  obj->SetVisible(false);
  // Drawn in the windows' pass: added in front of them, they show on top like any later child.
  obj->SetRenderLayer(ScreenInfo::WndLayer);
  return static_cast<EffectObject*>(root->AddChild(std::move(obj)));
}

std::unique_ptr<ui::GObject> CreateComponent(const std::string& package, const std::string& component) {
  ui::GRoot* root = Root();
  if (root == nullptr) {
    engine::Log::Error("effect " + component + ": no UI root");
    return nullptr;
  }
  auto& packages = root->Packages();
  if (!packages.IsLoaded(package)) packages.AddPackage("UI/" + package);
  auto obj = packages.CreateObject(package, component);
  // This check is what makes the cast to GComponent in CreateComponentOnRoot valid.
  if (obj && !obj->IsComponent()) {
    engine::Log::Error("effect " + package + "/" + component + ": not a component");
    return nullptr;
  }
  return obj;
}

ui::GComponent* CreateComponentOnRoot(const std::string& package, const std::string& component) {
  auto obj = CreateComponent(package, component);
  if (!obj) return nullptr;
  // Root is not null here, since CreateComponent yields an object only when there is one.
  return static_cast<ui::GComponent*>(Root()->AddChild(std::move(obj)));
}

ParticleContent* AttachTableEffect(ui::GGraph* graph, const std::string& tableName) {
  if (graph == nullptr) return nullptr;
  auto path = EffectTableMgr::Instance().LoadEffect(tableName);
  if (!path) {
    engine::Log::Error("没查到：" + tableName);
    return nullptr;
  }
  ParticleContent* content = ParticleContent::Attach(*graph, *path);
  // An empty definition means there is nothing to play, so the content is taken off the graph
  // again and its pointer is not returned.
  if (content->System().Def().Empty()) {
    graph->SetContent(nullptr);
    return nullptr;
  }
  return content;
}

}  // namespace pl::effects
