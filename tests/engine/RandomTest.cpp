/*
 * Checks the bounds of Random's int and float ranges and that equal seeds give equal sequences,
 * using fixed seeds so that each run draws the same numbers.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

TEST(RandomTest, IntRangeExcludesMaxAndHitsEveryValue) {
  Random r(42);
  std::map<int, int> hits;
  for (int i = 0; i < 10000; ++i) {
    const int v = r.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    ++hits[v];
  }
  // The five values are -2, -1, 0, 1 and 2; 3 is excluded.
  EXPECT_EQ(hits.size(), 5u);
}

TEST(RandomTest, EmptyOrInvertedIntRangeGivesMin) {
  Random r(1);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  EXPECT_EQ(r.Range(7, 8), 7);
}

TEST(RandomTest, FloatRangeStaysInsideAndReachesBothEnds) {
  Random r(7);
  float lo = 10, hi = -10;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.Range(-1.0f, 1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // Each end zone is 0.001 of a range 2 wide, so 20000 even draws land there about ten times.
  EXPECT_LT(lo, -0.999f);
  EXPECT_GT(hi, 0.999f);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
  const float v = r.Value();
  EXPECT_TRUE(v >= 0.0f && v <= 1.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
  Random a(123), b(999);
  b.InitState(123);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
}  // namespace engine
