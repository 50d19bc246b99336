/*
 * Checks how a planet's income is worked out and read back. CalculateCoinsPerSecond turns the
 * creatures on each owned planet into a stored figure, scaled by the planet's level and rounded
 * up, and sums the figures by currency. Queries multiply what is stored by the bonus factors valid
 * at the moment of asking. So a change to a field or level stays invisible until the next
 * calculation, while a timer, booster or chest shows at once. The fixture puts small planet and
 * creature databases and its own player records behind the global wrappers, and the tests fill
 * those records directly.
 */
#include "core/wrappers/CoinsPerSecond.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/CreaturesDB.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "economy/Balance.h"
#include "economy/BoostersController.h"
#include "economy/StrangeChestController.h"
#include "support/UseCreaturesDB.h"

namespace {

// The currency decides which sum a planet's income joins. The event-reward flag decides whether
// the strange chest counts while that planet is the one being played.
PlanetData MakePlanet(int32_t id, TypeCoins currency, bool eventReward) {
  PlanetData planet;
  planet.Id = id;
  planet.PlanetCurrency = currency;
  planet.IsEventRewardPlanet = eventReward;
  planet.IdCatPriceFacor = 1;
  planet.BaseBoughtCoef = 1;
  return planet;
}

// Planets 0 and 3 pay default coins, 1 and 2 are event-reward planets paying bug and ocean coins. Creatures 0, 1
// and 2 earn 0.5, 1 and 2.5 on the planets estimated at 1 (0, 1, 2); the last creature, 24, earns 10, so planet 3
// is estimated at 10. The clock is set by hand; no bonus applies until a test adds one.
class CoinsPerSecondTest : public gametest::GameTest {
 protected:
  CoinsPerSecondTest() {
    // The planets database is shared by the whole process, so its list is copied here and put back
    // by the destructor.
    savedPlanets = PlanetsDB::Current().Planets;
    PlanetsDB::Current().Planets = {MakePlanet(0, TypeCoins::Default, false), MakePlanet(1, TypeCoins::Bug, true),
                                    MakePlanet(2, TypeCoins::Ocean, true), MakePlanet(3, TypeCoins::Default, false)};
    auto creatures = std::make_shared<CreaturesDB>();
    // The list needs 25 entries so that index 24 is the last creature, which the calculation
    // treats differently from the others.
    for (int i = 0; i < 25; ++i) creatures->Creatures.push_back(std::make_shared<CreatureDBItem>());
    creatures->Creatures[0]->CoinPerSecond = 0.5f;
    creatures->Creatures[1]->CoinPerSecond = 1;
    creatures->Creatures[2]->CoinPerSecond = 2.5f;
    creatures->Creatures[24]->CoinPerSecond = 10;
    testsupport::UseCreaturesDB(creatures);
    Balance::ResetForTests();

    TimeController::Init();
    // The wrappers work on the fixture's own records, so a test can edit timers or progress
    // directly and the next query sees it.
    PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(timers);
    // 1000 lies after the 900 and before the 5000 that AddTimer passes, so timers added by the
    // tests count as running.
    TimeController::Instance().HardSetSyncTime(1000);
    PlayerData::DataProgress = std::make_unique<PlayerProgressDataWrapper>(progress);
    PlayerData::DataResources = std::make_unique<PlayerResourcesDataWrapper>(resources);
    PlayerData::DataPlanets = std::make_unique<PlayerPlanetsDataWrapper>(planetsRecord);
  }
  // Undoes the global changes of the constructor, so that tests running later in the same process
  // do not see these planets and creatures.
  ~CoinsPerSecondTest() override {
    PlanetsDB::Current().Planets = savedPlanets;
    CreaturesDB::Reset();
    Balance::ResetForTests();
  }

  // Owns the planet with that id and makes it current; answers its list index.
  static int Own(int32_t id) {
    // The new planet goes to the end of the list, so its index is the count minus one. Index and
    // id part as soon as an id is skipped: owning 0, 2 and 3 gives planet 3 the index 2.
    PlayerData::DataPlanets->CreatePlanet(id);
    return PlayerData::DataPlanets->GetNumberOfPlanets() - 1;
  }
  static PlanetItemWrapper& Planet(int index) { return *PlayerData::DataPlanets->GetPlanetByIndex(index); }
  static void Place(int index, int idCreature, int count) {
    // Creatures are added to what already stands there, and nothing is recalculated. The second
    // constructor argument is 0 for creatures 0 to 5 and 4 for creature 24.
    auto& field = Planet(index).GetData().PlanetResourceData.Cretures;
    for (int i = 0; i < count; ++i) field.push_back(std::make_shared<CreatureItem>(idCreature, idCreature / 6));
  }
  static void ClearField(int index) { Planet(index).GetData().PlanetResourceData.Cretures.clear(); }
  // Region 4 opened with that many discovered-creature entries.
  static void OpenInLastRegion(int index, int entries) {
    // The list is padded to five regions so that index 4 exists. Its entries are cleared before
    // filling, so repeated calls set the number instead of adding to it.
    auto& regions = Planet(index).GetData().PlanetProgressData.OpenedRegions;
    while (regions.size() < 5) regions.push_back(std::make_shared<RegionInfo>());
    regions[4]->OpenedCreatures.clear();
    for (int i = 0; i < entries; ++i) regions[4]->OpenedCreatures.push_back(std::make_shared<OpenedCreatureInfo>());
  }
  // Writes the level straight into the record, without the reward step, so a test has to
  // recalculate before the new level shows in the income.
  static void SetLevel(int index, int level) { Planet(index).PlanetLevelData->GetData().Level = level; }
  // The timer is returned so that a test can later remove it or mark it as done.
  static std::shared_ptr<TimerObject> AddTimer(TypeTimer kind, std::vector<int32_t> properties = {}) {
    auto timer = std::make_shared<TimerObject>();
    timer->Initialize(kind, 900, 5000, std::move(properties));
    TimeController::Instance().AddTimer(timer);
    return timer;
  }

  std::vector<PlanetData> savedPlanets;
  PlayerTimersData timers;
  PlayerProgressData progress;
  PlayerResourcesData resources;
  PlayerPlanetsData planetsRecord;
  // This instance is separate from the one PlayerData::DataResources owns, which the level reward
  // test uses instead.
  CoinsPerSecond cps;
};

// Creatures already on the field do not show before a calculation. An index outside the list, on
// either side, reads as 0 instead of failing.
TEST_F(CoinsPerSecondTest, NothingIsEarnedBeforeTheFirstCalculation) {
  const int index = Own(0);
  Place(index, 1, 3);
  EXPECT_EQ(static_cast<double>(cps), 0);
  EXPECT_EQ(cps[0], 0);
  EXPECT_EQ(cps.GetCPSforCurrency(TypeCoins::Default), 0);
  EXPECT_EQ(cps.GetCoinsPerSecondWithoutBonus(), 0);
  cps.CalculateCoinsPerSecond();
  EXPECT_EQ(static_cast<double>(cps), 3);
  EXPECT_EQ(cps[1], 0) << "past the end of the list";
  EXPECT_EQ(cps[-1], 0);
}

// The factor is 1 plus 0.01 for each level above the first. Four creatures at 2.5 make 10, so
// level 2 gives 10.1 and is rounded up to 11. Because of the rounding up, a tiny excess in the
// factor is worth a whole coin: at level 21 the product is just above 12 and becomes 13.
TEST_F(CoinsPerSecondTest, TheLevelFactorIsSinglePrecisionAndTheFigureIsRoundedUp) {
  struct Case {
    int countOf2_5;  // creatures earning 2.5
    int level;
    double expected;
  };
  const Case cases[] = {
      {3, 1, 8},     // 7.5
      {4, 1, 10},    // exactly 10
      {4, 11, 12},   // 1.10000002f x 10 = 11.0000002
      {4, 21, 13},   // 1.20000005f x 10: a double factor would give 12
      {4, 101, 20},  // 2 exactly
      {4, 2, 11},    // 10.1
  };
  const int index = Own(0);
  for (const auto& c : cases) {
    // The rows share one planet, so the creatures of the row before must go first.
    ClearField(index);
    Place(index, 2, c.countOf2_5);
    SetLevel(index, c.level);
    cps.CalculateCoinsPerSecond();
    EXPECT_EQ(cps[index], c.expected) << c.countOf2_5 << " at level " << c.level;
    EXPECT_EQ(cps.GetCPSforCurrency(TypeCoins::Default), c.expected) << c.countOf2_5 << " at level " << c.level;
  }
}

// The last creature earns its 10 times (1 + 0.1 per entry in region 4), once, whatever its number
// on the field, and nothing without an entry. Three entries give 13, the creature beside it adds
// 0.5, and 13.5 is rounded up to 14.
TEST_F(CoinsPerSecondTest, TheLastCreatureCountsOnlyThroughItsDiscoveriesInRegionFour) {
  struct Case {
    int entriesInRegion4;
    int onField;
    double expected;
  };
  // One creature earning 0.5 always stands beside, so rounding up never sits on a whole number.
  const Case cases[] = {
      {0, 5, 1},    // 0.5: the last creature adds nothing without discoveries
      {1, 0, 12},   // (0.1 + 1) x 10 + 0.5, though none stands on the field
      {3, 1, 14},   // 1.3 x 10 + 0.5
      {3, 7, 14},   // however many stand on the field
      {10, 2, 21},  // 2 x 10 + 0.5
  };
  const int index = Own(0);
  for (const auto& c : cases) {
    ClearField(index);
    Place(index, 0, 1);
    Place(index, 24, c.onField);
    OpenInLastRegion(index, c.entriesInRegion4);
    cps.CalculateCoinsPerSecond();
    EXPECT_EQ(cps[index], c.expected) << c.entriesInRegion4 << " discovered, " << c.onField << " on the field";
  }
}

// The stored figure is overwritten only when the planet counts, while the currency sum is built
// anew by each calculation. That is why the third step still reads 2 for the planet but 0 for bug
// coins.
TEST_F(CoinsPerSecondTest, AnUnseenPlanetCountsOnlyFromTwoCoinsAndOtherwiseKeepsItsOldFigure) {
  Own(0);
  const int bugs = Own(1);
  ASSERT_FALSE(Planet(bugs).PlanetProgressData->FirstSeenPlanet());
  struct Step {
    int countOf0_5;
    bool seen;
    double planetFigure;
    double bugCoins;
  };
  const Step steps[] = {
      {3, false, 0, 0},  // 1.5 unseen: never counted, so 0
      {4, false, 2, 2},  // 2.0 counts
      {3, false, 2, 0},  // 1.5 again: keeps its last figure, adds nothing to its currency
      {3, true, 2, 2},   // seen: 1.5 counts, rounded up
      {1, true, 1, 1},
  };
  // The steps depend on their order, because they share one calculator: the third reads the figure
  // that the second left behind.
  for (const auto& s : steps) {
    ClearField(bugs);
    Place(bugs, 0, s.countOf0_5);
    Planet(bugs).PlanetProgressData->SetFirstSeenPlanet(s.seen);
    cps.CalculateCoinsPerSecond();
    EXPECT_EQ(cps[bugs], s.planetFigure) << s.countOf0_5 << (s.seen ? " seen" : " unseen");
    EXPECT_EQ(cps.GetCPSforCurrency(TypeCoins::Bug), s.bugCoins) << s.countOf0_5 << (s.seen ? " seen" : " unseen");
  }
  EXPECT_EQ(cps[0], 0) << "a main planet with nothing on its field counts with 0";
}

// Planet 3 stands at index 2, yet its single creature earns 10. Taken by index it would get the
// estimate of planet 2, which is 1, so the calculation has to go by the planet's id.
TEST_F(CoinsPerSecondTest, CurrenciesSumTheirPlanetsAndIncomeUsesThePlanetId) {
  const int first = Own(0);
  const int ocean = Own(2);
  const int third = Own(3);
  Place(first, 1, 2);  // 2
  Place(ocean, 2, 1);  // 2.5 -> 3
  Place(third, 1, 1);  // planet 3 is estimated at 10: 10
  int changed = 0;
  cps.CoinsPerSecondChangedEvent.add([&] { ++changed; });
  cps.CalculateCoinsPerSecond();
  // Three planets were calculated but the event came once: it is raised per calculation, not per
  // planet.
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(cps[first], 2);
  EXPECT_EQ(cps[ocean], 3);
  EXPECT_EQ(cps[third], 10);
  EXPECT_EQ(cps.GetCPSforCurrency(TypeCoins::Default), 12);
  EXPECT_EQ(cps.GetCPSforCurrency(TypeCoins::Ocean), 3);
  EXPECT_EQ(cps.GetCPSforCurrency(TypeCoins::Bug), 0);

  // The conversion follows the coin currency being played.
  EXPECT_EQ(static_cast<double>(cps), 12);
  // There is no recalculation between the switch and the read. The sums of all currencies are
  // stored already and the conversion just picks one.
  CurrencyChangeController::Currency = static_cast<int32_t>(TypeCoins::Ocean);
  EXPECT_EQ(static_cast<double>(cps), 3);
  EXPECT_EQ(cps.GetCoinsPerSecondWithoutBonus(), 3);

  // The figures stay until the next calculation.
  Place(first, 1, 5);
  EXPECT_EQ(cps[first], 2);
  cps.CalculateCoinsPerSecond();
  EXPECT_EQ(cps[first], 7);
  EXPECT_EQ(changed, 2);
}

// The unknown planet keeps its place in the list with a figure of 0, so the indexes of the planets
// after it still match.
TEST_F(CoinsPerSecondTest, APlanetTheDatabaseLacksEarnsNothingAndHarmsNoOther) {
  const int unknown = Own(9);
  const int first = Own(0);
  Place(unknown, 1, 3);
  Place(first, 1, 3);
  cps.CalculateCoinsPerSecond();
  EXPECT_EQ(cps[unknown], 0);
  EXPECT_EQ(cps[first], 3);
  EXPECT_EQ(cps.GetCPSforCurrency(TypeCoins::Default), 3);
}

// The calculation runs before any bonus exists, which shows that the stored figure of 2 is free of
// bonuses. The general factor of 3.25 makes it 6.5, and the booster's 2 makes it 13. The queries
// named "without bonus" leave out just the temporary factor and so answer 6.5.
TEST_F(CoinsPerSecondTest, BonusFactorsApplyAtQueryTime) {
  const int first = Own(0);
  Place(first, 1, 2);
  PlayerData::DataPlanets->SetCurrentPlanet(0);
  cps.CalculateCoinsPerSecond();

  progress.LevelsOfUniverses = {2};
  for (int i = 0; i < 5; ++i) PlayerData::DataResources->AddFriend("friend" + std::to_string(i));
  EXPECT_DOUBLE_EQ(CoinsPerSecond::GetGeneralBonusFactor(), 3.25);
  EXPECT_EQ(CoinsPerSecond::GetTempBonusFactor(), 1);

  auto doubleCoins = AddTimer(TypeTimer::DoubleCoinsTimer);  // no properties: the default coins
  EXPECT_EQ(CoinsPerSecond::GetTempBonusFactor(), 2);
  AddTimer(TypeTimer::BoosterTimer, {static_cast<int32_t>(TypeBooster::Money2xTimer)});
  // The controller is built after its booster timer was added and stays alive while the factors
  // are read; the last test keeps the same order.
  BoostersController boosters;
  EXPECT_EQ(CoinsPerSecond::GetTempBonusFactor(), 4) << "timer and booster together";
  PlayerData::DataTimers->RemoveTimer(doubleCoins);
  EXPECT_EQ(CoinsPerSecond::GetTempBonusFactor(), 2) << "the booster alone";

  EXPECT_DOUBLE_EQ(cps[first], 2 * 3.25 * 2);
  EXPECT_DOUBLE_EQ(static_cast<double>(cps), 2 * 3.25 * 2);
  EXPECT_DOUBLE_EQ(cps.GetCoinsPerSecondInPlanetWithoutBonus(first), 2 * 3.25) << "the general factor only";
  EXPECT_DOUBLE_EQ(cps.GetCoinsPerSecondWithoutBonus(), 2 * 3.25);
}

// What matters is the planet being played, not the one being asked about. With planet 1 active
// even the main planet reads 2 instead of 4, and with planet 0 active the event planet itself
// reads 6.
TEST_F(CoinsPerSecondTest, TheStrangeChestIsIgnoredEverywhereWhileAnEventRewardPlanetIsPlayed) {
  const int first = Own(0);
  const int bugs = Own(1);
  Place(first, 1, 2);
  Planet(bugs).PlanetProgressData->SetFirstSeenPlanet(true);
  Place(bugs, 1, 3);
  cps.CalculateCoinsPerSecond();
  auto chest = AddTimer(TypeTimer::StrangeChest);
  // The controller takes up the chest's timer in this call, so the timer has to be added before
  // it.
  StrangeChestController::LoadTimer();

  struct Case {
    int32_t activePlanet;
    double factor;
  };
  for (const Case& c : {Case{0, 2}, Case{1, 1}, Case{3, 2}}) {  // planet 3 is not owned: it is no event planet
    PlayerData::DataPlanets->SetCurrentPlanet(c.activePlanet);
    EXPECT_EQ(CoinsPerSecond::GetFullBonusFactor(), c.factor) << c.activePlanet;
    EXPECT_EQ(cps[first], 2 * c.factor) << "also the other planets' figures; active " << c.activePlanet;
    EXPECT_EQ(cps[bugs], 3 * c.factor) << c.activePlanet;
    EXPECT_EQ(cps.GetCPSforCurrency(TypeCoins::Bug), 3 * c.factor) << c.activePlanet;
  }

  // Once the clock has completed the chest's timer the next ask drops it.
  PlayerData::DataPlanets->SetCurrentPlanet(0);
  chest->IsDone = true;
  // This query also changes state: finding the timer done, it removes it from the player's timers.
  EXPECT_EQ(CoinsPerSecond::GetStrangeChestBonusFactor(), 1);
  EXPECT_EQ(PlayerData::DataTimers->GetTimer(TypeTimer::StrangeChest), nullptr);
}

// Asking for a shorter list does not shrink it. After Dispose the object can still be used: the
// next calculation fills the list again, but the earlier listener is gone and hears nothing.
TEST_F(CoinsPerSecondTest, TheListOnlyGrowsAndDisposeDropsItAndTheListeners) {
  cps.RefreshList(3);
  cps.RefreshList(1);
  const int first = Own(0);
  Place(first, 1, 4);
  cps.CalculateCoinsPerSecond();
  EXPECT_EQ(cps[first], 4);
  EXPECT_EQ(cps[2], 0) << "entries beyond the owned planets stay";
  int changed = 0;
  cps.CoinsPerSecondChangedEvent.add([&] { ++changed; });
  cps.Dispose();
  EXPECT_EQ(cps[first], 0);
  cps.CalculateCoinsPerSecond();
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(cps[first], 4);
}

// Taking the reward recalculates the instance owned by the resources wrapper, so that one is
// watched here. At level 20 the income is 11.9, rounded up to 12; level 21 gives slightly more
// than 12 and so 13.
TEST_F(CoinsPerSecondTest, TakingALevelRewardRaisesThePlanetsIncome) {
  const int first = Own(0);
  Place(first, 2, 4);  // 10
  SetLevel(first, 20);
  ::CoinsPerSecond& owned = PlayerData::DataResources->CoinsPerSecond();
  owned.CalculateCoinsPerSecond();
  EXPECT_EQ(owned[first], 12);  // 1.19f x 10 = 11.9

  PlanetLevelDataWrapper& level = *Planet(first).PlanetLevelData;
  // Reaching the full target only makes a reward available; the level-up is announced by
  // GetReward.
  level.GetData().NumberOfMerges = level.GetFullTarget();
  level.CheckConditionsOfFullness();
  ASSERT_FALSE(level.IsRewardGotten());
  double seenByLevelUp = 0;
  // The figure is read inside the handler because afterwards it would be 13 whichever came first,
  // the recalculation or the announcement.
  level.LevelUpEvent.add([&](int) { seenByLevelUp = owned[first]; });
  level.GetReward();
  EXPECT_EQ(level.GetLevel(), 21);
  EXPECT_EQ(seenByLevelUp, 13) << "recomputed before the level-up is announced";
}

}  // namespace

namespace {

// Each active bonus doubles the income, so all three give 2 x 2 x 2 = 8. On the event planet the
// chest drops out and the booster remains, which leaves 2.
TEST_F(CoinsPerSecondTest, TheTimersTheBoosterAndTheChestMultiply) {
  Own(0);
  Own(1);  // an event-reward planet
  struct Case {
    bool x2Timer, booster, chest;
    int32_t planet;
    double factor;
  };
  const Case cases[] = {
      {false, false, false, 0, 1}, {true, false, false, 0, 2}, {false, true, false, 0, 2}, {true, true, false, 0, 4},
      {false, false, true, 0, 2},  {true, true, true, 0, 8},   {false, false, true, 1, 1}, {false, true, true, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x2Timer << c.booster << c.chest << " planet " << c.planet);
    // Emptying the record removes the timers of the row before, so the bonuses do not pile up.
    timers.Timers.clear();
    if (c.x2Timer) AddTimer(TypeTimer::DoubleCoinsTimer);
    if (c.booster) AddTimer(TypeTimer::BoosterTimer, {static_cast<int32_t>(TypeBooster::Money2xTimer)});
    if (c.chest) AddTimer(TypeTimer::StrangeChest);
    // Called on rows without a chest too, so that the controller matches the timers just rebuilt.
    StrangeChestController::LoadTimer();
    PlayerData::DataPlanets->SetCurrentPlanet(c.planet);
    BoostersController boosters;
    // Dividing by the general factor leaves just the timer, booster and chest part.
    EXPECT_EQ(CoinsPerSecond::GetFullBonusFactor() / CoinsPerSecond::GetGeneralBonusFactor(), c.factor);
  }
}

}  // namespace
