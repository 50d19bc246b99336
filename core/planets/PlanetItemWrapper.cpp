/*
 * Builds the wrappers of one planet over a shared PlanetItem and keeps that item alive for them.
 * The level wrapper comes after the progress wrapper, because it takes that wrapper's improvements
 * and the level record its initializer makes.
 */
#include "core/planets/PlanetItemWrapper.h"

#include <utility>

#include "core/planets/PlanetsDB.h"

PlanetItemWrapper::PlanetItemWrapper(std::shared_ptr<PlanetItem> item, int planetIndex) : planetItem(std::move(item)) {
  PlanetProgressData = std::make_unique<PlanetProgressDataWrapper>(planetItem->PlanetProgressData, planetIndex);
  PlanetResourceData = std::make_unique<PlanetResourceDataWrapper>(planetItem->PlanetResourceData);
  PlanetCapsuleData = std::make_unique<PlanetCapsulesDataWrapper>(planetItem->PlanetCapsuleData);
  PlanetLevelData =
      std::make_unique<PlanetLevelDataWrapper>(planetItem->PlanetProgressData.PlanetLevelData, *PlanetProgressData);
  // Event-reward planets keep the flag as saved: their first visit is told apart elsewhere.
  if (!PlanetsDB::Current().IsEventRewardPlanet(planetItem->IdPlanet))
    planetItem->PlanetProgressData.FirstSeenPlanet = true;
}

void PlanetItemWrapper::SetIdCurrentRegion(int idRegion) {
  // Stored before the event, so listeners already read the new region; the event fires even when
  // the id is unchanged.
  planetItem->IdActualRegion = idRegion;
  OnRegionChanged.invoke();
}

void PlanetItemWrapper::Unsubscribe() {
  PlanetProgressData->OpenedNewCreatureEvent.clear();
  PlanetLevelData->LevelUpEvent.clear();
}
