#pragma once

#include "core/data/PlayerPlanetsData.h"
#include "core/data/PlayerProgressData.h"
#include "core/data/PlayerResourcesData.h"

// Runs at every start. A save without planets (every new game) gets planet 0;
// moving the single-world board onto it comes with the save migrations.
class MigratorToPlanetsFeature {
 public:
  MigratorToPlanetsFeature(PlayerPlanetsData& planets, PlayerProgressData& progress, PlayerResourcesData& resources)
      : planets(planets), progress(progress), resources(resources) {}
  void Migrate();

 private:
  PlayerPlanetsData& planets;
  [[maybe_unused]] PlayerProgressData& progress;
  [[maybe_unused]] PlayerResourcesData& resources;
};
