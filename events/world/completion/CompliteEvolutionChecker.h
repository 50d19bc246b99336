#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "events/traits/TypeGameEvent.h"

class EventDataWrapper;

// On a world's HUD: shows the amber panels while the evolution is under way and the finished panel with the
// rebuild button once the top level is reached, and pays and shows the first top-level creature of each evolution
// (diamonds only for the world's first completion ever). Set `type` and the panels before the object's first
// activation.
class CompliteEvolutionChecker : public engine::Component {
  ENGINE_COMPONENT(CompliteEvolutionChecker, "GameEventSystem.GameEvents.Scripts.CompliteEvolutionChecker")

 public:
  static constexpr int TopLevel = 7;
  static constexpr double FirstCompletionDiamonds = 10;

  engine::Handle<engine::GameObject> amberValuePanel;
  engine::Handle<engine::GameObject> amberPerSecondPanel;
  engine::Handle<engine::GameObject> evolutionIsFinishedPanel;
  engine::Handle<engine::GameObject> rebuildPlanetButton;
  TypeGameEvent type = TypeGameEvent::WorldOfRaptors;

  void awake() override;
  void on_destroy() override;

  void RefreshUI();
  void CheckEvolution();

 private:
  // Null when the event save was replaced since the checker subscribed.
  EventDataWrapper* Data() const;
  void OpenEndEventPopup();

  EventDataWrapper* data = nullptr;
};
