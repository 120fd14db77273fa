// Small value types shared by the toolkit: points, colours parsed from package text.
// Transforms and colours for drawing are the renderer's own (engine::Affine, engine::Color).
#pragma once
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/render/Renderer.h"

namespace ui {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

using Color = engine::Color;

// "#rrggbb" or "#rrggbbaa" (alpha last). Anything else is nullopt.
std::optional<Color> ParseColor(std::string_view text);

inline bool SameColor(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace ui
