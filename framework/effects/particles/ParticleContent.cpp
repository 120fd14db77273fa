#include "framework/effects/particles/ParticleContent.h"

#include "ui/GGraph.h"

namespace pl {

ParticleContent* ParticleContent::Attach(ui::GGraph& graph, const std::string& path, bool play) {
  auto content = std::make_unique<ParticleContent>(LoadEffectDef(path));
  ParticleContent* raw = content.get();
  raw->SetAnchor(&graph);
  if (play) raw->System().Play();
  graph.SetContent(std::move(content));
  return raw;
}

void ParticleContent::Update(float dt) {
  // The anchor is the graph that owns this content, so it outlives every call.
  system_.Update(dt, anchor_ ? anchor_->RootTransform() : engine::Affine{});
}

void ParticleContent::Draw(engine::Renderer& renderer, const engine::Affine& world, const engine::DrawStyle& style,
                           float, float) {
  system_.Draw(renderer, world, style);
}

}  // namespace pl
