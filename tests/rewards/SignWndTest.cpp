#include "rewards/SignWnd.h"

#include <gtest/gtest.h>

#include "tests/rewards/RewardsWorld.h"

namespace pl {
namespace {

TEST(SignWnd, DayIndexFollowsTheStoredDay) {
  EXPECT_EQ(SignWnd::DayIndexFor(100, 3, 101), 4);
  EXPECT_EQ(SignWnd::DayIndexFor(100, 3, 102), 0);
}

}  // namespace
}  // namespace pl
