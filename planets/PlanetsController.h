#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "planets/PlanetButton.h"

// The planet buttons of the space map: one per planet of the database at its anchor, made when the map first
// opens and refreshed on every opening and after every planet creation. Taps travel or open the buy popup.
class PlanetsController : public engine::Component {
  ENGINE_COMPONENT(PlanetsController, "PlanetsController")

 public:
  // Its children, in order, are the places of the planets: child i is planet i's.
  engine::Handle<engine::RectTransform> anchorList;
  engine::Handle<engine::RectTransform> spaceContainer;

  // The first call only.
  void Initialize(std::function<void(int)> onPlanetSelected);
  void RefreshPlanets();
  void OnPlanetClick(int idPlanet);
  void BuyPlanet(int idPlanet);
  // Stops every titan.
  void HidePlanets();
  // The world position of the planet's button; the origin for a planet without one.
  engine::Vector2 GetPlanetPosition(int idPlanet) const;

  bool IsInitialized() const { return initialized; }
  int GetCurrentNumberOfPlanets() const { return currentNumberOfPlanets; }
  // Null for a planet without a button.
  PlanetButton* GetPlanetButton(int idPlanet) const;
  // Buyable once the player owns at least as many planets (reward planets count) as its id.
  static bool IsBuyable(int idPlanet);

 private:
  void CreateButton(int idPlanet);

  int currentNumberOfPlanets = 0;
  std::vector<engine::Vector2> anchorPositions;
  std::function<void(int)> onPlanetSelected;
  bool initialized = false;
  std::vector<engine::Handle<PlanetButton>> planetButtons;
  bool refreshing = false;
  bool refreshAgain = false;
};
