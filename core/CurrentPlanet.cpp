#include "core/CurrentPlanet.h"

#include "core/PlayerData.h"

PlanetItemWrapper* CurrentPlanet() {
  return PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
}

TypeRace CurrentRace() {
  const PlanetItemWrapper* planet = CurrentPlanet();
  return planet && planet->PlanetProgressData ? planet->PlanetProgressData->ActualRace() : TypeRace::Simple;
}
