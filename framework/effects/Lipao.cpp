/*
 * Plays a pooled firework at a point; the timed release runs even when no visual could be made.
 */
#include "framework/effects/Lipao.h"

#include "framework/pool/ObjectPool.h"

namespace pl {

Lipao* Lipao::Play(float x, float y, int scaleX, int scaleY) {
  auto* fx = ObjectPool::Get<Lipao>();
  fx->PlayAt(Resource, x, y, static_cast<float>(scaleX), static_cast<float>(scaleY));
  fx->ReleaseAfter(Life);
  return fx;
}

}  // namespace pl
