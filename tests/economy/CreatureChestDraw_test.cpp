/*
 * Checks which creature ids the two chests can draw, by running their draw functions over 300
 * random seeds and comparing the lowest and highest id seen with the expected bounds. Draws 0 and
 * 1 of a chest are judged apart from the later ones, because they come from a higher range once
 * enough creatures are opened.
 */
#include "economy/CreatureChestDraw.h"

#include <gtest/gtest.h>

#include <set>

#include "economy/CreatureChestController.h"
#include "economy/StrangeChestController.h"
#include "engine/services/Random.h"

namespace {

// Both ends are included.
struct Bounds {
  int lo, hi;
};

// Every id over many seeds, the first two apart from the rest: each group stays in its bounds and reaches both.
void ExpectDraws(const char* what, int (*draw)(int index), int count, Bounds firstTwo, Bounds rest) {
  SCOPED_TRACE(what);
  std::set<int> seenFirst, seenRest;
  for (int seed = 1; seed <= 300; ++seed) {
    // Fixed seeds make the draws repeat from run to run, so a bound that is reached once is
    // reached each time.
    engine::Random::instance().seed(static_cast<std::uint64_t>(seed));
    for (int i = 0; i < count; ++i) (i < 2 ? seenFirst : seenRest).insert(draw(i));
  }
  ASSERT_FALSE(seenFirst.empty());
  // The set is ordered, so its ends are the extremes. Testing for equality demands that the bounds
  // are reached, not merely kept.
  EXPECT_EQ(*seenFirst.begin(), firstTwo.lo);
  EXPECT_EQ(*seenFirst.rbegin(), firstTwo.hi);
  // With two draws or fewer the second set is empty and has no first element to read.
  if (count > 2) {
    EXPECT_EQ(*seenRest.begin(), rest.lo);
    EXPECT_EQ(*seenRest.rbegin(), rest.hi);
  }
}

TEST(CreatureChestDraw, TheStrangeChestKeepsToItsBoundsForEveryRace) {
  // Races 6 to 9 have 12 as their highest creature, the others 24.
  ExpectDraws("3 opened", [](int i) { return StrangeChestController::DrawCreature(3, 24, i); }, 20, {0, 1}, {0, 1});
  ExpectDraws("4 opened", [](int i) { return StrangeChestController::DrawCreature(4, 24, i); }, 20, {0, 2}, {0, 2});
  // Five opened is where the groups part: the first two draws keep 0 to 2 and the rest are left
  // with 0 alone.
  ExpectDraws("5 opened", [](int i) { return StrangeChestController::DrawCreature(5, 24, i); }, 20, {0, 2}, {0, 0});
  ExpectDraws("10 opened", [](int i) { return StrangeChestController::DrawCreature(10, 24, i); }, 20, {5, 7}, {0, 4});
  // Opening more than the race's highest creature widens nothing: 13 and 20 opened give the same
  // bounds under 12.
  ExpectDraws("race 6 with 13", [](int i) { return StrangeChestController::DrawCreature(13, 12, i); }, 20, {8, 10},
              {0, 7});
  ExpectDraws("an event race past its last creature",
              [](int i) { return StrangeChestController::DrawCreature(20, 12, i); }, 20, {8, 10}, {0, 7});
  ExpectDraws("normal race with 25", [](int i) { return StrangeChestController::DrawCreature(25, 24, i); }, 20,
              {20, 22}, {0, 19});
  ExpectDraws("nothing opened", [](int i) { return StrangeChestController::DrawCreature(0, 24, i); }, 20, {0, 0},
              {0, 0});
}

TEST(CreatureChestDraw, TheCreatureChestDrawsFromTheOpenedCreaturesUnderItsCap) {
  // The cap of 23 is far above ten opened creatures, so it has no effect here.
  ExpectDraws("10 opened, a chest of 10", [](int i) { return CreatureChestController::DrawCreature(10, 23, i); }, 10,
              {5, 7}, {0, 4});
  ExpectDraws("4 opened", [](int i) { return CreatureChestController::DrawCreature(4, 23, i); }, 10, {0, 2}, {0, 2});
  // An event race's cap is 11: the top draws are held there.
  ExpectDraws("cap 11", [](int i) { return CreatureChestController::DrawCreature(16, 11, i); }, 10, {11, 11}, {0, 10});
}

}  // namespace
