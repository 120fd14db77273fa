/*
 * Takes a star from the pool, flies it between two points with y negated at both ends, and returns
 * the instance when the move tween completes.
 */
#include "framework/effects/FlareStar.h"

#include "framework/pool/ObjectPool.h"
#include "ui/GRoot.h"

namespace pl {

FlareStar* FlareStar::Play(float x1, float y1, float x2, float y2) {
  auto* fx = ObjectPool::Get<FlareStar>();
  fx->Start(x1, y1, x2, y2);
  return fx;
}

void FlareStar::Start(float x1, float y1, float x2, float y2) {
  EffectObject* v = PlayAt(Resource, x1, -y1, Scale, Scale);
  // No visual means no tween to complete, so a delayed call does the return.
  if (v == nullptr) {
    ReleaseAfter(Seconds);
    return;
  }
  v->TweenMove({x2, -y2}, Seconds).SetEase(ui::EaseType::SineOut).OnComplete([release = release_](ui::GTweener&) {
    release();
  });
}

void FlareStar::Reset() {
  if (EffectObject* v = Visual()) {
    ParticleSystem& ps = v->Particles();
    ps.ClearTrail();
    ps.SetTrailEmitting(false);
    ps.Stop();
  }
}

}  // namespace pl
