/*
 * Tests the lookup of the current planet and its race, both taken from the static
 * PlayerData::DataPlanets. With no wrapper, no planet chosen or an id that is not owned, the
 * answers are null and the Simple race.
 */
#include "core/CurrentPlanet.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"

namespace {

class CurrentPlanetTest : public gametest::GameTest {
 protected:
  CurrentPlanetTest() { PlayerData::DataProgress = std::make_unique<PlayerProgressDataWrapper>(progress); }
  PlayerPlanetsData record;
  PlayerProgressData progress;
};

TEST_F(CurrentPlanetTest, NoPlayerDataIsNoPlanetAndTheSimpleRace) {
  ASSERT_EQ(PlayerData::DataPlanets, nullptr);
  EXPECT_EQ(CurrentPlanet(), nullptr);
  EXPECT_EQ(CurrentRace(), TypeRace::Simple);
}

TEST_F(CurrentPlanetTest, FollowsThePlanetThePlayerIsOn) {
  PlayerData::DataPlanets = std::make_unique<PlayerPlanetsDataWrapper>(record);
  PlayerPlanetsDataWrapper& planets = *PlayerData::DataPlanets;
  EXPECT_EQ(CurrentPlanet(), nullptr) << "none set yet";
  EXPECT_EQ(CurrentRace(), TypeRace::Simple);
  for (int32_t id : {0, 5}) planets.CreatePlanet(id);

  // Planet 5 is the bugs' reward planet; planet 7 is not owned, so there is none to be on.
  struct Case {
    int32_t id;
    bool owned;
    TypeRace race;
  } cases[] = {{0, true, TypeRace::Simple}, {5, true, TypeRace::Bugs}, {7, false, TypeRace::Simple}};
  for (const auto& c : cases) {
    // Choosing an id that was not created is accepted. For 7 the lookup then finds nothing, and
    // the race falls back from Bugs to Simple.
    planets.SetCurrentPlanet(c.id);
    EXPECT_EQ(CurrentPlanet(), c.owned ? planets.GetPlanet(c.id) : nullptr) << c.id;
    EXPECT_EQ(CurrentRace(), c.race) << c.id;
  }
  // The static would outlive the fixture's `record` that the wrapper was built on, so it is
  // cleared here.
  PlayerData::DataPlanets.reset();
}

}  // namespace
