/*
 * Checks the easing curves as plain functions from time to progress, and the parser that turns
 * ease names into enum values. Both tests walk a table of cases and need no UI world.
 */
#include "ui/Ease.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(EaseTest, ValuesAtStartMiddleAndEnd) {
  // QuadOut at 0.5 gives 1 - 0.5 * 0.5 = 0.75. Three of the in-out curves are sampled at 0.25,
  // because their symmetry makes them 0.5 at the middle whatever their shape. The Back and Elastic
  // rows go below 0 or above 1, so results must not be clamped to that range.
  struct Case { EaseType ease; float t; float expected; };
  const Case cases[] = {
      {EaseType::Linear, 0.5f, 0.5f},         {EaseType::QuadIn, 0.5f, 0.25f},
      {EaseType::QuadOut, 0.5f, 0.75f},       {EaseType::QuadInOut, 0.25f, 0.125f},
      {EaseType::CubicIn, 0.5f, 0.125f},      {EaseType::CubicOut, 0.5f, 0.875f},
      {EaseType::CubicInOut, 0.25f, 0.0625f}, {EaseType::SineIn, 0.5f, 0.2928932f},
      {EaseType::SineOut, 0.5f, 0.7071068f},  {EaseType::SineInOut, 0.5f, 0.5f},
      {EaseType::CircIn, 0.5f, 0.1339746f},   {EaseType::CircOut, 0.5f, 0.8660254f},
      {EaseType::CircInOut, 0.25f, 0.0669873f}, {EaseType::BackIn, 0.5f, -0.0876975f},
      {EaseType::BackOut, 0.5f, 1.0876975f},  {EaseType::BackInOut, 0.5f, 0.5f},
      {EaseType::BounceOut, 0.5f, 0.765625f}, {EaseType::ElasticOut, 0.5f, 1.015625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EaseName(c.ease));
    // The tolerance covers expected values that are rounded to seven decimals.
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0), 0);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 1), 1);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 1.5f), 1) << "clamped past the end";
  }
}

TEST(EaseTest, ParsesEverySpellingInUse) {
  // An unknown or empty name must give nullopt, not a default ease. The other rows mix case,
  // hyphens and an underscore.
  struct Case { const char* name; std::optional<EaseType> expected; };
  const Case cases[] = {
      {"Linear", EaseType::Linear},       {"linear", EaseType::Linear},       {"linearly", EaseType::Linear},
      {"sine-out", EaseType::SineOut},    {"circ-out", EaseType::CircOut},    {"back-out", EaseType::BackOut},
      {"BackOut", EaseType::BackOut},     {"back-in", EaseType::BackIn},      {"BackIn", EaseType::BackIn},
      {"back-in-out", EaseType::BackInOut}, {"BackInOut", EaseType::BackInOut}, {"quad-in-out", EaseType::QuadInOut},
      {"bounce_out", EaseType::BounceOut}, {"nope", std::nullopt},            {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseEase(c.name), c.expected) << c.name;
}

}  // namespace
}  // namespace ui
