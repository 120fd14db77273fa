// Runtime of one effect definition: each emitter owns a fixed array of particles sized by
// its maxParticles (nothing is allocated per frame), emits by rate and bursts over its
// cycle, moves its particles with gravity and drag, and draws them as textured or round
// quads, optionally additive. The trail records the effect's origin in root space and is
// drawn as a fading ribbon of quads. Random draws come from the system's own seeded
// generator, so the same seed and frame times give the same particles.
//   ParticleSystem ps(LoadEffectDef("Effect/Bom"));
//   ps.Play();  each frame: ps.Update(dt, world); ps.Draw(renderer, world, style);
#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "framework/effects/particles/ParticleDef.h"

namespace pl {

struct Particle {
  float x = 0, y = 0, vx = 0, vy = 0;
  float gx = 0, gy = 0;  // gravity in the particle's space
  float age = 0, life = 1;
  float size0 = 0, size1 = 0;
  float rotation = 0, spin = 0;
  engine::Color color0, color1;
};

class ParticleSystem {
public:
  explicit ParticleSystem(EffectDef def = {}, std::uint32_t seed = 1);

  const EffectDef& Def() const { return def_; }
  void SetSeed(std::uint32_t seed) { rng_ = seed == 0 ? 0x9E3779B9u : seed; }
  // Starts every emitter's cycle from its beginning and turns the trail on; live particles stay.
  void Play();
  // Ends emission; live particles run out their lives.
  void Stop();
  // Removes every particle and the trail's points.
  void Clear();
  void SetTrailEmitting(bool on) { trailOn_ = on; }
  void ClearTrail() { trailCount_ = 0; trailHead_ = 0; }

  bool IsEmitting() const;
  // Emitting, or particles (or trail points) still showing.
  bool IsAlive() const;
  int ParticleCount() const;
  int ParticleCount(std::size_t emitter) const;
  const Particle& GetParticle(std::size_t emitter, int index) const { return emitters_[emitter].particles[index]; }
  int TrailPointCount() const { return trailCount_; }

  // world maps the effect's local space to UI root units (world-space particles and the
  // trail are kept in root units).
  void Update(float dt, const engine::Affine& world);
  void Draw(engine::Renderer& renderer, const engine::Affine& world, const engine::DrawStyle& style) const;

private:
  struct EmitterState {
    std::vector<Particle> particles;  // capacity maxParticles, reserved once
    int count = 0;
    float elapsed = 0;
    long long emittedByRate = 0;  // of this play, so rounding never loses a particle
    bool first = true;
    bool emitting = false;
  };
  struct TrailPoint {
    float x = 0, y = 0, age = 0, scale = 1;
  };

  float Random01();
  float RandomIn(FloatRange r) { return r.min + (r.max - r.min) * Random01(); }
  void Emit(const EmitterDef& d, EmitterState& s, int n, const engine::Affine& world);
  void UpdateEmitter(const EmitterDef& d, EmitterState& s, float dt, const engine::Affine& world);
  void UpdateTrail(float dt, const engine::Affine& world);
  void DrawEmitter(engine::Renderer& r, const EmitterDef& d, const EmitterState& s, const engine::Affine& world,
                   const engine::DrawStyle& style) const;
  void DrawTrail(engine::Renderer& r, const engine::DrawStyle& style) const;

  EffectDef def_;
  std::vector<EmitterState> emitters_;
  std::vector<TrailPoint> trail_;  // ring of maxPoints
  int trailHead_ = 0;              // index of the oldest point
  int trailCount_ = 0;
  bool trailOn_ = false;
  std::uint32_t rng_ = 1;
};

}  // namespace pl
