/*
 * Wraps a particle definition in a non-touchable component that can be pooled, shown and
 * restarted. Load builds the chain of object, graph and content; the other methods drive its
 * particle system.
 */
#include "framework/effects/EffectObject.h"

#include "ui/GGraph.h"

namespace pl {

std::unique_ptr<EffectObject> EffectObject::Load(const std::string& path) {
  EffectDef def = LoadEffectDef(path);
  if (def.Empty()) return nullptr;
  std::unique_ptr<EffectObject> obj(new EffectObject());
  obj->SetName(path);
  obj->SetTouchable(false);
  auto graph = std::make_unique<ui::GGraph>();
  graph->SetTouchable(false);
  auto content = std::make_unique<ParticleContent>(std::move(def));
  content->SetAnchor(graph.get());
  // The raw pointer is kept before ownership moves into the graph.
  obj->content_ = content.get();
  graph->SetContent(std::move(content));
  obj->AddChild(std::move(graph));
  return obj;
}

void EffectObject::Restart() {
  content_->System().Clear();
  content_->System().Play();
}

void EffectObject::SetActive(bool active) {
  SetVisible(active);
  if (active) {
    Restart();
  } else {
    // Emission stops as well as clearing, so a hidden effect holds no particles.
    content_->System().Stop();
    content_->System().Clear();
  }
}

}  // namespace pl
