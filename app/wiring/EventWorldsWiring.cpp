// The event framework asks (a world's save wrapper and analytics), and so do the pause notices, the corner popups
// and the reward flights (a world's amber glow); the worlds' module answers. What the lower layers only tell, the worlds' own listeners (started here)
// hear themselves.
#include "app/wiring/EventWorldsWiring.h"

#include <memory>
#include <string>

#include "app/startup/PauseNotifications.h"
#include "economy/RewardObjectsAnimation.h"
#include "events/calendar/EventsCalendarPopup.h"
#include "events/framework/GameEventServices.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/WorldRows.h"
#include "events/leaderboards/LeaderboardsPopup.h"
#include "events/newyear/NewYearEndEventPopup.h"
#include "events/newyear/NewYearInfoPopup.h"
#include "events/planets/BugHideEventPlanetAnalytic.h"
#include "events/planets/SpaceMapListener.h"
#include "events/world/AmberBoxAbsence.h"
#include "events/world/EventAnalytics.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/EventWorldController.h"
#include "events/world/EventWorldCounts.h"
#include "events/world/collection/EventRewardPlanetCollectionPopup.h"
#include "events/world/offers/EventOfferGrants.h"
#include "events/world/popups/EventWorldPopups.h"
#include "planets/EventCornerPopups.h"

namespace app::EventWorldsWiring {

bool HasUnrewardedSeason(int world) {
  BaseGameEventDataWrapper* data = GameEventSystem::GetGameEventData(static_cast<TypeGameEvent>(world));
  return data && data->GetUnrewardedSeason();
}

double AmberBoxSecondsLeft(int world) {
  BaseGameEventDataWrapper* data = GameEventSystem::GetGameEventData(static_cast<TypeGameEvent>(world));
  return data ? EventDataWrapper::GetMaxWorkingTimeAmberBox() - data->GetTimeOfWorkingAmberBox() : 0;
}

void Connect() {
  EventWorldController::RegisterTemplates();
  EventWorldPopups::RegisterTemplates();
  EventsCalendarPopup::RegisterTemplate();
  NewYearEndEventPopup::RegisterTemplate();
  NewYearInfoPopup::RegisterTemplate();
  GameEventServices::Set({
      .MakeDataWrapper = [](WorldData& record) -> std::unique_ptr<BaseGameEventDataWrapper> {
        return std::make_unique<EventDataWrapper>(record);
      },
      .MakeAnalytics = [](const WorldTraits& traits) -> std::unique_ptr<IAnalytics> {
        return std::make_unique<EventAnalytics>(traits);
      },
  });
  // The worlds take their amber offers from the store's purchases and the time away from the board themselves,
  // the leaderboards open when the framework finds them due, and the space map's check of the event planets hears
  // their new seasons.
  EventOfferGrants::Listen();
  AmberBoxAbsence::Listen();
  EventWorldCounts::Listen();
  SpaceMapListener::Listen();
  LeaderboardsPopup::Listen();
  EventRewardPlanetCollectionPopup::Listen();
  BugHideEventPlanetAnalytic::Listen();
  RewardObjectsAnimation::SetAmberGlows(
      [](int world) { return EventWorldController::RunningAmberGlow(static_cast<TypeGameEvent>(world)); });
  NextEventSeasonPopup::SetTitleKeys([](int world) {
    const WorldTraits* traits = WorldRows::Of(static_cast<TypeGameEvent>(world));
    return std::string(traits ? traits->NextSeasonTitleKey : "");
  });
  PauseNotifications::Sources sources = PauseNotifications::DefaultSources();
  sources.IsEventInProgress = [](int world) {
    return GameEventSystem::IsGameEventInProgress(static_cast<TypeGameEvent>(world));
  };
  sources.HasUnrewardedSeason = &HasUnrewardedSeason;
  sources.AmberBoxSecondsLeft = &AmberBoxSecondsLeft;
  PauseNotifications::SetSources(std::move(sources));
}

}  // namespace app::EventWorldsWiring
