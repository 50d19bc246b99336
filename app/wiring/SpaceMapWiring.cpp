// The space map asks the event worlds about their reward planets, their next season and their schedules, and the
// tutorial for the story's lines; the event worlds and the tutorial answer. What the map only tells the worlds
// hear themselves (events/planets/SpaceMapListener).
#include <functional>
#include <string>
#include <utility>

#include "app/wiring/EventWorldsWiring.h"
#include "app/wiring/LayerWirings.h"
#include "events/framework/GameEventDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/planets/EventPlanetsOnMap.h"
#include "events/world/popups/EventSeasonPopups.h"
#include "planets/SpaceMapServices.h"
#include "planets/collection/WikiPopup.h"

namespace app::SpaceMapWiring {

namespace {

// Owner key of every handler joined here, so joining again replaces them.
const char wiringOwner = 0;

}  // namespace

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
      .RewardSeason = &EventWorldsWiring::RewardSeason,
      .ReloadSeasonSchedule =
          [](int world, std::function<void()> onInited) {
            const auto type = static_cast<TypeGameEvent>(world);
            ISeasonManager* manager = GameEventSystem::GetSeasonManager(type);
            if (!manager) return false;
            manager->OnSeasonManagerInitedEvent.remove_all_of(&wiringOwner);
            manager->OnSeasonManagerInitedEvent.add(&wiringOwner, [manager, onInited](TypeGameEvent) {
              manager->OnSeasonManagerInitedEvent.remove_all_of(&wiringOwner);
              if (onInited) onInited();
            });
            const GameEventDBItem* row = GameEventDB::Current().GetGameEvent(type);
            manager->Init(row ? row->GetScheduleLink() : std::string());
            return true;
          },
      .OpenRewardPlanetIntroduction = &EventSeasonPopups::OpenFirstSeenRewardPlanet,
      .ShowNarrativeStep = [](int step, float delay) { TutorialWiring::ShowNarrativeStep(step, delay, false); },
      .BuildEventPlanets = &EventPlanetsOnMap::Build,
  });
}

}  // namespace app::SpaceMapWiring
