/*
 * Turns JSON text into an EffectDef, checking it strictly. LoadEffectDef fetches the text,
 * ParseEffectDef checks the top level, and ReadEmitter and ReadTrail pull the fields through one
 * shared Reader. Reader keeps the first fault, and later reads hand back fallbacks, so the field
 * code can run straight on without testing each result. Whatever the fault, one error is logged
 * and the caller gets a definition holding just its source name, never a half-read one.
 */
#include "framework/effects/particles/ParticleDef.h"

#include <cmath>
#include <initializer_list>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Log.h"
#include "ui/GRoot.h"
#include "ui/Package.h"

namespace pl {
namespace {

using nlohmann::json;

constexpr int kMaxParticlesLimit = 4096;
constexpr int kMaxTrailPoints = 256;

// Collects the first fault; every read after it is a no-op.
class Reader {
public:
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  void Fail(const std::string& where, const std::string& what) {
    if (Ok()) error_ = where + ": " + what;
  }

  void Keys(const json& obj, const std::string& where, std::initializer_list<const char*> allowed) {
    // Stops at the first unknown key, so a misspelt optional key becomes an error instead of
    // silently leaving its default.
    for (auto it = obj.begin(); it != obj.end() && Ok(); ++it) {
      bool known = false;
      for (const char* k : allowed) known = known || it.key() == k;
      if (!known) Fail(where, "unknown key \"" + it.key() + "\"");
    }
  }

  float Number(const json& obj, const std::string& where, const char* key, float fallback, float lo, float hi) {
    // The contains test must come first: operator[] on a const json object may not be asked for a
    // missing key.
    if (!Ok() || !obj.contains(key)) return fallback;
    const json& v = obj[key];
    if (!v.is_number()) {
      Fail(where, std::string("\"") + key + "\" is not a number");
      return fallback;
    }
    double d = v.get<double>();
    // Compared as double before narrowing, so the limits apply to the written value; both ends are
    // allowed.
    if (!std::isfinite(d) || d < lo || d > hi) {
      Fail(where, std::string("\"") + key + "\" out of range");
      return fallback;
    }
    return static_cast<float>(d);
  }

  int Int(const json& obj, const std::string& where, const char* key, int fallback, int lo, int hi) {
    if (!Ok() || !obj.contains(key)) return fallback;
    const json& v = obj[key];
    // A value written as 3.0 parses as floating point and is refused here.
    if (!v.is_number_integer()) {
      Fail(where, std::string("\"") + key + "\" is not an integer");
      return fallback;
    }
    // Read wide so that a number beyond int meets the range test before the cast: 3000000000 is
    // refused, not wrapped.
    auto i = v.get<long long>();
    if (i < lo || i > hi) {
      Fail(where, std::string("\"") + key + "\" out of range");
      return fallback;
    }
    return static_cast<int>(i);
  }

  bool Bool(const json& obj, const std::string& where, const char* key, bool fallback) {
    if (!Ok() || !obj.contains(key)) return fallback;
    if (!obj[key].is_boolean()) {
      Fail(where, std::string("\"") + key + "\" is not true or false");
      return fallback;
    }
    return obj[key].get<bool>();
  }

  std::string Str(const json& obj, const std::string& where, const char* key, std::string fallback) {
    if (!Ok() || !obj.contains(key)) return fallback;
    if (!obj[key].is_string()) {
      Fail(where, std::string("\"") + key + "\" is not a string");
      return fallback;
    }
    return obj[key].get<std::string>();
  }

  // A number (both ends equal) or [min, max] with min <= max.
  FloatRange Range(const json& obj, const std::string& where, const char* key, FloatRange fallback, float lo,
                   float hi) {
    if (!Ok() || !obj.contains(key)) return fallback;
    const json& v = obj[key];
    auto bad = [&] { Fail(where, std::string("\"") + key + "\" must be a number or [min, max]"); };
    auto check = [&](double d) { return std::isfinite(d) && d >= lo && d <= hi; };
    if (v.is_number()) {
      double d = v.get<double>();
      // The comma runs Fail first and then yields fallback as the return value.
      if (!check(d)) return Fail(where, std::string("\"") + key + "\" out of range"), fallback;
      return {static_cast<float>(d), static_cast<float>(d)};
    }
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return bad(), fallback;
    double a = v[0].get<double>(), b = v[1].get<double>();
    if (!check(a) || !check(b)) return Fail(where, std::string("\"") + key + "\" out of range"), fallback;
    if (a > b) return Fail(where, std::string("\"") + key + "\" has min above max"), fallback;
    return {static_cast<float>(a), static_cast<float>(b)};
  }

  // Takes the value itself, not object and key, because a colour may also be an element of a list;
  // key serves only the message.
  std::optional<engine::Color> Color(const json& v, const std::string& where, const char* key) {
    if (!v.is_string()) {
      Fail(where, std::string("\"") + key + "\" is not a colour text");
      return std::nullopt;
    }
    auto c = ui::ParseColor(v.get<std::string>());
    if (!c) Fail(where, std::string("\"") + key + "\" is not #rrggbb or #rrggbbaa");
    return c;
  }

  engine::BlendMode Blend(const json& obj, const std::string& where) {
    // Str yields "normal" when the key is absent, so absence and the explicit word take one path;
    // other spellings, "Normal" included, fail.
    std::string b = Str(obj, where, "blend", "normal");
    if (b == "normal") return engine::BlendMode::Normal;
    if (b == "additive") return engine::BlendMode::Additive;
    Fail(where, "\"blend\" must be \"normal\" or \"additive\"");
    return engine::BlendMode::Normal;
  }

private:
  std::string error_;
};

constexpr float kBig = 1e6f;

// Returns d even after a fault, possibly half filled; ParseEffectDef discards it when rd is no
// longer Ok. where prefixes the messages, as in "x.json emitter 0: not an object".
EmitterDef ReadEmitter(Reader& rd, const json& e, const std::string& where) {
  EmitterDef d;
  if (!e.is_object()) {
    rd.Fail(where, "not an object");
    return d;
  }
  // This list has to grow along with the reads below, or a newly supported key would be rejected
  // as unknown.
  rd.Keys(e, where,
          {"name", "texture", "blend", "space", "maxParticles", "delay", "duration", "loop", "rate", "bursts",
           "lifetime", "speed", "angle", "spread", "gravity", "drag", "startSize", "endSize", "rotation", "spin",
           "startColor", "endColor", "position", "shape", "radius", "size", "aspect", "stretch"});
  d.name = rd.Str(e, where, "name", "");
  d.texture = rd.Str(e, where, "texture", "");
  d.blend = rd.Blend(e, where);
  std::string space = rd.Str(e, where, "space", "local");
  if (space == "world") d.space = ParticleSpace::World;
  else if (space != "local") rd.Fail(where, "\"space\" must be \"local\" or \"world\"");
  d.maxParticles = rd.Int(e, where, "maxParticles", d.maxParticles, 1, kMaxParticlesLimit);
  d.delay = rd.Number(e, where, "delay", 0, 0, 3600);
  // The lower limit keeps a cycle's length above zero. It is read before the bursts, whose times
  // are checked against it.
  d.duration = rd.Number(e, where, "duration", 1, 0.001f, 3600);
  d.loop = rd.Bool(e, where, "loop", false);
  d.rate = rd.Number(e, where, "rate", 0, 0, 10000);
  if (rd.Ok() && e.contains("bursts")) {
    const json& bs = e["bursts"];
    if (!bs.is_array()) rd.Fail(where, "\"bursts\" is not a list");
    for (std::size_t i = 0; rd.Ok() && bs.is_array() && i < bs.size(); ++i) {
      std::string bw = where + " burst " + std::to_string(i);
      if (!bs[i].is_object()) {
        rd.Fail(bw, "not an object");
        break;
      }
      rd.Keys(bs[i], bw, {"time", "count"});
      ParticleBurst b;
      b.time = rd.Number(bs[i], bw, "time", 0, 0, 3600);
      // Int returns its fallback 0 unchecked when the key is missing, though the allowed range
      // starts at 1; the contains test below turns that case into an error.
      b.count = rd.Int(bs[i], bw, "count", 0, 1, kMaxParticlesLimit);
      if (rd.Ok() && !bs[i].contains("count")) rd.Fail(bw, "\"count\" missing");
      // With duration 1, a burst at 1 is accepted and one at 1.5 refused.
      if (rd.Ok() && b.time > d.duration) rd.Fail(bw, "time after the end of the cycle");
      d.bursts.push_back(b);
    }
  }
  // Exact comparison works since the fallback and a written 0 are both exactly zero. Tested only
  // once bursts are read, as either source is enough.
  if (rd.Ok() && d.rate == 0 && d.bursts.empty()) rd.Fail(where, "emits nothing (no rate, no bursts)");
  d.lifetime = rd.Range(e, where, "lifetime", d.lifetime, 0.001f, 3600);
  d.speed = rd.Range(e, where, "speed", d.speed, -kBig, kBig);
  d.angle = rd.Number(e, where, "angle", d.angle, -3600, 3600);
  d.spread = rd.Number(e, where, "spread", 0, 0, 360);
  if (rd.Ok() && e.contains("gravity")) {
    const json& g = e["gravity"];
    if (!g.is_array() || g.size() != 2 || !g[0].is_number() || !g[1].is_number())
      rd.Fail(where, "\"gravity\" must be [x, y]");
    else {
      d.gravityX = g[0].get<float>();
      d.gravityY = g[1].get<float>();
      if (!std::isfinite(d.gravityX) || !std::isfinite(d.gravityY)) rd.Fail(where, "\"gravity\" out of range");
    }
  }
  d.drag = rd.Number(e, where, "drag", 0, 0, 100);
  d.startSize = rd.Range(e, where, "startSize", d.startSize, 0, kBig);
  d.endSize = rd.Range(e, where, "endSize", d.endSize, 0, kBig);
  d.rotation = rd.Range(e, where, "rotation", d.rotation, -3600, 3600);
  d.spin = rd.Range(e, where, "spin", d.spin, -kBig, kBig);
  if (rd.Ok() && e.contains("startColor")) {
    const json& c = e["startColor"];
    // Colours from the file replace the defaults rather than join them. A single text and a list
    // both end up as entries of startColors.
    d.startColors.clear();
    if (c.is_array()) {
      if (c.empty()) rd.Fail(where, "\"startColor\" list is empty");
      for (const json& item : c)
        if (auto col = rd.Color(item, where, "startColor")) d.startColors.push_back(*col);
    } else if (auto col = rd.Color(c, where, "startColor")) {
      d.startColors.push_back(*col);
    }
  }
  if (rd.Ok() && e.contains("endColor")) {
    if (auto col = rd.Color(e["endColor"], where, "endColor")) {
      d.endColor = *col;
      // Marks a given end colour, since endColor alone could not tell it from its default.
      d.hasEndColor = true;
    }
  }
  if (rd.Ok() && e.contains("position")) {
    const json& at = e["position"];
    if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number() ||
        !std::isfinite(at[0].get<double>()) || !std::isfinite(at[1].get<double>()))
      rd.Fail(where, "\"position\" must be [x, y]");
    else {
      d.offsetX = at[0].get<float>();
      d.offsetY = at[1].get<float>();
    }
  }
  // radius and size are read whatever the shape, so a "point" emitter may carry them without an
  // error.
  std::string shape = rd.Str(e, where, "shape", "point");
  if (shape == "circle") d.shape = EmitShape::Circle;
  else if (shape == "rect") d.shape = EmitShape::Rect;
  else if (shape != "point") rd.Fail(where, "\"shape\" must be \"point\", \"circle\" or \"rect\"");
  d.radius = rd.Number(e, where, "radius", 0, 0, kBig);
  if (rd.Ok() && e.contains("size")) {
    const json& s = e["size"];
    if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number() || s[0].get<double>() < 0 ||
        s[1].get<double>() < 0)
      rd.Fail(where, "\"size\" must be [width, height]");
    else {
      d.width = s[0].get<float>();
      d.height = s[1].get<float>();
    }
  }
  d.aspect = rd.Number(e, where, "aspect", 1, 0.01f, 100);
  d.stretch = rd.Number(e, where, "stretch", 0, 0, 100);
  return d;
}

TrailDef ReadTrail(Reader& rd, const json& t, const std::string& label) {
  TrailDef d;
  const std::string where = label + " trail";
  if (!t.is_object()) {
    rd.Fail(where, "not an object");
    return d;
  }
  rd.Keys(t, where, {"time", "minDistance", "maxPoints", "startWidth", "endWidth", "startColor", "endColor", "blend"});
  // A trail is switched on by its object being present; even an empty {} gives one with default
  // settings.
  d.enabled = true;
  d.time = rd.Number(t, where, "time", d.time, 0.001f, 60);
  d.minDistance = rd.Number(t, where, "minDistance", d.minDistance, 0, kBig);
  d.maxPoints = rd.Int(t, where, "maxPoints", d.maxPoints, 2, kMaxTrailPoints);
  d.startWidth = rd.Number(t, where, "startWidth", d.startWidth, 0, kBig);
  d.endWidth = rd.Number(t, where, "endWidth", d.endWidth, 0, kBig);
  if (rd.Ok() && t.contains("startColor"))
    if (auto c = rd.Color(t["startColor"], where, "startColor")) d.startColor = *c;
  if (rd.Ok() && t.contains("endColor"))
    if (auto c = rd.Color(t["endColor"], where, "endColor")) d.endColor = *c;
  // Trails default to additive while Blend falls back to normal, hence the separate contains test.
  d.blend = t.contains("blend") ? rd.Blend(t, where) : engine::BlendMode::Additive;
  return d;
}

}  // namespace

EffectDef ParseEffectDef(std::string_view text, const std::string& label) {
  EffectDef def;
  def.source = label;
  // With exceptions off, bad syntax comes back as a discarded value, tested below.
  json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  Reader rd;
  if (doc.is_discarded()) {
    rd.Fail(label, "not valid JSON");
  } else if (!doc.is_object()) {
    rd.Fail(label, "the top level is not an object");
  } else {
    // Json calls can still throw, for instance on a type mismatch; the message becomes an ordinary
    // fault, unless one was already kept.
    try {
      rd.Keys(doc, label, {"emitters", "trail"});
      // doc is not const, so doc["emitters"] on a missing key would insert a null; presence is
      // therefore settled first.
      if (rd.Ok() && !doc.contains("emitters")) rd.Fail(label, "no \"emitters\"");
      if (rd.Ok() && !doc["emitters"].is_array()) rd.Fail(label, "\"emitters\" is not a list");
      if (rd.Ok() && doc["emitters"].empty() && !doc.contains("trail")) rd.Fail(label, "no emitter and no trail");
      if (rd.Ok())
        for (std::size_t i = 0; i < doc["emitters"].size() && rd.Ok(); ++i)
          def.emitters.push_back(ReadEmitter(rd, doc["emitters"][i], label + " emitter " + std::to_string(i)));
      if (rd.Ok() && doc.contains("trail")) def.trail = ReadTrail(rd, doc["trail"], label);
    } catch (const std::exception& ex) {
      rd.Fail(label, ex.what());
    }
  }
  if (!rd.Ok()) {
    engine::Log::Error("effect definition " + rd.Error());
    EffectDef empty;
    empty.source = label;
    return empty;
  }
  return def;
}

EffectDef LoadEffectDef(const std::string& path) {
  // "Effect/flareStar" becomes "Effect/flareStar.json", which also serves as the label in messages
  // and as source.
  std::string file = path + ".json";
  std::optional<std::string> text;
  // The UI root's packages are asked only when no App exists; a file the App cannot load is not
  // searched for there.
  if (engine::App::Exists()) {
    auto bytes = engine::App::Current().resources().LoadBytes(file);
    if (bytes) text = std::string(bytes->begin(), bytes->end());
  } else if (ui::GRoot* root = ui::GRoot::Current()) {
    text = root->Packages().ReadFile(file);
  }
  // Covers a failed read as well as having neither an App nor a root, as text then stays unset.
  if (!text) {
    engine::Log::Error("effect definition " + file + ": not found");
    EffectDef empty;
    empty.source = file;
    return empty;
  }
  return ParseEffectDef(*text, file);
}

}  // namespace pl
