/*
 * Adds planets to the player's list and finds them again by id, skipping null entries.
 */
#include "core/data/PlayerPlanetsData.h"

std::shared_ptr<PlanetItem> PlayerPlanetsData::CreateNewPlanetItem(int32_t id, TypeRace race,
                                                                   bool isEventRewardPlanet) {
  auto planet = std::make_shared<PlanetItem>();
  planet->IdPlanet = id;
  // The list and the local pointer share one object, so everything filled in below also shows in
  // the list.
  PlanetsList.push_back(planet);

  auto& progress = planet->PlanetProgressData;
  auto firstRegion = std::make_shared<RegionInfo>();
  firstRegion->IsShowedForPlayer = true;
  firstRegion->OpenedCreatures.push_back(std::make_shared<OpenedCreatureInfo>());
  progress.OpenedRegions.push_back(std::move(firstRegion));
  // This list is indexed by creature id, so the single entry belongs to creature 0.
  progress.CreatureShopInfoDatas.push_back(std::make_shared<CreatureShopInfoData>());
  progress.ActualRace = race;
  // An event-reward planet starts as not yet seen; other planets start as seen.
  progress.FirstSeenPlanet = !isEventRewardPlanet;
  return planet;
}

std::shared_ptr<PlanetItem> PlayerPlanetsData::GetPlanet(int32_t id) const {
  for (const auto& planet : PlanetsList)
    if (planet && planet->IdPlanet == id) return planet;
  return nullptr;
}
