#pragma once

#include "core/data/PlayerPlanetsData.h"
#include "core/data/PlayerResourcesData.h"

// Runs at every start; the cloud-save conversion comes with the save migrations.
class MigratorToAndroidCloudSaveFeature {
 public:
  MigratorToAndroidCloudSaveFeature(PlayerResourcesData& resources, PlayerPlanetsData& planets)
      : resources(resources), planets(planets) {}
  void Migrate() {}

 private:
  [[maybe_unused]] PlayerResourcesData& resources;
  [[maybe_unused]] PlayerPlanetsData& planets;
};
