#pragma once

#include "core/data/PlayerPlanetsData.h"
#include "core/data/PlayerResourcesData.h"
#include "core/planets/ImprovementsDB.h"

// Works out once what the player has spent on improvements: the refund after a cloud restore gives it back.
class MigratorToAndroidCloudSaveFeature {
 public:
  MigratorToAndroidCloudSaveFeature(PlayerResourcesData& playerResourcesData, PlayerPlanetsData& planetData,
                                    const ImprovementsDB& catalogue = ImprovementsDB::Current())
      : playerResourcesData(playerResourcesData), planetData(planetData), catalogue(catalogue) {}
  void Migrate();

 private:
  PlayerResourcesData& playerResourcesData;
  PlayerPlanetsData& planetData;
  const ImprovementsDB& catalogue;
};
