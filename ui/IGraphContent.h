// Content hosted in a graph (the effects layer puts particle effects here): updated every
// frame with the scaled delta while the graph is alive, drawn in the graph's space.
#pragma once
#include "engine/render/Renderer.h"

namespace ui {

class IGraphContent {
public:
  virtual ~IGraphContent() = default;
  virtual void Update(float dt) = 0;
  // world maps the graph's local space (0..width, 0..height) to UI root units.
  virtual void Draw(engine::Renderer& renderer, const engine::Affine& world, const engine::DrawStyle& style,
                    float width, float height) = 0;
};

}  // namespace ui
