// A particle system hosted in a UI graph (ui::IGraphContent): the graph updates it every
// frame and draws it in the graph's space. World-space emitters and the trail need the
// graph's root transform while updating, so the content keeps a back link to its graph.
#pragma once
#include <memory>

#include "framework/effects/particles/ParticleSystem.h"
#include "ui/IGraphContent.h"

namespace ui {
class GGraph;
}

namespace pl {

class ParticleContent : public ui::IGraphContent {
public:
  explicit ParticleContent(EffectDef def, std::uint32_t seed = 1) : system_(std::move(def), seed) {}
  // Makes a content from a definition path and puts it into `graph`; answers the content
  // (owned by the graph).
  static ParticleContent* Attach(ui::GGraph& graph, const std::string& path, bool play = true);

  ParticleSystem& System() { return system_; }
  void SetAnchor(const ui::GGraph* anchor) { anchor_ = anchor; }

  void Update(float dt) override;
  void Draw(engine::Renderer& renderer, const engine::Affine& world, const engine::DrawStyle& style, float width,
            float height) override;

private:
  ParticleSystem system_;
  const ui::GGraph* anchor_ = nullptr;
};

}  // namespace pl
