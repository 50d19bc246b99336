/*
 * Checks the seeded random generator for repeatability, range limits and even distribution.
 * Integer ranges leave out their maximum, while float ranges and value() may return both ends. The
 * generators have fixed seeds, so the statistical checks give the same result on every run and
 * their tolerances cannot fail by chance.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <vector>

#include "engine/services/Random.h"

using namespace engine;

TEST(Random, SameSeedSameSequenceAcrossAllDraws) {
  Random a(1234), b(1234), c(1235);
  bool differs = false;
  for (int i = 0; i < 200; ++i) {
    int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    // Mixing the kinds of draw shows that each of them advances both generators by the same
    // amount.
    EXPECT_EQ(a.value(), b.value());
    EXPECT_EQ(a.inside_unit_circle(), b.inside_unit_circle());
    differs |= x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);

  // Re-seeding restarts the sequence.
  a.seed(99);
  // The widest range makes an accidental match between two unrelated draws very unlikely.
  int first = a.range(INT_MIN, INT_MAX);
  a.seed(99);
  EXPECT_EQ(a.range(INT_MIN, INT_MAX), first);
}

// Fixed values for one seed: the sequence must not change with the compiler or
// the standard library, or seeded runs stop reproducing.
TEST(Random, SequenceForASeedIsPinned) {
  Random r(42);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(r.range(0, 100));
  EXPECT_EQ(ints, (std::vector<int>{42, 67, 76, 14, 26, 35}));
  EXPECT_FLOAT_EQ(r.value(), 0.598658502f);
}

TEST(Random, IntRangeStaysInsideAndReachesEveryValue) {
  struct Case {
    int min, max;
  };
  // Covers negative ranges, one crossing zero and both limits of int, where careless arithmetic
  // would overflow.
  const Case cases[] = {{0, 4}, {-3, 3}, {-10, -7}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}};
  Random r(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
      int v = r.range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    // As the maximum is excluded, the width equals the number of distinct values: [-3, 3) gives -3
    // to 2, six of them.
    EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.max) - c.min);
  }
  for (int i = 0; i < 100; ++i) {
    // This width is 4294967295, which does not fit in a signed int.
    int v = r.range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

TEST(Random, EmptyOrReversedIntRangeAnswersMin) {
  Random r(7);
  EXPECT_EQ(r.range(5, 5), 5);
  // Reversed int bounds are not swapped; the first argument comes back.
  EXPECT_EQ(r.range(9, 2), 9);
  EXPECT_EQ(r.range(0, 1), 0);
}

TEST(Random, IntRangeIsEven) {
  Random r(2024);
  std::array<int, 10> counts{};
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(r.range(0, 10))];
  for (int c : counts) {
    // Each value is expected 10000 times, give or take 1000.
    EXPECT_NEAR(c, draws / 10, draws / 100);
  }
}

TEST(Random, FloatRangeIncludesBothEnds) {
  struct Case {
    float min, max;
  };
  const Case cases[] = {{0.f, 1.f}, {-2.f, -1.f}, {3.f, 1.f}, {5.f, 5.f}, {-1e30f, 1e30f}, {0.1f, 0.3f}};
  Random r(11);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << " .. " << c.max);
    // The float overload accepts reversed ends such as 3 and 1, so they are sorted before
    // checking.
    float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    for (int i = 0; i < 2000; ++i) {
      float v = r.range(c.min, c.max);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
    }
  }
  // value() reaches into both ends of [0, 1].
  float smallest = 1, largest = 0;
  for (int i = 0; i < 20000; ++i) {
    float v = r.value();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
    smallest = std::min(smallest, v);
    largest = std::max(largest, v);
  }
  // About 20 of the 20000 draws should fall below 0.001, and as many above 0.999.
  EXPECT_LT(smallest, 0.001f);
  EXPECT_GT(largest, 0.999f);
}

TEST(Random, InsideUnitCircleCoversTheDisc) {
  Random r(5);
  std::array<int, 4> quadrants{};
  int outer_ring = 0;
  for (int i = 0; i < 4000; ++i) {
    Vector2 p = r.inside_unit_circle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.f);
    // The sign of x gives bit 0 and the sign of y bit 1, so a point with both negative lands in
    // slot 3.
    ++quadrants[static_cast<std::size_t>((p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0))];
    // 0.25 is radius 0.5 squared. Picking the radius itself evenly would put only about 2000
    // points out here and fail the check below.
    if (p.x * p.x + p.y * p.y > 0.25f) ++outer_ring;
  }
  for (int q : quadrants) EXPECT_GT(q, 800);
  // Uniform over the area: three quarters of the points lie beyond radius 0.5.
  EXPECT_NEAR(outer_ring, 3000, 200);
}
