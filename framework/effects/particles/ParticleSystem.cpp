/*
 * Steps and draws the particles and the trail of one effect. Update first ages, moves and removes
 * an emitter's live particles, then works out from its elapsed time how many new ones are due and
 * has Emit fill free slots of that emitter's pool. Live particles sit packed in the first count
 * slots; the trail is a ring read from its oldest point. Draw changes no state and derives size
 * and colour from age. Emitters start out idle, so Play has to come before Update for anything to
 * be emitted.
 */
#include "framework/effects/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace pl {
namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265f;
constexpr int kMaxCyclesPerStep = 1000;  // a looping emitter never spins forever on a long frame

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

engine::Color LerpColor(const engine::Color& a, const engine::Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Uniform scale of an affine (its area factor's square root).
float ScaleOf(const engine::Affine& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

}  // namespace

// The pools and the trail ring get their full size here. Emit and UpdateTrail only index into
// them, so maxParticles and maxPoints must not change afterwards.
ParticleSystem::ParticleSystem(EffectDef def, std::uint32_t seed) : def_(std::move(def)) {
  SetSeed(seed);
  emitters_.resize(def_.emitters.size());
  for (std::size_t i = 0; i < emitters_.size(); ++i)
    emitters_[i].particles.resize(static_cast<std::size_t>(def_.emitters[i].maxParticles));
  if (def_.trail.enabled) trail_.resize(static_cast<std::size_t>(def_.trail.maxPoints));
}

// The state must not be zero, because xorshift would then stay at zero; SetSeed swaps a zero seed
// for a constant.
float ParticleSystem::Random01() {
  // xorshift32: small, fast and the same everywhere.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, so the result runs from 0 to just below 1.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play() {
  for (auto& s : emitters_) {
    s.elapsed = 0;
    // Must restart together with elapsed: with an old total of 50 left here, the new play would
    // emit nothing by rate until more than 50 were due.
    s.emittedByRate = 0;
    s.first = true;
    s.emitting = true;
  }
  trailOn_ = def_.trail.enabled;
}

void ParticleSystem::Stop() {
  for (auto& s : emitters_) s.emitting = false;
}

void ParticleSystem::Clear() {
  for (auto& s : emitters_) s.count = 0;
  ClearTrail();
}

bool ParticleSystem::IsEmitting() const {
  return std::any_of(emitters_.begin(), emitters_.end(), [](const EmitterState& s) { return s.emitting; });
}

bool ParticleSystem::IsAlive() const { return IsEmitting() || ParticleCount() > 0 || trailCount_ > 0; }

int ParticleSystem::ParticleCount() const {
  int n = 0;
  for (const auto& s : emitters_) n += s.count;
  return n;
}

int ParticleSystem::ParticleCount(std::size_t emitter) const {
  return emitter < emitters_.size() ? emitters_[emitter].count : 0;
}

void ParticleSystem::Update(float dt, const engine::Affine& world) {
  if (dt < 0) dt = 0;
  for (std::size_t i = 0; i < emitters_.size(); ++i) UpdateEmitter(def_.emitters[i], emitters_[i], dt, world);
  if (def_.trail.enabled) UpdateTrail(dt, world);
}

void ParticleSystem::UpdateEmitter(const EmitterDef& d, EmitterState& s, float dt, const engine::Affine& world) {
  // Age and move the live particles first, so the ones born this frame start fresh.
  for (int i = 0; i < s.count;) {
    Particle& p = s.particles[i];
    p.age += dt;
    if (p.age >= p.life) {
      // The last live particle fills the gap, which keeps the live ones packed. The index stays
      // put so that the moved particle is aged in this step too.
      p = s.particles[--s.count];
      continue;
    }
    p.vx += p.gx * dt;
    p.vy += p.gy * dt;
    // With drag 2 a step of 0.1 s keeps 0.8 of the speed. At 0.6 s the formula gives -0.2, and the
    // clamp to 0 stops the particle instead of turning it round.
    float keep = std::max(0.0f, 1.0f - d.drag * dt);
    p.vx *= keep;
    p.vy *= keep;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    p.rotation += p.spin * dt;
    ++i;
  }
  if (!s.emitting) return;

  float a = s.first ? -1.0f : s.elapsed - d.delay;  // -1: a burst at time 0 fires on the first step
  s.first = false;
  s.elapsed += dt;
  float b = s.elapsed - d.delay;
  if (b < 0) return;
  // A one-shot emitter counts no further than its duration: rate 20 over 0.5 s comes to 10
  // particles, however far the last frame overshoots.
  float end = d.loop ? b : std::min(b, d.duration);

  // Continuous emission: the count due by the end of this step, less what was emitted.
  if (d.rate > 0 && end > 0) {
    // Counting from the start of the play keeps fractions from getting lost between frames. The
    // small addition absorbs rounding: rate 10 at 0.29999998 s gives 2.9999998 and still counts as
    // 3.
    auto due = static_cast<long long>(std::floor(static_cast<double>(d.rate) * end + 1e-4));
    if (due > s.emittedByRate) {
      Emit(d, s, static_cast<int>(std::min<long long>(due - s.emittedByRate, d.maxParticles)), world);
      // Takes the whole due count even when the pool was full, so particles that found no room are
      // not made up later.
      s.emittedByRate = due;
    }
  }
  // Bursts whose time falls in (a, b] of any cycle.
  if (!d.bursts.empty()) {
    // Only cycles touched by this step are searched. With duration 1 and a burst at 0.5, a step
    // from 1.4 to 1.6 looks at cycle 1 alone and fires at 1.5. The division needs a duration above
    // zero.
    int firstCycle = std::max(0, static_cast<int>(std::floor(std::max(a, 0.0f) / d.duration)));
    int lastCycle = d.loop ? static_cast<int>(std::floor(b / d.duration)) : 0;
    lastCycle = std::min(lastCycle, firstCycle + kMaxCyclesPerStep);
    for (int k = firstCycle; k <= lastCycle; ++k)
      for (const ParticleBurst& burst : d.bursts) {
        float t = static_cast<float>(k) * d.duration + burst.time;
        if (t > a && t <= b) Emit(d, s, burst.count, world);
      }
  }
  if (!d.loop && b >= d.duration) s.emitting = false;
}

// Fills up to n free slots and drops the rest once the pool is full. The order of the random draws
// decides what a seed produces, so moving or adding one changes existing effects.
void ParticleSystem::Emit(const EmitterDef& d, EmitterState& s, int n, const engine::Affine& world) {
  const bool inWorld = d.space == ParticleSpace::World;
  // World-space particles are drawn without the world transform, so its scale goes into their
  // sizes here: at scale 2 a start size of 10 is stored as 20.
  const float scale = inWorld ? ScaleOf(world) : 1.0f;
  for (int k = 0; k < n && s.count < d.maxParticles; ++k) {
    Particle& p = s.particles[s.count++];
    float lx = d.offsetX, ly = d.offsetY;
    if (d.shape == EmitShape::Circle) {
      float ang = Random01() * 360.0f * kDegToRad;
      // The square root spreads points evenly over the disc: a quarter of the draws land within
      // half the radius, which holds a quarter of the area. Without it they would crowd the
      // centre.
      float r = d.radius * std::sqrt(Random01());
      lx += std::cos(ang) * r;
      ly += std::sin(ang) * r;
    } else if (d.shape == EmitShape::Rect) {
      lx += (Random01() - 0.5f) * d.width;
      ly += (Random01() - 0.5f) * d.height;
    }
    // Half the spread falls on each side: angle -90 with spread 30 gives directions from -105 to
    // -75 degrees.
    float ang = (d.angle + (Random01() - 0.5f) * d.spread) * kDegToRad;
    float speed = RandomIn(d.speed);
    float vx = std::cos(ang) * speed, vy = std::sin(ang) * speed;
    p.gx = d.gravityX;
    p.gy = d.gravityY;
    if (inWorld) {
      world.Apply(lx, ly, p.x, p.y);
      // Directions go through the linear part only.
      p.vx = world.a * vx + world.c * vy;
      p.vy = world.b * vx + world.d * vy;
      p.gx = world.a * d.gravityX + world.c * d.gravityY;
      p.gy = world.b * d.gravityX + world.d * d.gravityY;
    } else {
      p.x = lx;
      p.y = ly;
      p.vx = vx;
      p.vy = vy;
    }
    p.age = 0;
    p.life = RandomIn(d.lifetime);
    p.size0 = RandomIn(d.startSize) * scale;
    p.size1 = RandomIn(d.endSize) * scale;
    p.rotation = RandomIn(d.rotation);
    p.spin = RandomIn(d.spin);
    std::size_t pick = d.startColors.size() > 1
                           ? std::min(d.startColors.size() - 1,
                                      static_cast<std::size_t>(Random01() * static_cast<float>(d.startColors.size())))
                           : 0;
    p.color0 = d.startColors.empty() ? engine::Color{} : d.startColors[pick];
    p.color1 = d.hasEndColor ? d.endColor : engine::Color{p.color0.r, p.color0.g, p.color0.b, 0};
  }
}

void ParticleSystem::UpdateTrail(float dt, const engine::Affine& world) {
  const TrailDef& t = def_.trail;
  const int cap = t.maxPoints;
  for (int i = 0; i < trailCount_; ++i) trail_[(trailHead_ + i) % cap].age += dt;
  // Points are added at age 0 and age together, so the oldest is at the head and the search can
  // stop at the first one still young enough.
  while (trailCount_ > 0 && trail_[trailHead_].age >= t.time) {
    trailHead_ = (trailHead_ + 1) % cap;
    --trailCount_;
  }
  if (!trailOn_) return;
  float x = 0, y = 0;
  world.Apply(0, 0, x, y);
  float scale = ScaleOf(world);
  if (trailCount_ > 0) {
    const TrailPoint& last = trail_[(trailHead_ + trailCount_ - 1) % cap];
    float dx = x - last.x, dy = y - last.y;
    // Both sides are squared to avoid a root. The local minDistance is scaled to root units: 2 at
    // scale 2 asks for a move of 4. Slow movement adds up, since the comparison is with the last
    // recorded point.
    if (dx * dx + dy * dy < (t.minDistance * scale) * (t.minDistance * scale)) return;
  }
  // A full ring gives up its oldest point: with cap 32 and head 31, head becomes 0 and the new
  // point goes into slot 31.
  if (trailCount_ == cap) {
    trailHead_ = (trailHead_ + 1) % cap;
    --trailCount_;
  }
  trail_[(trailHead_ + trailCount_) % cap] = {x, y, 0, scale};
  ++trailCount_;
}

void ParticleSystem::Draw(engine::Renderer& renderer, const engine::Affine& world,
                          const engine::DrawStyle& style) const {
  // Drawn before the emitters so that the particles come out on top of the trail.
  if (def_.trail.enabled) DrawTrail(renderer, style);
  for (std::size_t i = 0; i < emitters_.size(); ++i) DrawEmitter(renderer, def_.emitters[i], emitters_[i], world, style);
}

void ParticleSystem::DrawEmitter(engine::Renderer& r, const EmitterDef& d, const EmitterState& s,
                                 const engine::Affine& world, const engine::DrawStyle& style) const {
  if (s.count == 0) return;
  // World-space particles already hold root positions; applying world again would move them twice.
  const engine::Affine base = d.space == ParticleSpace::World ? engine::Affine{} : world;
  const engine::TextureId tex = d.texture.empty() ? 0 : r.LoadTexture(d.texture);
  engine::DrawStyle ps = style;
  ps.blend = d.blend;
  for (int i = 0; i < s.count; ++i) {
    const Particle& p = s.particles[i];
    float t = p.age / p.life;
    float size = Lerp(p.size0, p.size1, t);
    if (size <= 0) continue;
    engine::Color c = LerpColor(p.color0, p.color1, t);
    if (c.a <= 0) continue;
    float len = size * d.aspect;
    float rot = p.rotation;
    if (d.stretch > 0) {
      float sp = std::sqrt(p.vx * p.vx + p.vy * p.vy);
      // Size 10, aspect 1, speed 200 and stretch 0.05 give a length of 20. The quad then points
      // along its velocity, and its own rotation counts only while it stands still.
      len = size * d.aspect + sp * d.stretch;
      if (sp > 0) rot = std::atan2(p.vy, p.vx) * kRadToDeg;
    }
    engine::Affine xf = base.Multiply(engine::Affine::Translate(p.x, p.y));
    if (rot != 0) xf = xf.Multiply(engine::Affine::Rotate(rot));
    if (tex != 0) {
      ps.tint = c;
      r.DrawImage(tex, {}, {-len / 2, -size / 2, len, size}, xf, ps);
    } else {
      ps.tint = engine::Color{};
      if (len > size) r.FillRect({-len / 2, -size / 2, len, size}, c, xf, ps);
      else r.FillCircle(0, 0, size / 2, c, xf, ps);
    }
  }
}

void ParticleSystem::DrawTrail(engine::Renderer& r, const engine::DrawStyle& style) const {
  const TrailDef& t = def_.trail;
  if (trailCount_ < 2) return;
  const int cap = t.maxPoints;
  engine::DrawStyle ts = style;
  ts.blend = t.blend;
  for (int i = 0; i + 1 < trailCount_; ++i) {
    const TrailPoint& p0 = trail_[(trailHead_ + i) % cap];
    const TrailPoint& p1 = trail_[(trailHead_ + i + 1) % cap];
    // The head (youngest point) is at startWidth and startColor.
    float f = std::min(1.0f, p1.age / t.time);
    float w = Lerp(t.startWidth, t.endWidth, f) * p1.scale;
    if (w <= 0) continue;
    engine::Color c = LerpColor(t.startColor, t.endColor, f);
    float dx = p1.x - p0.x, dy = p1.y - p0.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // The quad starts at the older point, lies along the line to the younger one and is centred
    // across it.
    engine::Affine xf = engine::Affine::Translate(p0.x, p0.y).Multiply(
        engine::Affine::Rotate(std::atan2(dy, dx) * kRadToDeg));
    r.FillRect({0, -w / 2, len, w}, c, xf, ts);
  }
}

}  // namespace pl
