#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "core/data/PlayerPlanetsData.h"
#include "core/planets/PlanetItemWrapper.h"
#include "engine/core/Event.h"

// The planets the player owns, in creation order, and the active one. A planet has an id (its index in the
// planets database) and a list index (its place in the owned list); each call says which one it takes.
class PlayerPlanetsDataWrapper {
 public:
  explicit PlayerPlanetsDataWrapper(PlayerPlanetsData& data) : playerPlanetsData(data) {}
  ~PlayerPlanetsDataWrapper() { Dispose(); }
  PlayerPlanetsDataWrapper(const PlayerPlanetsDataWrapper&) = delete;
  PlayerPlanetsDataWrapper& operator=(const PlayerPlanetsDataWrapper&) = delete;

  engine::Event<> OnPlanetStartChanging;
  engine::Event<> OnPlanetChanged;
  engine::Event<> OnPlanetCreated;
  engine::Event<> OnRegionCreatedInPlanet;

  PlayerPlanetsData& GetData() { return playerPlanetsData; }

  // -1 when no owned planet has that id.
  int GetPlanetIndex(int32_t idPlanet) const;
  // One wrapper per list index, made on first use; null for an index outside the list.
  PlanetItemWrapper* GetPlanetByIndex(int index);
  // Null when no owned planet has that id.
  PlanetItemWrapper* GetPlanet(int32_t id) { return GetPlanetByIndex(GetPlanetIndex(id)); }
  bool IsPlanetCreated(int32_t idPlanet) const { return GetPlanetIndex(idPlanet) >= 0; }
  int GetNumberOfPlanets() const { return static_cast<int>(playerPlanetsData.PlanetsList.size()); }
  // Callers test IsPlanetCreated first: a duplicate is not refused.
  void CreatePlanet(int32_t id);

  // Null until the first SetCurrentPlanet, and for an active id the player does not own.
  PlanetItemWrapper* GetCurrentPlanet() const { return currentPlanet; }
  int32_t GetIdCurrentPlanet() const { return playerPlanetsData.IdActivePlanet; }
  int GetIndexOfCurrentPlanet() const { return GetPlanetIndex(playerPlanetsData.IdActivePlanet); }
  void SetCurrentPlanet(int32_t id);
  void StartOpenSpaceScreen() { OnPlanetStartChanging.invoke(); }
  // The highest owned id that is not an event-reward planet; 0 when there is none.
  int32_t GetIdLastMainPlanet() const;

  void Dispose();

 private:
  PlayerPlanetsData& playerPlanetsData;
  PlanetItemWrapper* currentPlanet = nullptr;                     // lives in planetsCash
  std::map<int, std::unique_ptr<PlanetItemWrapper>> planetsCash;  // by list index
};
