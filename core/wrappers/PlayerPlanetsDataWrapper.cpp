/*
 * Keeps the owned planets reachable through lazily built wrappers and raises events when the list
 * or the active planet changes. A lookup by id first becomes a list index, and that index is the
 * key of the wrapper cache, so cached entries depend on owned planets keeping their place in the
 * list.
 */
#include "core/wrappers/PlayerPlanetsDataWrapper.h"

#include <algorithm>

#include "core/planets/PlanetsDB.h"

int PlayerPlanetsDataWrapper::GetPlanetIndex(int32_t idPlanet) const {
  const auto& list = playerPlanetsData.PlanetsList;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->IdPlanet == idPlanet) return static_cast<int>(i);
  return -1;
}

PlanetItemWrapper* PlayerPlanetsDataWrapper::GetPlanetByIndex(int index) {
  if (auto hit = planetsCash.find(index); hit != planetsCash.end()) return hit->second.get();
  const auto& list = playerPlanetsData.PlanetsList;
  // GetPlanet passes -1 here for an id that is not owned, and the range test turns it into null.
  if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(index)]) return nullptr;
  auto wrapper = std::make_unique<PlanetItemWrapper>(list[static_cast<std::size_t>(index)], index);
  wrapper->PlanetProgressData->NumberOfOpenedRegionChangedEvent.add(this, [this] { OnRegionCreatedInPlanet.invoke(); });
  return planetsCash.emplace(index, std::move(wrapper)).first->second.get();
}

void PlayerPlanetsDataWrapper::CreatePlanet(int32_t id) {
  const PlanetData* planet = PlanetsDB::Current().GetPlanet(id);
  playerPlanetsData.CreateNewPlanetItem(id, planet ? planet->Race : TypeRace::Simple,
                                        planet && planet->IsEventRewardPlanet);
  OnPlanetCreated.invoke();
}

void PlayerPlanetsDataWrapper::SetCurrentPlanet(int32_t id) {
  if (currentPlanet) currentPlanet->Unsubscribe();
  // The id and the pointer both change before the event, so its listeners read the new planet.
  playerPlanetsData.IdActivePlanet = id;
  currentPlanet = GetPlanet(id);
  OnPlanetChanged.invoke();
}

int32_t PlayerPlanetsDataWrapper::GetIdLastMainPlanet() const {
  const PlanetsDB& db = PlanetsDB::Current();
  // Owned ids 3 and 5 plus an event planet 7 give 5.
  int32_t last = 0;
  for (const auto& planet : playerPlanetsData.PlanetsList)
    if (planet && !db.IsEventRewardPlanet(planet->IdPlanet)) last = std::max(last, planet->IdPlanet);
  return last;
}

void PlayerPlanetsDataWrapper::Dispose() {
  OnPlanetStartChanging.clear();
  OnPlanetChanged.clear();
  OnPlanetCreated.clear();
  OnRegionCreatedInPlanet.clear();
  // The wrappers are still alive here; clearing the cache destroys them, so currentPlanet is reset
  // before that.
  for (auto& [index, wrapper] : planetsCash) wrapper->Unsubscribe();
  currentPlanet = nullptr;
  planetsCash.clear();
}
