// The stand-in for an instantiated engine effect object: a plain UI component (moved,
// scaled, shown and hidden like any object) holding one graph that hosts the particle
// system of an effect definition. Pooled effects create one on their first play, keep it
// on the UI root and restart its particles on every play.
#pragma once
#include <memory>
#include <string>

#include "framework/effects/particles/ParticleContent.h"
#include "ui/GComponent.h"

namespace pl {

class EffectObject : public ui::GComponent {
public:
  // Null (and a logged line) when the definition is missing or bad: the effect then has
  // no visual.
  static std::unique_ptr<EffectObject> Load(const std::string& path);

  ParticleSystem& Particles() { return content_->System(); }
  // Restarts emission from the beginning (after clearing what is left of the last play).
  void Restart();
  // Shown and emitting, or hidden with its particles cleared.
  void SetActive(bool active);
  bool Active() const { return Visible(); }

private:
  EffectObject() = default;
  ParticleContent* content_ = nullptr;  // owned by the graph child
};

}  // namespace pl
