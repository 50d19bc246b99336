/*
 * Checks the queries that count the creatures in a region of a planet and give the highest
 * creature id for the current planet's race. Both depend on the static wrappers in PlayerData,
 * which the fixture builds from its own records, creating planets 0 and 2 and making 2 current.
 * Fill then adds creatures straight to a planet's resource data.
 */
#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetItemWrapper.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "kit/GameHelper.h"

namespace {

class RegionCapacityTest : public gametest::GameTest {
 protected:
  RegionCapacityTest() {
    PlayerData::DataProgress = std::make_unique<PlayerProgressDataWrapper>(progress);
    PlayerData::DataPlanets = std::make_unique<PlayerPlanetsDataWrapper>(record);
    PlayerData::DataPlanets->CreatePlanet(0);
    PlayerData::DataPlanets->CreatePlanet(2);
    PlayerData::DataPlanets->SetCurrentPlanet(2);
  }
  // The statics outlive the fixture, so they are cleared here, while record and progress still
  // exist: members are destroyed only after this body has run.
  ~RegionCapacityTest() override {
    PlayerData::DataPlanets.reset();
    PlayerData::DataProgress.reset();
  }
  // The index is a place in the list, not the planet's number: planet 2 was created second, so its
  // index is 1.
  static void Fill(int index, int region, int count) {
    auto& field = PlayerData::DataPlanets->GetPlanetByIndex(index)->GetData().PlanetResourceData;
    for (int i = 0; i < count; ++i) field.Cretures.push_back(std::make_shared<CreatureItem>(region * 6, region));
  }
  PlayerPlanetsData record;
  PlayerProgressData progress;
};

TEST_F(RegionCapacityTest, MinusOneMeansTheCurrentPlanetAndAMissingPlanetCountsAsEmpty) {
  Fill(1, 0, 15);  // planet 2, the current one
  Fill(0, 0, 16);
  struct Case {
    int region, index, count;
    bool full;
  } cases[] = {{0, -1, 15, false}, {0, 1, 15, false}, {0, 0, 16, true}, {1, -1, 0, false}, {0, 7, 0, false}};
  // Index -1 and index 1 must both give 15, one short of full, while index 0 holds 16 and is full.
  // Index 7 does not exist and gives 0.
  for (const Case& c : cases) {
    EXPECT_EQ(GameHelper::GetCountGameItemsByRegion(c.region, c.index), c.count) << c.region << "/" << c.index;
    EXPECT_EQ(GameHelper::IsRegionFull(c.region, c.index), c.full) << c.region << "/" << c.index;
  }
  Fill(1, 0, 1);
  EXPECT_TRUE(GameHelper::IsRegionFull(0)) << "16 items fill a region";
}

TEST_F(RegionCapacityTest, TheHighestCreatureFollowsTheCurrentPlanetsRace) {
  auto* progress = PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData.get();
  struct Case {
    TypeRace race;
    int max;
  } cases[] = {{TypeRace::Simple, 24}, {TypeRace::Templars, 24}, {TypeRace::Bugs, 12}, {TypeRace::Avians, 12}};
  for (const Case& c : cases) {
    progress->SetActualRace(c.race);
    EXPECT_EQ(GameHelper::GetMaxCreatureId(), c.max) << static_cast<int>(c.race);
  }
  // The destructor resets this pointer again, which does nothing once it is empty.
  PlayerData::DataPlanets.reset();
  EXPECT_EQ(GameHelper::GetMaxCreatureId(), 24) << "no planet open";
}

}  // namespace
