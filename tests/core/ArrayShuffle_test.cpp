/*
 * Checks that one seed reorders equal-length arrays alike, leaves the shared random source
 * undisturbed, and that empty and one-element vectors are accepted.
 */
#include "core/ArrayShuffle.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

TEST(ArrayShuffleTest, OneSeedGivesOnePermutationAndPutsTheSharedSourceBack) {
  std::array<int, 16> a{}, b{};
  for (int i = 0; i < 16; ++i) a[i] = i, b[i] = 100 + i;
  engine::Random::instance().seed(7);
  // A separate generator with the same seed foretells the shared one's first draw, without
  // consuming it.
  const float next = engine::Random(7).value();
  ArrayShuffle::Shuffle(a, 0);
  ArrayShuffle::Shuffle(b, 0);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(b[i], a[i] + 100) << "both arrays took the same permutation";
  EXPECT_FLOAT_EQ(engine::Random::instance().value(), next) << "the game's own draws go on as before";
  std::vector<int> empty, one{5};
  ArrayShuffle::Shuffle(empty);
  ArrayShuffle::Shuffle(one);
  ArrayShuffle::Shuffle(one, 3);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{5});
}

}  // namespace
