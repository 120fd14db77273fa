/*
 * Loads an effect visual lazily, places it for each play and returns the instance through a
 * delayed call on the root's tweens. Copies of release_ go into tween callbacks, and without a
 * root the release happens at once.
 */
#include "framework/effects/PooledParticleEffect.h"

#include "framework/pool/ObjectPool.h"
#include "ui/GRoot.h"

namespace pl {

PooledParticleEffect::PooledParticleEffect() : release_([this] { ObjectPool::Release(this); }) {}

EffectObject* PooledParticleEffect::EnsureVisual(const std::string& path) {
  // A live visual wins over path, so a reused instance keeps what it loaded before.
  if (EffectObject* v = visual_.Get()) return v;
  ui::GRoot* root = effects::Root();
  if (root == nullptr) return nullptr;
  // A failed load is not repeated under the same root.
  if (triedLoad_ && !triedRoot_.expired()) return nullptr;
  triedLoad_ = true;
  // The token expires with this root, which lets a new root try again.
  triedRoot_ = root->LifeToken();
  EffectObject* v = effects::CreateOnRoot(path);
  visual_.Set(v);
  return v;
}

EffectObject* PooledParticleEffect::PlayAt(const std::string& path, float x, float y, float sx, float sy) {
  EffectObject* v = EnsureVisual(path);
  if (v == nullptr) return nullptr;
  effects::PutOnRoot(*v);
  v->SetXY(x, y);
  v->SetScale(sx, sy);
  v->SetActive(true);
  return v;
}

void PooledParticleEffect::ReleaseAfter(float seconds) {
  ui::GRoot* root = effects::Root();
  if (root == nullptr) {
    release_();
    return;
  }
  root->Tweens().DelayedCall(seconds).OnComplete([release = release_](ui::GTweener&) { release(); });
}

}  // namespace pl
