/*
 * Decides whether a world's button wobbles, reading the season and the world's data afresh on each
 * enable. Waking finds the button on the same object, and without one the other handlers do
 * nothing.
 */
#include "events/world/completion/ConversionButtonManager.h"

#include "engine/core/GameObject.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"

void ConversionButtonManager::awake() {
  conversionButton = engine::Handle<ConversionButton>(game_object()->get_component<ConversionButton>());
}

void ConversionButtonManager::on_enable() {
  if (!conversionButton) return;
  const auto* data =
      GameEventSystem::IsLoaded() ? GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type) : nullptr;
  // Missing world data counts as already opened, which keeps the button still.
  const bool opened = !data || data->IsFirstTimeOfOpeninigEventPlanet();
  conversionButton->SetPause(!GameEventSystem::IsGameEventInProgress(type) || opened);
}

void ConversionButtonManager::on_pointer_click(engine::PointerEventData&) {
  if (conversionButton) conversionButton->SetPause(true);
}
