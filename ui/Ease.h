// Named easing curves for tweens and transitions (standard Penner formulas).
// Package files and code name eases in several spellings: "BackOut", "back-out", "linearly".
#pragma once
#include <optional>
#include <string_view>

namespace ui {

enum class EaseType {
  Linear,
  SineIn, SineOut, SineInOut,
  QuadIn, QuadOut, QuadInOut,
  CubicIn, CubicOut, CubicInOut,
  CircIn, CircOut, CircInOut,
  BackIn, BackOut, BackInOut,
  ElasticOut,
  BounceOut,
};

// Eased progress for t in [0, 1] (t is clamped).
float Evaluate(EaseType ease, float t);
// Case-insensitive; '-', '_' and spaces are ignored; "linearly" is Linear. nullopt when unknown.
std::optional<EaseType> ParseEase(std::string_view name);
const char* EaseName(EaseType ease);

}  // namespace ui
