// Particle runtime cost per frame: updating the shipped firework (four emitters, up to 330
// particles) and the flare star with its trail, and drawing the firework offscreen.
#include <benchmark/benchmark.h>

#include "engine/Resources.h"
#include "engine/render/Renderer.h"
#include "framework/effects/particles/ParticleSystem.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace {

pl::EffectDef Load(const char* path) {
  // The root lives only for this call; the definition returned is used after it's gone.
  ui::GRoot root;
  root.Packages().SetAssetRoot(PAIRLINK_ASSET_DIR);
  return pl::LoadEffectDef(path);
}

void BM_UpdateFirework(benchmark::State& state) {
  pl::ParticleSystem ps(Load("effect/fire_work"), 7);
  ps.Play();
  engine::Affine world = engine::Affine::Translate(360, 640);
  // 120 steps of 1/60 s put the effect two seconds in before timing starts.
  for (int i = 0; i < 120; ++i) ps.Update(1.0f / 60, world);  // warm: bursts in flight
  for (auto _ : state) {
    ps.Update(1.0f / 60, world);
    benchmark::DoNotOptimize(ps.ParticleCount());
  }
  // Read once after the loop: the count at the last frame, not an average over the run.
  state.counters["particles"] = ps.ParticleCount();
}
BENCHMARK(BM_UpdateFirework);

void BM_UpdateFlareStarMoving(benchmark::State& state) {
  pl::ParticleSystem ps(Load("Effect/flareStar"), 7);
  ps.Play();
  float x = 0;
  for (auto _ : state) {
    // Steps 4 units a frame to 704, the first value past 700, then back to 0: 177 frames a cycle.
    x = x > 700 ? 0 : x + 4;
    ps.Update(1.0f / 60, engine::Affine::Translate(x, 300).Multiply(engine::Affine::Scale(4, 4)));
    benchmark::DoNotOptimize(ps.TrailPointCount());
  }
  state.counters["particles"] = ps.ParticleCount();
}
BENCHMARK(BM_UpdateFlareStarMoving);

void BM_DrawFireworkOffscreen(benchmark::State& state) {
  engine::Resources res(PAIRLINK_ASSET_DIR);
  auto renderer = engine::Renderer::CreateOffscreen(360, 640, res);
  pl::ParticleSystem ps(Load("effect/fire_work"), 7);
  ps.Play();
  engine::Affine world = engine::Affine::Translate(360, 640);
  for (int i = 0; i < 120; ++i) ps.Update(1.0f / 60, world);
  // Halves the drawing, so the effect at (360, 640) lands at (180, 320), the middle of the 360 x
  // 640 target.
  renderer->SetViewScale(0.5f);
  for (auto _ : state) {
    renderer->Begin({0, 0, 0, 1});
    // No Update runs in this loop, so each iteration draws the same particles.
    ps.Draw(*renderer, world, {});
    renderer->End();
  }
  state.counters["particles"] = ps.ParticleCount();
}
BENCHMARK(BM_DrawFireworkOffscreen);

}  // namespace

BENCHMARK_MAIN();
