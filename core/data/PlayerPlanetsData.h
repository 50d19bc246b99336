#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/PlanetItem.h"
#include "core/data/TypeRace.h"
#include "engine/json/Record.h"

struct PlayerPlanetsData {
  int32_t IdActivePlanet = 0;                            // planet id of the current planet
  std::vector<std::shared_ptr<PlanetItem>> PlanetsList;  // creation order; only grows

  // Appends a new planet with region 0 open and its first creature known. The planet's race and whether it is an
  // event-reward planet come from the planets database, which the caller reads. Does not look for an existing
  // planet of that id.
  std::shared_ptr<PlanetItem> CreateNewPlanetItem(int32_t id, TypeRace race, bool isEventRewardPlanet);
  // The first planet of that id in list order, or null.
  std::shared_ptr<PlanetItem> GetPlanet(int32_t id) const;
};
ENGINE_RECORD(PlayerPlanetsData, IdActivePlanet, PlanetsList)
