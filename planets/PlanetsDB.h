#pragma once

#include <cstdint>
#include <vector>

#include "planets/PlanetData.h"

// The planets database. Until the data asset exists it holds the five
// ordinary planets 0..4.
class PlanetsDB {
 public:
  static PlanetsDB& Current();

  // Null for an id the database lacks.
  const PlanetData* GetPlanet(int32_t id) const;
  bool IsEventRewardPlanet(int32_t id) const;

  std::vector<PlanetData> Planets;
};
