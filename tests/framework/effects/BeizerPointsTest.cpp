/*
 * Checks the quadratic curve sampler: point i of n is taken at t = (i + 1) / n, so the start is
 * left out and the end point comes last.
 */
#include "framework/effects/BeizerPoints.h"

#include <gtest/gtest.h>

namespace pl {
namespace {

TEST(BeizerPoints, LeavesOutTheStartAndEndsOnTheEndPoint) {
  Vec2 p0{0, 0}, p1{50, 100}, p2{100, 0};
  auto pts = BeizerPoints::Make(10, p0, p1, p2);
  ASSERT_EQ(pts.size(), 10u);
  EXPECT_FLOAT_EQ(pts[0].x, 10);  // t = 0.1: 2 * 0.9 * 0.1 * 50 + 0.01 * 100
  EXPECT_FLOAT_EQ(pts[0].y, 18);  // 2 * 0.9 * 0.1 * 100
  EXPECT_FLOAT_EQ(pts[4].x, 50);  // t = 0.5
  EXPECT_FLOAT_EQ(pts[4].y, 50);
  EXPECT_EQ(pts.back(), p2);
  // A count of 1 gives t = 1 alone; zero or less gives no points.
  EXPECT_EQ(BeizerPoints::Make(1, p0, p1, p2), std::vector<Vec2>{p2});
  EXPECT_TRUE(BeizerPoints::Make(0, p0, p1, p2).empty());
  EXPECT_TRUE(BeizerPoints::Make(-3, p0, p1, p2).empty());
}

}  // namespace
}  // namespace pl
