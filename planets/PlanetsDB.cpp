/*
 * Builds the shared planet table on first use and finds planets by index.
 */
#include "planets/PlanetsDB.h"

PlanetsDB& PlanetsDB::Current() {
  static PlanetsDB db = [] {
    PlanetsDB made;
    for (int32_t id = 0; id < 5; ++id)
      made.Planets.push_back(PlanetData{id, TypeCoins::Default, TypeRace::Simple, false});
    return made;
  }();
  return db;
}

const PlanetData* PlanetsDB::GetPlanet(int32_t id) const {
  // Ids come from outside, so both ends are checked before indexing.
  if (id < 0 || id >= static_cast<int32_t>(Planets.size())) return nullptr;
  return &Planets[static_cast<std::size_t>(id)];
}

// An unknown id counts as an ordinary planet.
bool PlanetsDB::IsEventRewardPlanet(int32_t id) const {
  const PlanetData* planet = GetPlanet(id);
  return planet && planet->IsEventRewardPlanet;
}
