#pragma once

#include "core/data/PlayerPlanetsData.h"
#include "core/data/PlayerProgressData.h"
#include "core/data/PlayerResourcesData.h"

// Moves the single board of saves from before planets into planet 0; every new game gets its planet 0 here too.
// Runs at every start and leaves a save that has a planet alone.
class MigratorToPlanetsFeature {
 public:
  MigratorToPlanetsFeature(PlayerPlanetsData& planetData, PlayerProgressData& playerProgressData,
                           PlayerResourcesData& playerResourcesData)
      : planetData(planetData), playerProgressData(playerProgressData), playerResourcesData(playerResourcesData) {}
  void Migrate();

 private:
  void FixShowedCatsInStore(PlanetProgressData& planet);
  void InitImprovements(PlanetProgressData& planet);
  void InitOpenedCatsRegion();
  void InitOpenedRaceCats();

  PlayerPlanetsData& planetData;
  PlayerProgressData& playerProgressData;
  PlayerResourcesData& playerResourcesData;
};
