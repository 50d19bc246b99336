/*
 * Pins the economy's numbers: price rounding, planet estimates and prices, creature prices and
 * incomes, upgrade prices and the creature worth offering. Rounding and the fixed numbers are
 * tested without any data. The other tests run on a fixture that swaps in five small planets and
 * 25 creatures, so that each expected value can be worked out by hand. Balance caches what it
 * derives, so the fixture resets it whenever the data beneath it changes, both before and after a
 * test.
 */
#include "economy/Balance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "board/CreaturesDB.h"
#include "core/planets/PlanetsDB.h"
#include "support/UseCreaturesDB.h"

namespace {

PlanetData MakePlanet(int32_t id, double priceFactor, double boughtCoef, bool eventReward = false) {
  PlanetData planet;
  planet.Id = id;
  planet.IdCatPriceFacor = priceFactor;
  planet.BaseBoughtCoef = boughtCoef;
  planet.IsEventRewardPlanet = eventReward;
  return planet;
}

// Region tops 5, 11, 17, 23 earn 1, 2, 3, 4 and the final creature 5: each planet's
// estimate is 165 times the one before (5 + 16 x 10).
class BalanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept to be put back in TearDown, because the planet list is global and other tests in the
    // process read it too.
    savedPlanets = PlanetsDB::Current().Planets;
    PlanetsDB::Current().Planets = {
        MakePlanet(0, 2.5, 1.5),       MakePlanet(1, 1.1, 1.2), MakePlanet(2, 1.1, 1.0),
        MakePlanet(3, 2.0, 2.0, true), MakePlanet(4, 2.5, 1.5),
    };
    auto creatures = std::make_shared<CreaturesDB>();
    // Ids run from 0 to 24, so 24 is the final creature. Those given no income below keep the
    // default and add nothing to the estimate.
    for (int i = 0; i < 25; ++i) creatures->Creatures.push_back(std::make_shared<CreatureDBItem>());
    creatures->Creatures[3]->PriceDiamond = 5;
    creatures->Creatures[5]->CoinPerSecond = 1;
    creatures->Creatures[11]->CoinPerSecond = 2;
    creatures->Creatures[17]->CoinPerSecond = 3;
    creatures->Creatures[23]->CoinPerSecond = 4;
    creatures->Creatures[24]->CoinPerSecond = 5;
    testsupport::UseCreaturesDB(creatures);
    Balance::ResetForTests();
  }
  void TearDown() override {
    PlanetsDB::Current().Planets = savedPlanets;
    CreaturesDB::Reset();
    // Drops values worked out from the test planets, which would otherwise reach the next test
    // through the cache.
    Balance::ResetForTests();
  }

  std::vector<PlanetData> savedPlanets;
};

TEST(BalanceRoundPriceTest, KeepsWholeUnitsOfTheLeadingThreeDigitsWithHalvesToEven) {
  struct Case {
    double price;
    double expected;
  };
  // The unit grows in steps of a thousand: 123456 is 123.456 thousands and becomes 123000, while
  // 1234567 is 1.23 millions and becomes 1000000. A half goes to the even neighbour, so both
  // 123500 and 124500 end at 124000.
  const Case cases[] = {
      {560, 560},
      {3600, 4000},
      {99999, 100000},
      {123456, 123000},
      {123500, 124000},
      {124500, 124000},
      {998.5, 998},
      {999.5, 1000},
      {1234567, 1000000},
      {1500000, 2000000},
      {2500000, 2000000},
      {3500000, 4000000},
      {999, 999},
      {1000, 1000},
      {999999, 1000000},
      {1000000, 1000000},
      {1, 1},
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {294.642857, 295},
      {98010000, 98000000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Balance::RoundPrice(c.price), c.expected) << c.price;
  }
  EXPECT_DOUBLE_EQ(Balance::RoundPrice(7.77e20), 7.77e20);
}

TEST(BalanceRoundPriceTest, PricesWithoutALeadingGroupAreZeroNotNaN) {
  // A NaN result would fail here, since NaN equals nothing, while a negative zero passes as equal
  // to 0.
  for (double price : {0.0, -0.0, -5.0, std::nan("")}) EXPECT_EQ(Balance::RoundPrice(price), 0) << price;
  EXPECT_EQ(Balance::RoundPrice(INFINITY), INFINITY);
}

TEST(BalanceFixedNumbersTest, AreExact) {
  // Durations are in seconds: 14400 is 4 hours and 172800 is 48 hours.
  EXPECT_EQ(Balance::GetMegaTapDuration(), 14400.0);
  EXPECT_EQ(Balance::GetStrangeChestX2CoinsDuration(), 172800.0);
  EXPECT_EQ(Balance::GetEventFullRewardScore(), 10000);
  EXPECT_EQ(Balance::GetDiamondSafeMultiplier(), 3.5f);
}

TEST_F(BalanceTest, EstimatesEachPlanetFromTheOneBeforeAndAnEventRewardPlanetAsOne) {
  // Planet 3 is the event reward planet, so the chain starts again at 1 there and planet 4 is back
  // at 165.
  const double expected[] = {1, 165, 165.0 * 165.0, 1, 165};
  for (int p = 0; p < 5; ++p) {
    EXPECT_DOUBLE_EQ(Balance::GetPlanetIncomeEstimation(p), expected[p]) << p;
  }
}

TEST_F(BalanceTest, PlanetPriceIsOneRoundedHourOfItsEstimate) {
  // An hour is 3600 s: planet 2 gives 27225 x 3600 = 98010000, rounded to 98000000, and planet 3
  // gives 3600, rounded to 4000. The first planet costs nothing.
  const std::map<int, double> expected = {{0, 0}, {1, 594000}, {2, 98000000}, {3, 4000}, {4, 594000}};
  for (const auto& [planet, price] : expected) {
    EXPECT_EQ(Balance::GetPlanetPrice(planet), price) << planet;
    EXPECT_EQ(Balance::GetPlanetPrice(planet), price) << planet << " from the cache";
  }
}

TEST_F(BalanceTest, CreaturePriceStartsAtTheBaseAndRisesPerLevelAndPurchase) {
  struct Case {
    int planet, creature, bought;
    double expected;
  };
  // The base is 560 on planet 0 and the planet's estimate elsewhere, times the price factor per
  // creature id and the bought factor per purchase. On planet 3, creature 2 bought once costs 1 x
  // 2 x 2 x 2 = 8.
  const Case cases[] = {
      {0, 0, 0, 560}, {0, 1, 0, 1400},  {0, 2, 2, 560 * 6.25 * 2.25}, {0, 0, 1, 840}, {1, 0, 0, 165}, {3, 0, 0, 1},
      {3, 2, 1, 8},   {4, 1, 0, 412.5},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Balance::GetCreaturePrice(c.planet, c.creature, c.bought), c.expected)
        << c.planet << "/" << c.creature << "/" << c.bought;
  }
}

TEST_F(BalanceTest, DiamondPriceAddsThreePerPlanetAndOnePerTenPurchases) {
  struct Case {
    int planet, bought, expected;
  };
  // Creature 3 has a base of 5 diamonds. On planet 2 with 25 bought that is 5 + 6 + 2 = 13, as
  // only full tens count.
  const Case cases[] = {{0, 0, 5},   {2, 0, 11},  {2, 9, 11},  {2, 10, 12},
                        {2, 19, 12}, {2, 20, 13}, {2, 25, 13}, {4, 0, 17}};
  for (const Case& c : cases) {
    EXPECT_EQ(Balance::GetCreatureCrystalPrice(c.planet, 3, c.bought), c.expected) << c.planet << "/" << c.bought;
  }
}

TEST_F(BalanceTest, CreatureIncomeScalesWithThePlanetEstimate) {
  EXPECT_DOUBLE_EQ(Balance::GetCreatureIncome(0, 24), 5);
  EXPECT_DOUBLE_EQ(Balance::GetCreatureIncome(2, 11), 165.0 * 165.0 * 2);
  EXPECT_DOUBLE_EQ(Balance::GetCreatureIncome(3, 17), 3) << "an event reward planet earns the plain income";
  EXPECT_DOUBLE_EQ(Balance::ScaleCreatureIncome(1, 2.0), 330);
  EXPECT_DOUBLE_EQ(Balance::ScaleCreatureIncome(0, 2.0), 2);
}

TEST_F(BalanceTest, UpgradePriceScalesOnlyCoinLevelsOfBoughtPlanets) {
  struct Case {
    int planet;
    int64_t price;
    TypeMoney money;
    double expected;
  };
  // A coin price is multiplied by the planet's estimate over 560 and then rounded: on planet 1,
  // 1000 x 165 / 560 = 294.64, so 295. The first planet, the event reward planet and other kinds
  // of money keep the listed price.
  const Case cases[] = {
      {0, 1234, TypeMoney::Coin, 1234}, {1, 1000, TypeMoney::Coin, 295},  {2, 1000, TypeMoney::Coin, 49000},
      {1, 7, TypeMoney::Diamond, 7},    {2, 1234, TypeMoney::Free, 1234}, {3, 1234, TypeMoney::Coin, 1234},
  };
  for (const Case& c : cases) {
    ImprovementLevelInfo level;
    level.Price = c.price;
    level.TypeMoney = c.money;
    EXPECT_EQ(Balance::GetUpgradePrice(c.planet, level), c.expected) << c.planet << "/" << c.price;
  }
}

TEST_F(BalanceTest, OptimalCreatureIsTheCheapestPerMergedValueStrictly) {
  struct Case {
    const char* what;
    int planet, available;
    std::map<int, int> bought;
    int expected;
  };
  // A creature must cost less than the first creatures that merge into it, each dearer than the
  // last. On planet 0 two of them cost 560 + 840 = 1400, exactly the second creature's price, so
  // it is refused. Four cost 4550, above the third's 3500, so that one is taken; one earlier
  // purchase lifts it to 5250 and it loses.
  const std::vector<Case> cases = {
      {"fewer than three creatures", 1, 2, {}, 0},
      {"a price equal to the threshold is not taken", 0, 3, {}, 0},
      {"a dearer first creature makes the second worth it", 0, 3, {{0, 1}}, 1},
      {"four of the first merge into the third", 0, 4, {}, 2},
      {"the candidate's own purchases count", 0, 4, {{2, 1}}, 0},
      {"the highest available creature is never offered", 1, 4, {}, 2},
      {"a purchase factor of one gives no threshold", 2, 6, {}, 0},
      {"the same tie on a bought planet", 4, 3, {}, 0},
  };
  for (const Case& c : cases) {
    auto bought = [&c](int id) {
      auto it = c.bought.find(id);
      return it == c.bought.end() ? 0 : it->second;
    };
    EXPECT_EQ(Balance::GetOptimalCreatureId(c.planet, c.available, bought), c.expected) << c.what;
  }
}

TEST_F(BalanceTest, OptimalCreatureWithoutACurrentPlanetIsTheFirst) { EXPECT_EQ(Balance::GetOptimalCreatureId(0), 0); }

}  // namespace
