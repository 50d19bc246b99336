#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "events/traits/TypeGameEvent.h"

class EventDataWrapper;

// The event world's portal on the main board, shown on the first planet's second region while the world runs and
// fewer than 128 first creatures were brought in: a creature of level 7 let go on it leaves the main board and
// comes into the world as a level-0 creature.
class Portal : public engine::Component {
  ENGINE_COMPONENT(Portal, "GameEventSystem.Portal")

 public:
  // Squared distance from the portal within which a creature let go goes through.
  static constexpr float MaxSquaredDistance = 2;
  static constexpr int TakenCreatureId = 7;
  static constexpr const char* CreatureTag = "cat";
  // Where on the board it stands, as shares of the board area from its bottom-left.
  static constexpr float ShareX = 0.78f;
  static constexpr float ShareY = 0.22f;

  // The portal of `world` in the main scene; nothing (and no object) while the world's season does not run.
  static Portal* Create(TypeGameEvent world);

  bool IsShown() const { return game_object()->active_self(); }
  void SwitchOn();
  void SwitchOff();
  void CheckPortalVisible();
  // The creature just let go: through the portal when it is close enough, of level 7 and not merging.
  void CheckMergeWithTeleport(engine::GameObject& released);

  void fixed_update() override;
  void on_disable() override { lastSelectedObject.reset(); }

 private:
  void StartPlanetChanging();
  void EndPlanetChanging();
  EventDataWrapper* Data() const;

  TypeGameEvent type = TypeGameEvent::WorldOfRaptors;
  EventDataWrapper* data = nullptr;
  // On the region events of the planet it stands on.
  engine::Subscription regionChanged, regionChanging;
  engine::Handle<engine::GameObject> lastSelectedObject;
};
