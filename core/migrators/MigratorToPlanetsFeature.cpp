#include "core/migrators/MigratorToPlanetsFeature.h"

#include "planets/PlanetsDB.h"

void MigratorToPlanetsFeature::Migrate() {
  if (!planets.PlanetsList.empty()) return;
  const PlanetData* first = PlanetsDB::Current().GetPlanet(0);
  planets.CreateNewPlanetItem(0, first ? first->Race : TypeRace::Simple, first && first->IsEventRewardPlanet);
  planets.IdActivePlanet = 0;
}
