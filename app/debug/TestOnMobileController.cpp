/*
 * Finds the running event by asking the event system for each available world's controller and
 * checking whether its object is active in the scene.
 */
#include "app/debug/TestOnMobileController.h"

#include "engine/core/GameObject.h"
#include "events/framework/EventController.h"
#include "events/framework/GameEventSystem.h"

std::pair<bool, TypeGameEvent> TestOnMobileController::GetActiveGameEvent() {
  for (TypeGameEvent type : GameEventSystem::GetAvailableGameEvents()) {
    EventController* controller = GameEventSystem::GetGameEventController(type);
    if (controller && controller->game_object()->active_in_hierarchy()) return {true, type};
  }
  // BugsWorld only fills the pair here, so callers must test the flag before using the type.
  return {false, TypeGameEvent::BugsWorld};
}
