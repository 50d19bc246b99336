/*
 * Connects the space map's events to the event worlds through static handlers, so no object has to
 * stay alive for them. Listen registers the handlers under one owner key, the address of a
 * file-local constant. The map passes worlds as plain ints, and each handler that takes one casts
 * it to TypeGameEvent and looks up what it needs at that moment.
 */
#include "events/planets/SpaceMapListener.h"

#include <utility>

#include "events/calendar/EventsCalendarPopup.h"
#include "events/framework/EventController.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/IPlanetController.h"
#include "events/framework/WorldRows.h"
#include "events/world/collection/EventWikiPopup.h"
#include "planets/SpaceMapEvents.h"

namespace {
// The listener's owner key.
const char spaceMapListener = 0;
}  // namespace

void SpaceMapListener::Listen() {
  // Removing by owner key before adding keeps one tap from being handled twice after a second
  // call. A newly handled event needs both its removal and its add here.
  SpaceMapEvents::SeasonScheduleReloadedEvent.remove_all_of(&spaceMapListener);
  SpaceMapEvents::GlobalLeaderboardsTappedEvent.remove_all_of(&spaceMapListener);
  SpaceMapEvents::EventsCalendarTappedEvent.remove_all_of(&spaceMapListener);
  SpaceMapEvents::EventPlanetChosenEvent.remove_all_of(&spaceMapListener);
  SpaceMapEvents::EventWikiTappedEvent.remove_all_of(&spaceMapListener);
  SpaceMapEvents::SeasonScheduleReloadedEvent.add(&spaceMapListener, &SpaceMapListener::SeasonScheduleReloadedHandler);
  SpaceMapEvents::GlobalLeaderboardsTappedEvent.add(&spaceMapListener,
                                                    [] { GameEventSystem::OpenGlobalLeaderboard(true); });
  SpaceMapEvents::EventsCalendarTappedEvent.add(&spaceMapListener, &SpaceMapListener::EventsCalendarTappedHandler);
  SpaceMapEvents::EventPlanetChosenEvent.add(&spaceMapListener, &SpaceMapListener::EventPlanetChosenHandler);
  SpaceMapEvents::EventWikiTappedEvent.add(&spaceMapListener, &SpaceMapListener::EventWikiTappedHandler);
}

void SpaceMapListener::SeasonScheduleReloadedHandler(int world) {
  // The controller is looked up at each call, and a world without one ignores the reload.
  if (EventController* controller = GameEventSystem::GetGameEventController(static_cast<TypeGameEvent>(world)))
    controller->Refresh();
}

void SpaceMapListener::EventsCalendarTappedHandler(std::function<void()> scrollToEvents) {
  EventsCalendarPopup::Open(std::move(scrollToEvents));
}

void SpaceMapListener::EventPlanetChosenHandler(int world, std::function<void()> onReady) {
  // Nothing opens when the world's controller is missing or does not implement IPlanetController;
  // onReady is then dropped without being called.
  if (auto* planet = GameEventSystem::GetGameEventControllerAs<IPlanetController>(static_cast<TypeGameEvent>(world)))
    planet->OpenPlanet(std::move(onReady));
}

void SpaceMapListener::EventWikiTappedHandler(int world) {
  // A world without a row, or whose row leaves EncyclopediaOpensCollection false, ignores the tap.
  const WorldTraits* traits = WorldRows::Of(static_cast<TypeGameEvent>(world));
  if (traits && traits->EncyclopediaOpensCollection) EventWikiPopup::Open(traits->Type);
}
