#include "ui/Ease.h"

#include <array>
#include <cmath>
#include <string>

namespace ui {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

float BounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
  if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

struct Named { EaseType type; const char* name; };
constexpr std::array<Named, 18> kNames{{
    {EaseType::Linear, "Linear"},     {EaseType::SineIn, "SineIn"},
    {EaseType::SineOut, "SineOut"},   {EaseType::SineInOut, "SineInOut"},
    {EaseType::QuadIn, "QuadIn"},     {EaseType::QuadOut, "QuadOut"},
    {EaseType::QuadInOut, "QuadInOut"}, {EaseType::CubicIn, "CubicIn"},
    {EaseType::CubicOut, "CubicOut"}, {EaseType::CubicInOut, "CubicInOut"},
    {EaseType::CircIn, "CircIn"},     {EaseType::CircOut, "CircOut"},
    {EaseType::CircInOut, "CircInOut"}, {EaseType::BackIn, "BackIn"},
    {EaseType::BackOut, "BackOut"},   {EaseType::BackInOut, "BackInOut"},
    {EaseType::ElasticOut, "ElasticOut"}, {EaseType::BounceOut, "BounceOut"},
}};

std::string Fold(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '-' || c == '_' || c == ' ') continue;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}
}  // namespace

float Evaluate(EaseType ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case EaseType::Linear: return t;
    case EaseType::SineIn: return 1 - std::cos(t * kPi / 2);
    case EaseType::SineOut: return std::sin(t * kPi / 2);
    case EaseType::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
    case EaseType::QuadIn: return t * t;
    case EaseType::QuadOut: return -t * (t - 2);
    case EaseType::QuadInOut:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case EaseType::CubicIn: return t * t * t;
    case EaseType::CubicOut: { float u = t - 1; return u * u * u + 1; }
    case EaseType::CubicInOut:
      if (t < 0.5f) return 4 * t * t * t;
      { float u = 2 * t - 2; return 0.5f * u * u * u + 1; }
    case EaseType::CircIn: return 1 - std::sqrt(1 - t * t);
    case EaseType::CircOut: { float u = t - 1; return std::sqrt(1 - u * u); }
    case EaseType::CircInOut:
      if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
      { float u = 2 * t - 2; return 0.5f * (std::sqrt(1 - u * u) + 1); }
    case EaseType::BackIn: return t * t * ((kBack + 1) * t - kBack);
    case EaseType::BackOut: { float u = t - 1; return u * u * ((kBack + 1) * u + kBack) + 1; }
    case EaseType::BackInOut: {
      float s = kBack * 1.525f;
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      u -= 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case EaseType::ElasticOut: {
      const float p = 0.3f;
      return std::pow(2.0f, -10 * t) * std::sin((t - p / 4) * (2 * kPi) / p) + 1;
    }
    case EaseType::BounceOut: return BounceOut(t);
  }
  return t;
}

std::optional<EaseType> ParseEase(std::string_view name) {
  std::string folded = Fold(name);
  if (folded == "linearly") return EaseType::Linear;
  for (const Named& n : kNames)
    if (Fold(n.name) == folded) return n.type;
  return std::nullopt;
}

const char* EaseName(EaseType ease) {
  for (const Named& n : kNames)
    if (n.type == ease) return n.name;
  return "Linear";
}

}  // namespace ui
