#include "events/planets/SpaceMapListener.h"

#include <utility>

#include "events/calendar/EventsCalendarPopup.h"
#include "events/framework/EventController.h"
#include "events/framework/GameEventSystem.h"
#include "planets/SpaceMapEvents.h"

namespace {
// The listener's owner key.
const char listener = 0;
}  // namespace

void SpaceMapListener::Listen() {
  SpaceMapEvents::SeasonScheduleReloadedEvent.remove_all_of(&listener);
  SpaceMapEvents::GlobalLeaderboardsTappedEvent.remove_all_of(&listener);
  SpaceMapEvents::EventsCalendarTappedEvent.remove_all_of(&listener);
  SpaceMapEvents::SeasonScheduleReloadedEvent.add(&listener, &SpaceMapListener::SeasonScheduleReloadedHandler);
  SpaceMapEvents::GlobalLeaderboardsTappedEvent.add(&listener, [] { GameEventSystem::OpenGlobalLeaderboard(true); });
  SpaceMapEvents::EventsCalendarTappedEvent.add(&listener, &SpaceMapListener::EventsCalendarTappedHandler);
}

void SpaceMapListener::SeasonScheduleReloadedHandler(int world) {
  if (EventController* controller = GameEventSystem::GetGameEventController(static_cast<TypeGameEvent>(world)))
    controller->Refresh();
}

void SpaceMapListener::EventsCalendarTappedHandler(std::function<void()> scrollToEvents) {
  EventsCalendarPopup::Open(std::move(scrollToEvents));
}
