// The particle runtime: emission by bursts and rate over the cycle, lifetimes, capacity,
// stop and clear, world and local space, the trail, seeded determinism, and no allocation
// per frame once running.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "framework/effects/particles/ParticleSystem.h"

namespace {
// Constant-initialised, so allocations made by static constructors before main already find a
// valid counter. It is atomic because operator new may run on several threads.
std::atomic<long> g_allocations{0};
}  // namespace

// Counts every allocation of this test program (the frame loop below must make none).
void* operator new(std::size_t size) {
  ++g_allocations;
  // malloc(0) may return null, which would look like a failure here, while operator new has to
  // return a real pointer even for size 0.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so delete has to hand it back with free.
void operator delete(void* p) noexcept { std::free(p); }
// The compiler may call the sized form instead, so it is replaced as well and ignores the size.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace pl {
namespace {

// EXPECT is used because the ASSERT macros return without a value, which a function returning
// EffectDef does not allow.
EffectDef Def(const char* json) {
  EffectDef d = ParseEffectDef(json, "test.json");
  EXPECT_FALSE(d.Empty()) << json;
  return d;
}

constexpr float kFrame = 1.0f / 60;
const engine::Affine kIdentity{};

void Advance(ParticleSystem& ps, float seconds, const engine::Affine& world = kIdentity) {
  // Rounds to the nearest whole frame. 0.25 s is 15 frames, but the float quotient may fall just
  // below 15, and plain truncation would then lose a frame.
  int frames = static_cast<int>(seconds / kFrame + 0.5f);
  for (int i = 0; i < frames; ++i) ps.Update(kFrame, world);
}

TEST(ParticleSystem, BurstsRateAndCycleEnd) {
  // The lifetime of 10 s outlasts the test, so no particle dies and each count is the total born
  // so far.
  ParticleSystem ps(Def(R"({"emitters": [
    {"duration": 1, "bursts": [{"time": 0, "count": 7}, {"time": 0.5, "count": 3}], "lifetime": 10, "maxParticles": 100},
    {"duration": 1, "rate": 10, "lifetime": 10, "maxParticles": 100}]})"));
  EXPECT_EQ(ps.ParticleCount(), 0);
  ps.Play();
  ps.Update(kFrame, kIdentity);
  EXPECT_EQ(ps.ParticleCount(0), 7) << "a burst at time 0 fires on the first frame";
  // The clock is now a little past 0.5 s, so the second burst has fired: 7 + 3 = 10.
  Advance(ps, 0.5f);
  EXPECT_EQ(ps.ParticleCount(0), 10);
  Advance(ps, 1.0f);
  EXPECT_EQ(ps.ParticleCount(0), 10) << "a cycle that does not loop bursts once";
  EXPECT_EQ(ps.ParticleCount(1), 10) << "rate 10 over a 1 s cycle";
  // Emission is over but the particles live on, so the two states must differ; an owner that
  // waited for IsEmitting alone would cut them off.
  EXPECT_FALSE(ps.IsEmitting());
  EXPECT_TRUE(ps.IsAlive());
}

TEST(ParticleSystem, LoopDelayLifetimeAndCapacity) {
  // Bursts come at 0.5, 0.75 and 1.0 s. At 0.45 s there is nothing, at 0.55 s the first pair, at
  // 0.8 s two pairs. At 0.9 s the first pair, which died at 0.85 s, is gone and the third is not
  // yet born.
  ParticleSystem ps(Def(R"({"emitters": [
    {"delay": 0.5, "duration": 0.25, "loop": true, "bursts": [{"time": 0, "count": 2}], "lifetime": 0.35,
     "maxParticles": 5}]})"));
  ps.Play();
  Advance(ps, 0.45f);
  EXPECT_EQ(ps.ParticleCount(), 0) << "nothing before the delay";
  Advance(ps, 0.1f);
  EXPECT_EQ(ps.ParticleCount(), 2);
  Advance(ps, 0.25f);
  EXPECT_EQ(ps.ParticleCount(), 4) << "the burst repeats every cycle; the first pair still lives";
  Advance(ps, 0.1f);
  EXPECT_EQ(ps.ParticleCount(), 2) << "the first pair died after its 0.35 s";
  // The burst asks for 50 but there is room for 5; the surplus is dropped and does not make the
  // store grow.
  ParticleSystem capped(Def(R"({"emitters": [{"duration": 1, "bursts": [{"time": 0, "count": 50}], "maxParticles": 5}]})"));
  capped.Play();
  capped.Update(kFrame, kIdentity);
  EXPECT_EQ(capped.ParticleCount(), 5);
}

TEST(ParticleSystem, StopLetsParticlesLiveClearRemovesThem) {
  ParticleSystem ps(Def(R"({"emitters": [{"duration": 1, "loop": true, "rate": 60, "lifetime": 0.5}]})"));
  ps.Play();
  // About 60 * 0.25 = 15 particles are born, and none has reached its 0.5 s lifetime yet.
  Advance(ps, 0.25f);
  int before = ps.ParticleCount();
  EXPECT_GT(before, 10);
  ps.Stop();
  Advance(ps, kFrame);
  EXPECT_LE(ps.ParticleCount(), before);
  EXPECT_GT(ps.ParticleCount(), 0);
  // Longer than the 0.5 s lifetime, so even a particle born just before Stop has died.
  Advance(ps, 0.6f);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
  ps.Play();
  Advance(ps, 0.2f);
  // Unlike Stop, Clear takes effect at once: the count is 0 without another Update.
  ps.Clear();
  EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST(ParticleSystem, MotionWithGravityAndDrag) {
  ParticleSystem ps(Def(R"({"emitters": [{"duration": 1, "bursts": [{"time": 0, "count": 1}], "lifetime": 5,
    "speed": 100, "angle": 0, "gravity": [0, 50]}]})"));
  ps.Play();
  ps.Update(kFrame, kIdentity);  // born at the origin, moving right
  Advance(ps, 1.0f);
  const Particle& p = ps.GetParticle(0, 0);
  // After one second x is 100 * 1 and vy is 50 * 1, while y is about 50 / 2 = 25. The tolerances
  // leave room for the extra frame and the step-by-step integration.
  EXPECT_NEAR(p.x, 100, 2);
  EXPECT_NEAR(p.vy, 50, 1);
  EXPECT_GT(p.y, 20);
}

TEST(ParticleSystem, WorldSpaceParticlesStayWhereTheyWereBorn) {
  const char* json = R"({"emitters": [{"space": "%s", "duration": 1, "bursts": [{"time": 0, "count": 1}],
    "lifetime": 5, "speed": 0, "startSize": 10}]})";
  char world[256], local[256];
  std::snprintf(world, sizeof world, json, "world");
  std::snprintf(local, sizeof local, json, "local");
  ParticleSystem inWorld(Def(world)), inLocal(Def(local));
  // Scale applies first, then the shift, so the origin lands at (300, 400) and a size of 10
  // becomes 40.
  engine::Affine at = engine::Affine::Translate(300, 400).Multiply(engine::Affine::Scale(4, 4));
  inWorld.Play();
  inLocal.Play();
  inWorld.Update(kFrame, at);
  inLocal.Update(kFrame, at);
  engine::Affine moved = engine::Affine::Translate(900, 100);
  // Only the world-space system gets a new transform after the birth; its particle has speed 0, so
  // a change of place could come only from that transform.
  Advance(inWorld, 0.5f, moved);
  const Particle& w = inWorld.GetParticle(0, 0);
  EXPECT_FLOAT_EQ(w.x, 300);
  EXPECT_FLOAT_EQ(w.y, 400);
  EXPECT_FLOAT_EQ(w.size0, 40) << "the effect's scale applies at birth";
  const Particle& l = inLocal.GetParticle(0, 0);
  EXPECT_FLOAT_EQ(l.x, 0) << "local particles are kept in the effect's own space";
  EXPECT_FLOAT_EQ(l.size0, 10);
}

TEST(ParticleSystem, TrailFollowsTheOriginAndFades) {
  ParticleSystem ps(Def(R"({"emitters": [], "trail": {"time": 0.2, "minDistance": 5, "maxPoints": 8}})"));
  ps.Play();
  // Each frame moves 10, above the minimum distance of 5, so each adds a point. In 0.2 s that
  // would be about 12 points, so the limit of 8 is what holds the count.
  for (int i = 0; i < 20; ++i) ps.Update(kFrame, engine::Affine::Translate(static_cast<float>(i) * 10, 0));
  EXPECT_EQ(ps.TrailPointCount(), 8) << "a full ring drops its oldest point";
  // 192 is just 2 from the last point at 190, so none is added. After five more frames the oldest
  // point is 12 frames old, which is the 0.2 s it may live.
  for (int i = 0; i < 5; ++i) ps.Update(kFrame, engine::Affine::Translate(192, 0));
  EXPECT_LT(ps.TrailPointCount(), 8) << "standing still adds no points while old ones expire";
  ps.SetTrailEmitting(false);
  // The jump to 500 would add a point if the trail were still emitting; 0.3 s also outlasts the
  // points that are left.
  Advance(ps, 0.3f, engine::Affine::Translate(500, 0));
  EXPECT_EQ(ps.TrailPointCount(), 0);
  // Play turns the trail back on after SetTrailEmitting(false), and the first update lays its
  // first point.
  ps.Play();
  ps.Update(kFrame, kIdentity);
  EXPECT_EQ(ps.TrailPointCount(), 1);
  ps.ClearTrail();
  EXPECT_EQ(ps.TrailPointCount(), 0);
}

TEST(ParticleSystem, SameSeedSameParticles) {
  const char* json = R"({"emitters": [{"duration": 1, "loop": true, "rate": 40, "bursts": [{"time": 0, "count": 10}],
    "lifetime": [0.2, 1], "speed": [10, 90], "spread": 360, "startSize": [2, 8], "shape": "circle", "radius": 20,
    "startColor": ["#ff0000", "#00ff00", "#0000ff"]}]})";
  // Ranges, a spread, a circle shape and a list of colours all draw random numbers, so two systems
  // agree only if they draw the same sequence in the same order.
  ParticleSystem a(Def(json), 42), b(Def(json), 42), c(Def(json), 43);
  for (auto* ps : {&a, &b, &c}) {
    ps->Play();
    Advance(*ps, 0.7f);
  }
  // The loop uses a's count to index b as well, so unequal counts must stop the test.
  ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
  bool differs = a.ParticleCount() != c.ParticleCount();
  for (int i = 0; i < a.ParticleCount(); ++i) {
    const Particle &pa = a.GetParticle(0, i), &pb = b.GetParticle(0, i);
    // Compared exactly, without a tolerance: the same seed and the same steps must give
    // bit-identical values.
    EXPECT_EQ(pa.x, pb.x);
    EXPECT_EQ(pa.y, pb.y);
    EXPECT_EQ(pa.life, pb.life);
    EXPECT_EQ(pa.color0.r, pb.color0.r);
    if (!differs && i < c.ParticleCount()) differs = pa.x != c.GetParticle(0, i).x;
  }
  EXPECT_TRUE(differs) << "another seed gives other particles";
}

TEST(ParticleSystem, NoAllocationPerFrameOnceRunning) {
  ParticleSystem ps(Def(R"({"trail": {"maxPoints": 16},
    "emitters": [{"duration": 0.5, "loop": true, "rate": 200, "bursts": [{"time": 0, "count": 30}],
    "lifetime": [0.1, 0.4], "speed": [10, 50], "spread": 360, "maxParticles": 64, "space": "world"}]})"));
  ps.Play();
  // Read after construction and Play, which may allocate their buffers; only the frames that
  // follow must not.
  long before = g_allocations.load();
  // 300 frames are 5 s, or ten cycles. The rate keeps about 50 particles alive and each burst adds
  // 30, more than the 64 allowed, so births, deaths, the full store and the full trail ring are
  // all covered.
  for (int i = 0; i < 300; ++i) ps.Update(kFrame, engine::Affine::Translate(static_cast<float>(i), 0));
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_GT(ps.ParticleCount(), 0);
}

}  // namespace
}  // namespace pl
