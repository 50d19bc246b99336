#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "planets/IGameEventPlanet.h"

// The space map's corner of the event worlds: their entry planets, and the asteroid field standing in while none
// of them shows. A tap enters a running world, collects a finished season or asks for a missing schedule again.
class GameEventPlanetsZone : public engine::Component {
  ENGINE_COMPONENT(GameEventPlanetsZone, "GameEventPlanetsZone")

 public:
  engine::Handle<engine::GameObject> planetsParent;
  engine::Handle<engine::GameObject> asteroidsObject;

  // Called once, by the map; the planets are those active under planetsParent now, by world.
  void Init(std::function<void(int world, engine::Vector2 position)> openPlanetCallback);
  void Refresh();
  void ClickAsteroids();
  void ClickPlanet(IGameEventPlanet& planet);

  const std::vector<IGameEventPlanet*>& GetPlanets() const { return planets; }
  bool IsAsteroidsShown() const { return asteroidsObject && asteroidsObject->active_self(); }

  void on_destroy() override;

 private:
  void ReloadSchedule(IGameEventPlanet& planet);
  void ForgetPlanets();

  std::vector<IGameEventPlanet*> planets;
  std::vector<engine::Handle<engine::GameObject>> planetObjects;  // to know a planet is still there
  std::function<void(int, engine::Vector2)> openPlanetCallback;
  // The schedule download this zone waits for; an earlier one stops counting.
  std::shared_ptr<bool> waitingReload;
};
