/*
 * Flies a UfoFlight from a seeded random launch in ticks of 16 ms and checks its start speed, its
 * growth and its arrival. Launch sets the speed and a zero scale; repeated Advance calls then move
 * it until one returns true, and later calls return false.
 */
#include "tileconnect/UfoFlight.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pl {
namespace {

TEST(UfoFlight, ReachesTheTargetGrowingAndSpeedingUp) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SeededRandom random(seed);
    UfoFlight ufo;
    ufo.Launch({100, 900}, {600, 100}, random);
    EXPECT_GE(ufo.Speed(), 0.3f);
    EXPECT_LE(ufo.Speed(), 0.5f);
    EXPECT_EQ(ufo.Scale(), 0.0f);
    int ticks = 0;
    float lastSpeed = ufo.Speed();
    while (!ufo.Advance(16.0f)) {
      // The cap of 2000 ticks, 32 seconds of flight, keeps a ship that misses its target from
      // looping for ever.
      ASSERT_LT(++ticks, 2000) << "seed " << seed;
      EXPECT_GT(ufo.Speed(), lastSpeed);
      lastSpeed = ufo.Speed();
    }
    EXPECT_LT(std::hypot(ufo.Position().x - 600.0f, ufo.Position().y - 100.0f), 0.1f);
    EXPECT_EQ(ufo.Scale(), 1.0f);
    EXPECT_TRUE(ufo.Arrived());
    EXPECT_FALSE(ufo.Advance(16.0f));  // arrives once
    // ~943 px at 0.3..0.5 px/ms and rising: well under two seconds, more than a few ticks.
    EXPECT_GT(ticks, 10);
  }
}

TEST(UfoFlight, ScaleGrowsByAStepPerTick) {
  SeededRandom random(3);
  UfoFlight ufo;
  ufo.Launch({0, 0}, {10000, 0}, random);
  ufo.Advance(16.0f);
  EXPECT_FLOAT_EQ(ufo.Scale(), 0.02f);
  ufo.Advance(16.0f);
  EXPECT_FLOAT_EQ(ufo.Scale(), 0.04f);
}

}  // namespace
}  // namespace pl
