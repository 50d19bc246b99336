/*
 * Tallies a region's board items by scanning the planet's lists; the index overload first finds
 * the planet and hands its data to the other.
 */
#include "core/planets/RegionItems.h"

#include "core/PlayerDataState.h"
#include "core/data/PlanetItem.h"
#include "core/planets/PlanetItemWrapper.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"

int RegionItems::Count(const PlanetItem& planet, int idRegion) {
  const PlanetResourceData& field = planet.PlanetResourceData;
  std::size_t count = 0;
  if (idRegion == 0) {
    // Capsules of region 0 lie in the field itself, so the whole list counts without an IdRegion
    // test.
    count += field.Capsules.size();
  } else if (idRegion > 0 && static_cast<std::size_t>(idRegion) < planet.PlanetCapsuleData.RegionData.size()) {
    // A slot may be null; ids below 0 or past the end of RegionData add no capsules.
    if (const auto& region = planet.PlanetCapsuleData.RegionData[static_cast<std::size_t>(idRegion)]) {
      count += region->Capsules.size();
    }
  }
  // Each term is a bool, so a null entry adds 0.
  for (const auto& c : field.Cretures) count += c && c->IdRegion == idRegion;
  for (const auto& b : field.StoreBoxes) count += b && b->IdRegion == idRegion;
  for (const auto& b : field.CreaturePackBoxes) count += b && b->IdRegion == idRegion;
  return static_cast<int>(count);
}

int RegionItems::Count(int idRegion, int indexPlanet) {
  auto& planets = PlayerDataState::DataPlanets;
  if (!planets) return 0;
  PlanetItemWrapper* planet = indexPlanet == -1 ? planets->GetCurrentPlanet() : planets->GetPlanetByIndex(indexPlanet);
  return planet ? Count(planet->GetData(), idRegion) : 0;
}
