#pragma once

#include <memory>

#include "core/PlayerData.h"

// Ten planets whose five regions hold 16 creatures each, made through the player's own planet list: every region
// open and regions 1 to 3 bubbling, so a tick looks at their recharge.
inline constexpr int kFullPlanets = 10;

inline void FillTenFullPlanets() {
  for (int id = 1; id < kFullPlanets; ++id)
    if (!PlayerData::DataPlanets->IsPlanetCreated(id)) PlayerData::DataPlanets->CreatePlanet(id);
  for (int index = 0; index < kFullPlanets; ++index) {
    PlanetItemWrapper* planet = PlayerData::DataPlanets->GetPlanetByIndex(index);
    auto& field = planet->GetData().PlanetResourceData;
    for (int region = 0; region < 5; ++region)
      for (int i = 0; i < 16; ++i)
        field.Cretures.push_back(
            std::make_shared<CreatureItem>(region * 6 + i % 6, region, std::make_shared<MyVector3>(0.f, 0.f, 0.f)));
    auto& progress = planet->GetData().PlanetProgressData;
    while (progress.OpenedRegions.size() < 5) progress.OpenedRegions.push_back(std::make_shared<RegionInfo>());
    for (TypeImprovement kind :
         {TypeImprovement::CapsuleRegion2, TypeImprovement::CapsuleRegion3, TypeImprovement::CapsuleRegion4})
      planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(kind)->SetAsBought();
  }
  PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
}
