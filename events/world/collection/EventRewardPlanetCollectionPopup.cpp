/*
 * Shows the collection popup with its creatures and regions set to the race of the planet the
 * player is on. Listen connects the collection tap to Open, Open makes sure the template exists
 * before asking the popup system for it, and the template takes the whole WikiPopup layout.
 * Initializing then applies the race on top of the base setup.
 */
#include "events/world/collection/EventRewardPlanetCollectionPopup.h"

#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "engine/core/Templates.h"
#include "kit/GuiEvents.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

void EventRewardPlanetCollectionPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<EventRewardPlanetCollectionPopup>(
      TemplatePath, WikiPopup::WindowSize(),
      [](EventRewardPlanetCollectionPopup& popup, engine::RectTransform& window) {
        WikiPopup::FillTemplate(popup, window);
      });
}

EventRewardPlanetCollectionPopup* EventRewardPlanetCollectionPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  return popups->OpenPopup<EventRewardPlanetCollectionPopup>();
}

namespace {
// The menu listener's owner key.
const char rewardPlanetMenuListener = 0;
}  // namespace

void EventRewardPlanetCollectionPopup::Listen() {
  // Clearing the key's old entry first keeps a repeated Listen from opening the popup twice on one
  // tap. The key works by its address; its value is not used.
  GuiEvents::CollectionTappedEvent.remove_all_of(&rewardPlanetMenuListener);
  GuiEvents::CollectionTappedEvent.add(&rewardPlanetMenuListener, [](bool eventRewardPlanet) {
    if (eventRewardPlanet) Open();
  });
}

void EventRewardPlanetCollectionPopup::Initializing() {
  WikiPopup::Initializing();
  PlanetItemWrapper* planet = CurrentPlanet();
  // Without a current planet the cells and regions stay as the base setup left them.
  if (!planet) return;
  const TypeRace race = PlanetsDB::Current().GetPlanetByID(planet->GetIdPlanet()).Race;
  for (const auto& cell : creatures)
    if (cell) cell->SetRaceToCreature(race);
  for (const auto& region : regions) {
    if (!region) continue;
    region->SetRaceToRegion(race);
    region->Refresh();
  }
}
