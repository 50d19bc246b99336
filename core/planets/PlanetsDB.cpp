#include "core/planets/PlanetsDB.h"

#include <stdexcept>
#include <string>

#include "core/planets/RaceTree.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

PlanetsDB& PlanetsDB::Current() {
  // ProcessState: read once from the shipped data; a test that changes it puts it back.
  static PlanetsDB db = [] {
    if (auto loaded = engine::Resources::first<PlanetsDB>()) return *loaded;
    // Keeps a broken install playable on the starting planets instead of failing every lookup.
    engine::Log::error("PlanetsDB: no planets database asset; using the five starting planets");
    PlanetsDB made;
    for (int32_t id = 0; id < 5; ++id) {
      PlanetData planet;
      planet.Id = id;
      made.Planets.push_back(planet);
    }
    return made;
  }();
  return db;
}

const PlanetData& PlanetsDB::GetPlanetByID(int32_t id) const {
  const PlanetData* planet = GetPlanet(id);
  if (!planet) throw std::logic_error("PlanetsDB: no planet with id " + std::to_string(id));
  return *planet;
}

const PlanetData* PlanetsDB::GetPlanet(int32_t id) const {
  if (id < 0 || id >= static_cast<int32_t>(Planets.size())) return nullptr;
  return &Planets[static_cast<std::size_t>(id)];
}

bool PlanetsDB::IsEventRewardPlanet(int32_t id) const {
  const PlanetData* planet = GetPlanet(id);
  return planet && planet->IsEventRewardPlanet;
}

std::string PlanetsDB::GetRegionNameKey(int idRegion, TypeRace race) {
  std::string key = "RegionName" + std::to_string(idRegion);
  if (race != TypeRace::Simple) key += "_" + std::string(RaceTree::RaceName(race));
  return key;
}
