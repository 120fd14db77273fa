/*
 * Plays a pooled firework at a fixed world position and, on reset, parks and deactivates it.
 */
#include "framework/effects/Firework.h"

#include "framework/pool/ObjectPool.h"
#include "ui/GRoot.h"

namespace pl {

Vec2 Firework::WorldToRoot(Vec3 world) {
  ui::GRoot* root = effects::Root();
  // On a 720 x 1280 root, world (20, -64) becomes (380, 704); with no root the centre counts as
  // (0, 0).
  float cx = root ? root->Width() / 2 : 0, cy = root ? root->Height() / 2 : 0;
  return {cx + world.x, cy - world.y};
}

Firework* Firework::Play() {
  auto* fx = ObjectPool::Get<Firework>();
  Vec2 at = WorldToRoot(LocalPosition);
  fx->PlayAt(Resource, at.x, at.y, 1, 1);
  return fx;
}

void Firework::Reset() {
  if (EffectObject* v = Visual()) {
    Vec2 park = WorldToRoot(ParkPosition);
    v->SetXY(park.x, park.y);
    v->SetActive(false);
  }
}

}  // namespace pl
