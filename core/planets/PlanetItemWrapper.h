#pragma once

#include <memory>

#include "core/data/PlanetItem.h"
#include "core/planets/PlanetCapsulesDataWrapper.h"
#include "core/planets/PlanetLevelDataWrapper.h"
#include "core/planets/PlanetProgressDataWrapper.h"
#include "core/planets/PlanetResourceDataWrapper.h"
#include "engine/core/Event.h"

// The four wrappers of one owned planet and the region on its board.
class PlanetItemWrapper {
 public:
  PlanetItemWrapper(std::shared_ptr<PlanetItem> planetItem, int planetIndex);

  engine::Event<> OnStartRegionChanging;
  engine::Event<> OnRegionChanged;

  std::unique_ptr<PlanetProgressDataWrapper> PlanetProgressData;
  std::unique_ptr<PlanetResourceDataWrapper> PlanetResourceData;
  std::unique_ptr<PlanetCapsulesDataWrapper> PlanetCapsuleData;
  std::unique_ptr<PlanetLevelDataWrapper> PlanetLevelData;

  PlanetItem& GetData() { return *planetItem; }
  int GetIdPlanet() const { return planetItem->IdPlanet; }
  int GetIdCurrentRegion() const { return planetItem->IdActualRegion; }
  void StartRegionChanging() { OnStartRegionChanging.invoke(); }
  void SetIdCurrentRegion(int idRegion);
  // Drops the listeners of the planet's new-creature and level-up events; they subscribe again after a change.
  void Unsubscribe();

 private:
  std::shared_ptr<PlanetItem> planetItem;
};
