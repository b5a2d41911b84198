/*
 * Draws many numbers from the shared generator and checks their range and spread. Integer ranges
 * include both ends, whichever is given first, while real ranges leave out the upper end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/system.h"

TEST(SharedRandom, IntegersIncludeBothBoundsInEitherOrder) {
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int a = RandomInt(1, 5);
    int b = RandomInt(5, 1);
    ASSERT_GE(a, 1);
    ASSERT_LE(a, 5);
    ASSERT_GE(b, 1);
    ASSERT_LE(b, 5);
    seen.insert(a);
    seen.insert(b);
  }
  // After 4000 draws from five values, a missing one means a bound is left out, not bad luck.
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(RandomInt(-3, -3), -3);
  for (int i = 0; i < 100; ++i) {
    int v = RandomInt(-10, 10);
    EXPECT_TRUE(v >= -10 && v <= 10);
  }
  // INT_MAX - INT_MIN is 2^32 - 1, too big for an int.
  RandomInt(INT_MIN, INT_MAX);  // the full range must not overflow
}

TEST(SharedRandom, RealsStayInTheirRange) {
  // Started the wrong way round, so the first draw sets both.
  double low = 1, high = -1;
  for (int i = 0; i < 2000; ++i) {
    double v = RandomReal(-1, 1);
    ASSERT_GE(v, -1.0);
    ASSERT_LT(v, 1.0);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_LT(low, -0.9);
  EXPECT_GT(high, 0.9);
  double unit = RandomReal();
  EXPECT_TRUE(unit >= 0 && unit < 1);
}
