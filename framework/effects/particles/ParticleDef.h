// Effect definitions for our particle system: an effect is a list of emitters and an
// optional trail that follows the effect's origin. Definitions are JSON files under the
// asset root ("Effect/flareStar" -> "Effect/flareStar.json"), checked when they load: a bad
// file is one log line naming the file and the fault, and an empty effect.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace pl {

struct FloatRange {
  float min = 0;
  float max = 0;
};

struct ParticleBurst {
  float time = 0;  // seconds into the emitter's cycle
  int count = 0;
};

enum class EmitShape { Point, Circle, Rect };
enum class ParticleSpace { Local, World };

struct EmitterDef {
  std::string name;
  std::string texture;  // resource path of a png; empty = a soft round dot drawn as a circle
  engine::BlendMode blend = engine::BlendMode::Normal;
  ParticleSpace space = ParticleSpace::Local;
  int maxParticles = 64;
  float delay = 0;       // seconds before the first cycle
  float duration = 1;    // length of one emission cycle
  bool loop = false;
  float rate = 0;        // particles per second during a cycle
  std::vector<ParticleBurst> bursts;
  FloatRange lifetime{1, 1};
  FloatRange speed{0, 0};
  float angle = -90;     // degrees, clockwise from +x (screen y points down): -90 is up
  float spread = 0;      // full cone width in degrees, centred on angle
  float gravityX = 0, gravityY = 0;
  float drag = 0;        // fraction of the speed lost per second
  FloatRange startSize{10, 10};
  FloatRange endSize{0, 0};
  FloatRange rotation{0, 0};  // start angle, degrees
  FloatRange spin{0, 0};      // degrees per second
  std::vector<engine::Color> startColors{engine::Color{}};  // one picked per particle
  bool hasEndColor = false;
  engine::Color endColor{1, 1, 1, 0};  // without it a particle fades its start colour out
  float offsetX = 0, offsetY = 0;     // emitter origin inside the effect
  EmitShape shape = EmitShape::Point;
  float radius = 0;                    // circle
  float width = 0, height = 0;         // rect, centred on the origin
  float aspect = 1;   // quad length / thickness (rays, streaks)
  float stretch = 0;  // > 0: quads stretch along the velocity by speed * stretch (sparks)
};

struct TrailDef {
  bool enabled = false;
  float time = 0.3f;       // seconds a point lives
  float minDistance = 2;   // local units moved before a new point is recorded
  int maxPoints = 32;
  float startWidth = 8, endWidth = 0;
  engine::Color startColor{1, 1, 1, 1};
  engine::Color endColor{1, 1, 1, 0};
  engine::BlendMode blend = engine::BlendMode::Additive;
};

struct EffectDef {
  std::string source;  // the file it came from
  std::vector<EmitterDef> emitters;
  TrailDef trail;
  bool Empty() const { return emitters.empty() && !trail.enabled; }
};

// Parses definition text; on any fault logs "<label>: <fault>" and answers an empty effect.
EffectDef ParseEffectDef(std::string_view json, const std::string& label);
// Reads "<path>.json" through the engine's resources (or the UI root's asset folder when no
// engine runs) and parses it; a missing file is logged and answers an empty effect.
EffectDef LoadEffectDef(const std::string& path);

}  // namespace pl
