#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "events/world/TypeGameEvent.h"

class EventDataWrapper;
namespace engine {
class GameObject;
}

// The gate on the main board (the first planet's second region) through which a top-level main creature goes
// over to an event world: dropped within reach, it leaves the planet and the world gets a first-level creature.
// While the world's season is not running at its creation it removes itself.
class Portal : public engine::Component {
  ENGINE_COMPONENT(Portal, "GameEventSystem.GameEvents.Portal")

 public:
  // Squared distance from the portal within which a released creature goes through.
  static constexpr float Reach = 2;
  static constexpr int TakenLevel = 7;
  static constexpr int PlanetId = 0;
  static constexpr int RegionId = 1;

  TypeGameEvent world = TypeGameEvent::WorldOfRaptors;
  // The picture the portal shows when on; hidden otherwise.
  engine::Handle<engine::GameObject> view;

  // Makes the portal of a world at its place on the main board.
  static Portal* Create(TypeGameEvent world);

  void start() override;
  void fixed_update() override;
  void on_disable() override;
  void on_destroy() override;

  bool IsOn() const;
  void CheckPortalVisible();
  void SwitchOn();
  void SwitchOff();
  // The object released at the portal: a top-level main creature within reach goes through.
  void CheckMergeWithTeleport(engine::GameObject& released);

 private:
  EventDataWrapper* Data() const;
  void StartPlanetChanging();
  void EndPlanetChanging();

  void StopWatchingPlanet();

  // The id of the planet whose region events are followed; -1 for none.
  int watchedPlanet = -1;
  engine::Handle<engine::GameObject> lastSelectedObject;
};
