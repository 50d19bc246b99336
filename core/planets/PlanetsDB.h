#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/TypeRace.h"
#include "core/planets/PlanetData.h"
#include "engine/json/Record.h"

// The table of every planet the game knows, read from its data asset on first use.
class PlanetsDB {
 public:
  static constexpr std::string_view asset_type = "PlanetsDB";

  static PlanetsDB& Current();

  // Callers pass only existing ids; anything else is a programming error.
  const PlanetData& GetPlanetByID(int32_t id) const;
  // Null for an id the database lacks (for ids read from a save).
  const PlanetData* GetPlanet(int32_t id) const;
  int32_t GetNumberOfPlanets() const { return static_cast<int32_t>(Planets.size()); }
  bool IsEventRewardPlanet(int32_t id) const;
  // The translation key of a region's name in a race: "RegionName2", "RegionName2_Hybrids".
  static std::string GetRegionNameKey(int idRegion, TypeRace race);

  std::vector<PlanetData> Planets;  // index = planet id
};
ENGINE_RECORD(PlanetsDB, Planets)
