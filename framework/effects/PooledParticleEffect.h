// Common part of the pooled particle effects (FlareStar, Lipao, Firework, Victory_Left,
// Victory_Right): the effect object is loaded at the first play of a pooled instance and
// kept (on the UI root) for every later play; the release callback is made once.
#pragma once
#include <functional>
#include <string>

#include "framework/effects/EffectObject.h"
#include "framework/effects/EffectVisual.h"
#include "framework/pool/IPoolable.h"

namespace pl {

class PooledParticleEffect : public IPoolable {
public:
  // The visual, or nullptr when the instance has none (a missing resource).
  EffectObject* Visual() const { return visual_.Get(); }

protected:
  PooledParticleEffect();
  // Loads the visual on first use (and again if the tree that held it is gone). A missing
  // resource is tried once per instance, so it logs once and not on every play.
  EffectObject* EnsureVisual(const std::string& path);
  // Places it on the UI root at (x, y) with scale (sx, sy), shown and restarted.
  EffectObject* PlayAt(const std::string& path, float x, float y, float sx, float sy);
  // Gives the instance back to the pool after `seconds` (a delayed call of the UI tweens).
  void ReleaseAfter(float seconds);

  std::function<void()> release_;

private:
  VisualRef<EffectObject> visual_;
  bool triedLoad_ = false;
  std::weak_ptr<void> triedRoot_;  // the root a failed load was tried under
};

}  // namespace pl
