/*
 * Checks the wrapper around the player's list of planets: creating them, finding them by id or by
 * list index, choosing the current one and passing on their events. The wrapper hands out one
 * cached object per planet, and handlers hang on that object, so the cache decides which listeners
 * are still heard. Changing the current planet drops some handlers of the old one, and Dispose
 * drops the handlers and the cache but leaves the record as it is. The fixture supplies both the
 * planets record and the progress record that PlayerData points to.
 */
#include "core/wrappers/PlayerPlanetsDataWrapper.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"

namespace {

class PlayerPlanetsDataWrapperTest : public gametest::GameTest {
 protected:
  PlayerPlanetsDataWrapperTest() { PlayerData::DataProgress = std::make_unique<PlayerProgressDataWrapper>(progress); }
  PlayerPlanetsData record;
  PlayerProgressData progress;
};

TEST_F(PlayerPlanetsDataWrapperTest, IdAndListIndexAreTwoNumbers) {
  PlayerPlanetsDataWrapper planets(record);
  int created = 0;
  planets.OnPlanetCreated.add([&] { ++created; });
  // Created out of id order so that id and index differ: planet 5 gets index 1 and planet 3 gets
  // index 2. Ids that were not created answer index -1 and a null planet.
  for (int32_t id : {0, 5, 3}) planets.CreatePlanet(id);
  EXPECT_EQ(created, 3);
  EXPECT_EQ(planets.GetNumberOfPlanets(), 3);

  struct Case {
    int32_t id;
    int index;
  } cases[] = {{0, 0}, {5, 1}, {3, 2}, {1, -1}, {-1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(planets.GetPlanetIndex(c.id), c.index) << c.id;
    EXPECT_EQ(planets.IsPlanetCreated(c.id), c.index >= 0) << c.id;
    PlanetItemWrapper* planet = planets.GetPlanet(c.id);
    if (c.index < 0) {
      EXPECT_EQ(planet, nullptr) << c.id;
    } else {
      ASSERT_NE(planet, nullptr) << c.id;
      EXPECT_EQ(planet->GetIdPlanet(), c.id);
      // Both lookups must return the same object, or a handler added through one would be missing
      // on the other.
      EXPECT_EQ(planets.GetPlanetByIndex(c.index), planet) << "one cached wrapper per planet";
      EXPECT_EQ(planet->PlanetProgressData->GetPlanetIndex(), c.index);
    }
  }
  // The planet's race comes from the database: planet 5 is the bugs' reward planet.
  EXPECT_EQ(planets.GetPlanet(5)->PlanetProgressData->ActualRace(), TypeRace::Bugs);

  planets.SetCurrentPlanet(3);
  EXPECT_EQ(planets.GetIndexOfCurrentPlanet(), 2);
  EXPECT_EQ(planets.GetCurrentPlanet(), planets.GetPlanet(3));
}

TEST_F(PlayerPlanetsDataWrapperTest, OutOfRangeListIndexesAnswerNull) {
  PlayerPlanetsDataWrapper planets(record);
  planets.CreatePlanet(0);
  // With one planet in the list, 1 is already the first index past its end.
  for (int index : {-1, 1, 100}) EXPECT_EQ(planets.GetPlanetByIndex(index), nullptr) << index;
  EXPECT_NE(planets.GetPlanetByIndex(0), nullptr);
}

TEST_F(PlayerPlanetsDataWrapperTest, AnUnownedCurrentPlanetIsNullButKeepsItsId) {
  PlayerPlanetsDataWrapper planets(record);
  planets.CreatePlanet(0);
  EXPECT_EQ(planets.GetCurrentPlanet(), nullptr) << "none before the first SetCurrentPlanet";
  // The id is stored without a check that the player has the planet, so callers must be ready for
  // a null current planet.
  planets.SetCurrentPlanet(4);
  EXPECT_EQ(planets.GetCurrentPlanet(), nullptr);
  EXPECT_EQ(planets.GetIdCurrentPlanet(), 4);
  EXPECT_EQ(planets.GetIndexOfCurrentPlanet(), -1);
}

TEST_F(PlayerPlanetsDataWrapperTest, ChangingPlanetDropsTheOldPlanetsHandlersBeforeTellingListeners) {
  PlayerPlanetsDataWrapper planets(record);
  planets.CreatePlanet(0);
  planets.CreatePlanet(1);
  planets.SetCurrentPlanet(0);
  PlanetItemWrapper* old = planets.GetCurrentPlanet();
  int newCreature = 0, levelUp = 0, regionChanged = 0;
  old->PlanetProgressData->OpenedNewCreatureEvent.add([&](int) { ++newCreature; });
  old->PlanetLevelData->LevelUpEvent.add([&](int) { ++levelUp; });
  old->OnRegionChanged.add([&] { ++regionChanged; });
  int seenId = -1;
  // Reads the current planet while the event is being raised: seenId becomes 1 only if the switch
  // is done before listeners are told.
  planets.OnPlanetChanged.add([&] { seenId = planets.GetCurrentPlanet()->GetIdPlanet(); });

  planets.SetCurrentPlanet(1);
  EXPECT_EQ(seenId, 1) << "listeners already see the new planet";
  // The old wrapper stays usable after the switch because it is cached. A creature appears and the
  // level event is raised by hand, so a handler still attached would be counted.
  old->PlanetProgressData->CreatureIsAppeared(1);
  old->PlanetLevelData->LevelUpEvent.invoke(2);
  old->SetIdCurrentRegion(1);
  EXPECT_EQ(newCreature, 0);
  EXPECT_EQ(levelUp, 0);
  EXPECT_EQ(regionChanged, 1) << "only the new-creature and level-up events are dropped";
  EXPECT_EQ(old->GetIdCurrentRegion(), 1);
}

TEST_F(PlayerPlanetsDataWrapperTest, OpeningARegionOnAnyWrappedPlanetIsReported) {
  PlayerPlanetsDataWrapper planets(record);
  planets.CreatePlanet(0);
  planets.CreatePlanet(2);
  planets.SetCurrentPlanet(0);
  int regions = 0;
  // Added to the whole list, and it also hears planet 2, which is not the current one.
  planets.OnRegionCreatedInPlanet.add([&] { ++regions; });
  planets.GetPlanet(2)->PlanetProgressData->CreatureIsAppeared(6);  // opens region 1
  planets.GetPlanet(0)->PlanetProgressData->CreatureIsAppeared(3);  // stays in region 0
  EXPECT_EQ(regions, 1);
}

TEST_F(PlayerPlanetsDataWrapperTest, LastMainPlanetSkipsEventRewardPlanets) {
  // The highest id among the main planets wins, not the latest created: 3, 0, 1 gives 3. Planets
  // 5, 6 and 7 are passed over, and an empty list gives 0.
  struct Case {
    std::vector<int32_t> ids;
    int32_t expected;
  } cases[] = {{{}, 0}, {{0, 2, 7}, 2}, {{0, 5, 6}, 0}, {{3, 0, 1}, 3}};
  for (const auto& c : cases) {
    PlayerPlanetsData data;
    PlayerPlanetsDataWrapper planets(data);
    for (int32_t id : c.ids) planets.CreatePlanet(id);
    EXPECT_EQ(planets.GetIdLastMainPlanet(), c.expected);
  }
}

TEST_F(PlayerPlanetsDataWrapperTest, WrappingSetsFirstSeenOnlyOnMainPlanets) {
  // Both are created with the same race and flag, so the id is what tells a reward planet from a
  // main one.
  for (int32_t id : {0, 6}) record.CreateNewPlanetItem(id, TypeRace::Simple, false);
  // Cleared in the raw records before wrapping, so a true value afterwards comes from the wrapper.
  for (auto& planet : record.PlanetsList) planet->PlanetProgressData.FirstSeenPlanet = false;
  PlayerPlanetsDataWrapper planets(record);
  EXPECT_TRUE(planets.GetPlanet(0)->PlanetProgressData->FirstSeenPlanet());
  EXPECT_FALSE(planets.GetPlanet(6)->PlanetProgressData->FirstSeenPlanet()) << "an event-reward planet keeps it";
}

TEST_F(PlayerPlanetsDataWrapperTest, DisposeDropsEveryHandlerAndTheCache) {
  PlayerPlanetsDataWrapper planets(record);
  planets.CreatePlanet(0);
  planets.SetCurrentPlanet(0);
  int changed = 0, creature = 0;
  planets.OnPlanetChanged.add([&] { ++changed; });
  planets.GetCurrentPlanet()->PlanetProgressData->OpenedNewCreatureEvent.add([&](int) { ++creature; });
  planets.Dispose();
  // The record still holds planet 0, which is why choosing it again below works without creating
  // it anew.
  EXPECT_EQ(planets.GetCurrentPlanet(), nullptr);
  planets.SetCurrentPlanet(0);
  // The handler added before Dispose must not hear this creature.
  planets.GetCurrentPlanet()->PlanetProgressData->CreatureIsAppeared(2);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(creature, 0);
  planets.Dispose();  // bears a second call
}

}  // namespace
