#pragma once

#include <cstdint>
#include <memory>

#include "core/data/PlayerPlanetsData.h"

// Owns the planets record of the save and answers the current planet.
class PlayerPlanetsDataWrapper {
 public:
  explicit PlayerPlanetsDataWrapper(PlayerPlanetsData& data) : data(data) {}
  PlayerPlanetsData& GetData() { return data; }

  int32_t GetIdCurrentPlanet() const { return data.IdActivePlanet; }
  // The created planet of that id, or null.
  std::shared_ptr<PlanetItem> GetCurrentPlanet() const { return data.GetPlanet(data.IdActivePlanet); }
  void SetCurrentPlanet(int32_t id) { data.IdActivePlanet = id; }

 private:
  PlayerPlanetsData& data;
};
