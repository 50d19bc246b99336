// The space map asks the event worlds about their reward planets, their next season and their schedules, and the
// tutorial for the story's lines; the event worlds and the tutorial answer. What the map only tells the worlds
// hear themselves (events/planets/SpaceMapListener).
#include <functional>
#include <utility>

#include "app/wiring/LayerWirings.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/SeasonRewardRequests.h"
#include "events/planets/EventPlanetsOnMap.h"
#include "events/world/popups/EventSeasonPopups.h"
#include "planets/SpaceMapServices.h"
#include "planets/collection/WikiPopup.h"

namespace app::SpaceMapWiring {

void Connect() {
  // The encyclopedia opens at the bottom menu's collection button itself.
  WikiPopup::Listen();
  SpaceMapServices::Set({
      .IsRewardPlanetEarned =
          [](int world) {
            BaseGameEventDataWrapper* data = GameEventSystem::GetGameEventData(static_cast<TypeGameEvent>(world));
            return data && data->HasAnyData() && data->IsEnoughScoreForRewardPlanet();
          },
      .GetNextEventSeason =
          [] {
            const auto [world, start] = GameEventSystem::GetNextEventSeason();
            return std::pair<int, double>{static_cast<int>(world), start};
          },
      .RewardSeason =
          [](int world, std::function<void()> onDone) {
            SeasonRewardRequests::Reward(static_cast<TypeGameEvent>(world), std::move(onDone));
          },
      .ReloadSeasonSchedule =
          [](int world, std::function<void()> onInited) {
            return GameEventSystem::ReloadSeasonSchedule(static_cast<TypeGameEvent>(world), std::move(onInited));
          },
      .OpenRewardPlanetIntroduction = &EventSeasonPopups::OpenFirstSeenRewardPlanet,
      .ShowNarrativeStep = [](int step, float delay) { TutorialWiring::ShowNarrativeStep(step, delay, false); },
      .BuildEventPlanets = &EventPlanetsOnMap::Build,
  });
}

}  // namespace app::SpaceMapWiring
