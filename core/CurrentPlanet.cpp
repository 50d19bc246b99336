/*
 * Both lookups read PlayerDataState afresh on each call and cache nothing; CurrentRace also falls
 * back to Simple when the planet has no progress data.
 */
#include "core/CurrentPlanet.h"

#include "core/PlayerDataState.h"
#include "core/planets/PlanetItemWrapper.h"
#include "core/planets/PlanetProgressDataWrapper.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"

PlanetItemWrapper* CurrentPlanet() {
  return PlayerDataState::DataPlanets ? PlayerDataState::DataPlanets->GetCurrentPlanet() : nullptr;
}

TypeRace CurrentRace() {
  const PlanetItemWrapper* planet = CurrentPlanet();
  return planet && planet->PlanetProgressData ? planet->PlanetProgressData->ActualRace() : TypeRace::Simple;
}
