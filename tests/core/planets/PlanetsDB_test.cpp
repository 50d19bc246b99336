#include "core/planets/PlanetsDB.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/planets/RaceTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "planets/PlanetsController.h"
#include "planets/SpaceMap.h"
#include "planets/SpaceMapLayout.h"

namespace {

TEST(PlanetsDBTest, TheShippedTableKeepsTheGamesFixedPlanets) {
  const PlanetsDB& db = PlanetsDB::Current();
  ASSERT_GE(db.GetNumberOfPlanets(), 9);
  for (int32_t id = 0; id < db.GetNumberOfPlanets(); ++id) {
    const PlanetData& planet = db.GetPlanetByID(id);
    EXPECT_EQ(planet.Id, id) << "a planet's id is its row";
    EXPECT_GT(planet.BubbleRechargeDuration, 0) << id;
    EXPECT_FALSE(planet.AllowedUpgrades.empty()) << id;
    EXPECT_FALSE(planet.PlanetAssetsLink.empty()) << id;
    const bool eventReward = id >= 5 && id <= 8;
    EXPECT_EQ(planet.IsEventRewardPlanet, eventReward) << id;
    if (!eventReward) {
      EXPECT_EQ(planet.PlanetCurrency, TypeCoins::Default) << id;
    }
  }
  const PlanetData& first = db.GetPlanetByID(0);
  EXPECT_EQ(first.Race, TypeRace::Simple);

  struct Reward {
    int32_t id;
    TypeRace race;
    TypeCoins currency;
  } rewards[] = {{5, TypeRace::Bugs, TypeCoins::Bug},
                 {6, TypeRace::Merfolk, TypeCoins::Ocean},
                 {7, TypeRace::Dragons, TypeCoins::Dragons},
                 {8, TypeRace::Avians, TypeCoins::Avian}};
  for (const auto& r : rewards) {
    EXPECT_EQ(db.GetPlanetByID(r.id).Race, r.race) << r.id;
    EXPECT_EQ(db.GetPlanetByID(r.id).PlanetCurrency, r.currency) << r.id;
  }
}

TEST(PlanetsDBTest, UnknownIdsAreNullForSavesAndAFaultForCallers) {
  const PlanetsDB& db = PlanetsDB::Current();
  for (int32_t id : {-1, db.GetNumberOfPlanets()}) {
    EXPECT_EQ(db.GetPlanet(id), nullptr) << id;
    EXPECT_FALSE(db.IsEventRewardPlanet(id)) << id;
    EXPECT_THROW(db.GetPlanetByID(id), std::logic_error) << id;
  }
}

// A main planet waits for its own bundles without listening for a failure: only the reward planets may be
// downloaded. And the space map has a place for every planet.
TEST(PlanetsDBTest, OnlyRewardPlanetsComeFromTheContentHostAndTheMapHasAnAnchorPerPlanet) {
  const PlanetsDB& db = PlanetsDB::Current();
  for (int32_t id = 0; id < db.GetNumberOfPlanets(); ++id) {
    const PlanetData& planet = db.GetPlanetByID(id);
    if (!planet.IsEventRewardPlanet) {
      EXPECT_FALSE(planet.UseRemoteAssets) << "main planet " << id;
    }
  }
  EXPECT_EQ(SpaceMapLayout::Current().Anchors.size(), static_cast<std::size_t>(db.GetNumberOfPlanets()));

  SpaceMap::RegisterTemplate();
  engine::GameObject* map = engine::Templates::instantiate(SpaceMap::TemplatePath);
  ASSERT_NE(map, nullptr);
  const PlanetsController* planets = map->get_component<SpaceMap>()->planetsController.get();
  ASSERT_NE(planets, nullptr);
  ASSERT_TRUE(planets->anchorList);
  EXPECT_EQ(planets->anchorList->transform()->child_count(), static_cast<std::size_t>(db.GetNumberOfPlanets()));
  engine::Object::destroy_immediate(map);
}

TEST(RaceTreeTest, ParentsAndActiveRacesFollowTheEvolutionTree) {
  const auto unknown = static_cast<TypeRace>(12);
  struct Case {
    TypeRace race;
    TypeRace parent;
    std::vector<TypeRace> active;
  } cases[] = {
      {TypeRace::Simple, TypeRace::Simple, {TypeRace::Simple}},
      {TypeRace::Hybrids, TypeRace::Simple, {TypeRace::Hybrids, TypeRace::Simple}},
      {TypeRace::Robots, TypeRace::Simple, {TypeRace::Robots, TypeRace::Simple}},
      {TypeRace::Biomass, TypeRace::Simple, {TypeRace::Biomass, TypeRace::Simple}},
      {TypeRace::Chaos, TypeRace::Hybrids, {TypeRace::Chaos, TypeRace::Hybrids, TypeRace::Simple}},
      {TypeRace::Templars, TypeRace::Hybrids, {TypeRace::Templars, TypeRace::Hybrids, TypeRace::Simple}},
      {TypeRace::Bugs, TypeRace::Bugs, {TypeRace::Bugs}},
      {TypeRace::Merfolk, TypeRace::Merfolk, {TypeRace::Merfolk}},
      {TypeRace::Dragons, TypeRace::Dragons, {TypeRace::Dragons}},
      {TypeRace::Avians, TypeRace::Avians, {TypeRace::Avians}},
      {unknown, TypeRace::Simple, {unknown, TypeRace::Simple}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RaceTree::GetParentRace(c.race), c.parent) << static_cast<int>(c.race);
    std::vector<TypeRace> races{TypeRace::Robots};  // appends, keeps what was there
    RaceTree::SetAllActiveRacesOnPlanet(c.race, races);
    std::vector<TypeRace> expected{TypeRace::Robots};
    expected.insert(expected.end(), c.active.begin(), c.active.end());
    EXPECT_EQ(races, expected) << static_cast<int>(c.race);
  }
}

}  // namespace
